"""Calls with plain operands (vectors of exactly the receiver's class, objects
of exactly the float or int class) take a cheaper way to the same answer.
Each test here puts a call with plain operands beside the same call with
the same values in other clothes (a derived vector class, a float or int
subclass), which the overloads answer one by one, and requires the same
outcome: result class and components, or exception class and text; and
the same receiver and instance layout where those show."""

import operator
import re
import sys

import pytest

import vexel
from vector_families import FAMILIES, INF, NAN, comps, value_classes

# Derived classes that change nothing: their instances and numbers take the
# overloads' way.
DERIVED = {cls: type("Derived" + cls.__name__, (cls,), {}) for f in FAMILIES for cls in f.classes.values()}


class Float(float):
    pass


class Int(int):
    pass


def clothed(value):
    """The same value in a class the cheaper way leaves alone."""
    if isinstance(value, float):
        return Float(value)
    if isinstance(value, int) and not isinstance(value, bool):
        return Int(value)
    if type(value) in DERIVED:
        return DERIVED[type(value)](*value)
    return value


def outcome(call):
    """What a call gives, with the clothing class names read as the plain
    ones (they appear in the texts of operand errors)."""
    try:
        result = call()
    except Exception as exc:
        text = str(exc)
        for plain, dressed in ((float, Float), (int, Int)):
            text = re.sub(r"\b%s\b" % dressed.__name__, plain.__name__, text)
        for cls, derived in DERIVED.items():
            text = text.replace(derived.__name__, cls.__name__)
        return ("raises", type(exc), text)
    if isinstance(result, tuple(DERIVED)):
        return (type(result), repr(list(result)))
    return (type(result), repr(result))


BINARY = [
    ("+", operator.add), ("-", operator.sub), ("*", operator.mul), ("/", operator.truediv),
    ("r+", lambda a, b: operator.add(b, a)), ("r-", lambda a, b: operator.sub(b, a)),
    ("r*", lambda a, b: operator.mul(b, a)), ("r/", lambda a, b: operator.truediv(b, a)),
] + [("." + name, lambda a, b, name=name: getattr(a, name)(b))
     for name in ("__add__", "__radd__", "__sub__", "__rsub__", "__mul__", "__rmul__",
                  "__div__", "__truediv__", "__rdiv__", "__rtruediv__")]

# Numbers at the edges of the element conversions: zero and signs, the
# unsigned and signed widths, beyond a double, the float specials.
NUMBERS = [0, 1, -1, 3, 255, 256, -129, 2 ** 15, 2 ** 31, 2 ** 63, 2 ** 64, 2 ** 1024, -2 ** 1024,
           0.0, -0.0, 2.5, -1.5, NAN, INF, -INF, 1e300, 5e-324, 3.5e38]


