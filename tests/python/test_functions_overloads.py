"""Which overload of a module function a call reaches: the element type and
the class of the result for numbers, each array class and mixed calls; the
mixes that no overload takes; keyword calls; the names, their overload
counts and their docstrings."""

import pytest

import vexel
from function_cases import (ARRAY_CLASS, DOCS, PLAIN, VECTORIZED, array, f32, items,
                            overload_count)

FA = lambda *v: array(vexel.FloatArray, v)
DA = lambda *v: array(vexel.DoubleArray, v)
IA = lambda *v: array(vexel.IntArray, v)
V3 = vexel.V3f
V3A = lambda n: vexel.V3fArray(n)

# (call, result class, result items or value)
ROUTES = [
    ("abs(-3)", float, 3.0),
    ("abs(-2.5)", float, 2.5),
    ("sign(-7)", float, -1.0),
    ("sign(0)", float, 0.0),
    ("abs(IA(-3, 4))", vexel.IntArray, [3, 4]),
    ("abs(FA(-0.1))", vexel.FloatArray, [f32(0.1)]),
    ("abs(DA(-0.1))", vexel.DoubleArray, [0.1]),
    ("sign(IA(-3, 0, 9))", vexel.IntArray, [-1, 0, 1]),
    ("log(FA(10))", vexel.FloatArray, None),
    ("log10(DA(100))", vexel.DoubleArray, [2.0]),
    ("log10(1000)", float, 3.0),
    ("floor(2.7)", int, 2),
    ("floor(-2.5)", int, -3),
    ("ceil(2.5)", int, 3),
    ("trunc(-2.7)", int, -2),
    ("floor(FA(2.5, -2.5))", vexel.IntArray, [2, -3]),
    ("ceil(DA(2.5, -2.5))", vexel.IntArray, [3, -2]),
    ("trunc(DA(2.7, -2.7))", vexel.IntArray, [2, -2]),
    ("clamp(5, 0, 10)", float, 5.0),
    ("clamp(5, 0, 3)", float, 3.0),
    ("clamp(2, 0.5, 1)", float, 1.0),
    ("clamp(IA(-5, 5, 50), 0, 10)", vexel.IntArray, [0, 5, 10]),
    ("clamp(FA(-1, 0.5, 2), 0, 1)", vexel.FloatArray, [0.0, 0.5, 1.0]),
    ("clamp(0.5, FA(0, 0.7), FA(1, 1))", vexel.FloatArray, [0.5, f32(0.7)]),
    ("clamp(DA(5), 10, 0)", vexel.DoubleArray, [10.0]),
    ("lerp(0.0, 10.0, 1.5)", float, 15.0),
    ("lerp(FA(0, 2), 1.0, 0.5)", vexel.FloatArray, [0.5, 1.5]),
    ("lerp(0, DA(4, 8), 0.25)", vexel.DoubleArray, [1.0, 2.0]),
    ("lerpfactor(5, 0, 10)", float, 0.5),
    ("lerpfactor(3, 2, 2)", float, 0.0),
    ("lerpfactor(1e10, 0, 1e-30)", float, pytest.approx(1e40)),
    ("lerpfactor(FA(1e10), 0, 1e-30)", vexel.FloatArray, [0.0]),
    ("divs(7, 2)", int, 3),
    ("divs(-7, 2)", int, -3),
    ("mods(-7, 2)", int, -1),
    ("divp(-7, 2)", int, -4),
    ("modp(-1, 5)", int, 4),
    ("divs(IA(7, -7), 2)", vexel.IntArray, [3, -3]),
    ("modp(IA(-7, -1), IA(2, 5))", vexel.IntArray, [1, 4]),
    ("bias(0.3, 0.7)", float, None),
    ("bias(FA(0.3), 0.7)", vexel.FloatArray, None),
    ("gain(0.25, 0.5)", float, 0.25),
    ("rotationXYZWithUpDir(V3(1, 0, 0), V3(1, 0, 0), V3(0, 1, 0))", vexel.V3f, None),
    ("rotationXYZWithUpDir(V3A(2), V3(1, 0, 0), V3(0, 1, 0))", vexel.V3fArray, None),
    ("rotationXYZWithUpDir(V3(1, 0, 0), V3(1, 0, 0), V3A(4))", vexel.V3fArray, None),
]


def run(call):
    return eval(call, dict(vars(vexel), FA=FA, DA=DA, IA=IA, V3=V3, V3A=V3A))


@pytest.mark.parametrize("call,cls,expected", ROUTES, ids=[r[0] for r in ROUTES])
def test_route(call, cls, expected):
    result = run(call)
    assert type(result) is cls
    if expected is not None:
        assert (items(result) if hasattr(result, "__len__") and cls is not vexel.V3f else result) == expected


@pytest.mark.parametrize("call,expected", [
    ("bias(0.3, 0.7)", None),
    ("bias(0.3, 0.5)", f32(0.3)),
    ("gain(0.3, 0.9)", None),
    ("gain(0.5, 0.3)", 0.5),
])
def test_numbers_reach_the_single_precision_bias_and_gain(call, expected):
    result = run(call)
    assert result == f32(result)
    if expected is not None:
        assert result == expected


@pytest.mark.parametrize("call", [
    "floor(IA(1))", "ceil(IA(1))", "trunc(IA(1))", "log(IA(1))", "log10(IA(1))", "lerp(IA(1), 0, 1)",
    "lerp(FA(1), DA(1), 0.5)", "clamp(FA(1), DA(1), 2)", "abs((1, 2))",
    "clamp(IA(1), 0.5, 10)", "divs(7.0, 2)", "divs(7, 2.5)", "divs(FA(1), 2)", "bias(DA(1), 0.5)",
    "gain(0.5, DA(1))", "rotationXYZWithUpDir((1, 0, 0), V3(), V3())", "rotationXYZWithUpDir([1, 0, 0], V3(), V3())",
    "rotationXYZWithUpDir(vexel.V3d(), V3(), V3())", "abs(vexel.V3fArray(1))", "abs('1')", "abs()",
    "abs(1, 2)", "cmp(a=1.0, b=2.0)", "cmp(1.0, b=2.0)", "clamp(value=1, low=0)", "clamp(value=1, low=0, hi=2)",
    "lerp(1, 2, 3, t=4)", "sign(vexel.ShortArray(2))", "abs(vexel.UnsignedIntArray(2))",
])
def test_refused_call(call):
    with pytest.raises(TypeError):
        run(call.replace("vexel.", ""))


@pytest.mark.parametrize("name,positional,keywords", [
    ("lerp", (0.0, 1.0, 0.25), dict(t=0.25, a=0.0, b=1.0)),
    ("lerp", (FA(0, 2), 1.0, 0.5), dict(b=1.0, t=0.5, a=FA(0, 2))),
    ("clamp", (IA(-5, 5, 50), 0, 10), dict(high=10, value=IA(-5, 5, 50), low=0)),
    ("clamp", (2, 0.5, 1), dict(low=0.5, high=1, value=2)),
    ("lerpfactor", (5.0, 0.0, 10.0), dict(b=10.0, m=5.0, a=0.0)),
    ("divs", (IA(7, -7), 2), dict(y=2, x=IA(7, -7))),
    ("bias", (0.3, 0.7), dict(b=0.7, x=0.3)),
    ("gain", (FA(0.3), 0.7), dict(g=0.7, x=FA(0.3))),
    ("abs", (-3,), dict(value=-3)),
    ("floor", (FA(2.5),), dict(value=FA(2.5))),
    ("rotationXYZWithUpDir", (V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1)),
     dict(upDir=V3(0, 0, 1), fromDir=V3(1, 0, 0), toDir=V3(0, 1, 0))),
])
def test_keyword_call_equals_positional(name, positional, keywords):
    f = getattr(vexel, name)
    a, b = f(*positional), f(**keywords)
    assert type(a) is type(b)
    if hasattr(a, "__len__") and not isinstance(a, vexel.V3f):
        assert items(a) == items(b)
    else:
        assert a == b


def test_module_holds_the_function_names():
    names = set(VECTORIZED) | set(PLAIN)
    assert len(names) == 21
    for name in names:
        assert type(getattr(vexel, name)).__name__ == "function"
        assert getattr(vexel, name).__module__ == "vexel"


@pytest.mark.parametrize("name", list(VECTORIZED))
def test_docstring_and_overload_count(name):
    keywords, types = VECTORIZED[name]
    doc = getattr(vexel, name).__doc__
    composed = ["%s(%s) - %s" % (name, ",".join(keywords), text) for text in DOCS[name]]
    per_text = overload_count(name) // len(composed)
    assert sum(doc.count(c) for c in composed) == overload_count(name)
    for c in composed:
        assert doc.count(c) == per_text
    # Nothing else: the overloads' docstrings, one per line block.
    rest = doc
    for c in composed:
        rest = rest.replace(c, "")
    assert rest.strip() == ""


def test_lerpfactor_texts_follow_the_element_type_order():
    doc = vexel.lerpfactor.__doc__
    assert doc.index("lerpfactor(m,a,b) - " + DOCS["lerpfactor"][0]) < \
        doc.index("lerpfactor(m,a,b) - " + DOCS["lerpfactor"][1])


@pytest.mark.parametrize("name", PLAIN)
def test_plain_functions_have_no_docstring(name):
    assert getattr(vexel, name).__doc__ is None


@pytest.mark.parametrize("call,expected", [
    ("cmp(1.0, 2.0)", -1), ("cmp(2.0, 2.0)", 0), ("cmp(3, 2)", 1), ("cmp(float('nan'), 2.0)", 0),
    ("cmpt(1.0, 1.05, 0.1)", 0), ("cmpt(1.0, 1.5, 0.1)", -1), ("cmpt(2.0, 1.5, 0.1)", 1),
    ("iszero(-1e-7, 1e-6)", True), ("iszero(0.5, 0.5)", True), ("iszero(0.6, 0.5)", False),
    ("equal(1.0, 1.5, 0.5)", True), ("equal(1.0, 1.6, 0.5)", False),
    ("equal(float('nan'), float('nan'), 1.0)", False),
    # The double form is tried first: a difference below float precision counts.
    ("cmp(1.0, 1.0 + 1e-12)", -1),
])
def test_plain_comparisons(call, expected):
    result = run(call)
    assert result == expected and type(result) is type(expected)