def operands(family, cls):
    return [("same", family.vec(cls, 1, 2, 3, 4)), ("zero", family.vec(cls, 0, 0, 0, 0))] + \
        [(repr(n), n) for n in NUMBERS]


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op_name, op", BINARY, ids=[name for name, _ in BINARY])
def test_plain_operand_answers_as_the_overloads(family, cls, op_name, op):
    for name, other in operands(family, cls):
        plain = outcome(lambda: op(family.vec(cls, 4, -2, 6, 8), other))
        assert plain == outcome(lambda: op(family.vec(cls, 4, -2, 6, 8), clothed(other))), name


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op_name, op", BINARY, ids=[name for name, _ in BINARY])
def test_derived_receiver_answers_as_before(family, cls, op_name, op):
    # A derived receiver is no plain operand: the overloads answer, and their
    # results are of the base class.
    for name, other in operands(family, cls):
        receiver = family.vec(DERIVED[cls], 4, -2, 6, 8)
        got = outcome(lambda: op(receiver, other))
        assert got == outcome(lambda: op(receiver, clothed(other))), name
        assert got[0] in (cls, "raises", type(NotImplemented)), name


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("other", [
    lambda f, c: f.items(1, 2, 3, 4), lambda f, c: list(f.items(1, 2, 3, 4)), lambda f, c: (1,), lambda f, c: [1, 2, 3, 4, 5],
    lambda f, c: vexel.Color3f(1, 2, 3), lambda f, c: f.vec(f.classes["d"], 1, 2, 3, 4), lambda f, c: True,
    lambda f, c: "abc", lambda f, c: None, lambda f, c: c.__new__(c),
], ids=["tuple", "list", "short-tuple", "long-list", "Color3f", "double-class", "bool", "str", "None", "bare"])
def test_other_operands_reach_the_overloads(family, cls, other):
    # What no cheaper way reads gives what the overloads give, whether the
    # receiver is plain or derived.
    for op_name, op in BINARY:
        plain = outcome(lambda: op(family.vec(cls, 1, 2, 3, 4), other(family, cls)))
        derived = outcome(lambda: op(family.vec(DERIVED[cls], 1, 2, 3, 4), other(family, cls)))
        assert plain == derived, op_name


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op_name", ["__add__", "__mul__", "__truediv__", "__rsub__"])
def test_wrong_arity_and_keywords_reach_the_overloads(family, cls, op_name):
    v = family.vec(cls, 1, 2, 3, 4)
    argument_error = outcome(lambda: vexel.V3f.__add__())[1]
    for call, expected in ((lambda: getattr(v, op_name)(), argument_error),
                           (lambda: getattr(v, op_name)(1, 2), argument_error),
                           (lambda: getattr(v, op_name)(other=1.0), argument_error),
                           (lambda: getattr(cls, op_name)(1.0, 2.0), None)):
        got = outcome(call)
        if expected:
            assert got[1] is expected
        else:
            assert got == (type(NotImplemented), "NotImplemented")


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("value", NUMBERS + [True, "1", None, Float(2.0)], ids=repr)
def test_constructor_from_plain_numbers_answers_as_the_overloads(family, cls, value):
    for position in range(family.dimension):
        items = [1.5] * family.dimension
        items[position] = value
        plain = outcome(lambda: cls(*items))
        assert plain == outcome(lambda: cls(*[clothed(v) for v in items])), position
        assert outcome(lambda: DERIVED[cls](*items)) == (plain if plain[0] == "raises" else (DERIVED[cls], plain[1]))


@pytest.mark.parametrize("family, cls", value_classes())
def test_constructor_counts_and_keywords_reach_the_overloads(family, cls):
    n = family.dimension
    for items, keywords in (([1.0] * (n - 1), {}), ([1.0] * (n + 1), {}), ([], {"x": 1.0}), ([1.0] * n, {"y": 2.0}),
                            ([], {})):
        plain = outcome(lambda: cls(*items, **keywords))
        assert plain == outcome(lambda: cls(*[clothed(v) for v in items], **keywords))


@pytest.mark.parametrize("family, cls", value_classes())
def test_constructed_instance_is_laid_out_as_before(family, cls):
    plain = cls(*[1.0] * family.dimension)
    dressed = cls(*[Float(1.0)] * family.dimension)
    assert sys.getsizeof(plain) == sys.getsizeof(dressed)
    assert comps(family, plain) == comps(family, dressed)
    plain.extra = 1
    assert plain.__dict__ == {"extra": 1}
    with pytest.raises(TypeError, match="initialized only once"):
        plain.__init__(*[2.0] * family.dimension)
    assert comps(family, plain) == comps(family, dressed)


def test_replaced_init_is_called_by_the_class():
    # The class call takes the cheaper way only while its __init__ is the
    # one the module gave it.
    cls = vexel.V3f
    original = cls.__dict__["__init__"]
    seen = []
    try:
        cls.__init__ = lambda self, *args: seen.append(args) or original(self, *args)
        v = cls(1.0, 2.0, 3.0)
    finally:
        cls.__init__ = original
    assert seen == [(1.0, 2.0, 3.0)]
    assert (v.x, v.y, v.z) == (1.0, 2.0, 3.0)
    assert cls.__dict__["__init__"] is original
