"""What only the Vec2 value classes do: the two-number constructor's range
test, the conversions of their operands, the zero tests of every division
form, the point product with the 3x3 matrices, the integer lengths,
normalizations and projections, and their texts and limits."""

import math
import operator

import pytest

import vexel
from conftest import raises_exactly
from vexel import M33d, M33f, V2d, V2f, V2i, V2s

NAN = float("nan")
INF = float("inf")
CLASSES = [V2s, V2i, V2f, V2d]
INTEGER = [V2s, V2i]
FLOAT = [V2f, V2d]
I32_MIN = -2 ** 31


def comps(v):
    return (v.x, v.y)


def same(a, b):
    return all((math.isnan(x) and math.isnan(y)) if isinstance(x, float) and math.isnan(x) else x == y
               for x, y in zip(a, b))


@pytest.mark.parametrize("cls, args, expected", [
    (V2s, (V2i(70000, -1),), (4464, -1)),
    (V2s, (V2f(1.9, -1.9),), (1, -1)),
    (V2i, (V2d(-2.5, 7.99),), (-2, 7)),
    (V2s, (V2s(1, 2),), (1, 2)),
    (V2s, (40000,), (-25536, -25536)),
    (V2s, (-2.5,), (-2, -2)),
    (V2i, (3.99,), (3, 3)),
    (V2s, ((3, 4),), (3, 4)),
    (V2s, ([3, 4],), (3, 4)),
    (V2s, (32767.9, -32768.9), (32767, -32768)),
    (V2s, (1.9, -1.9), (1, -1)),
    (V2i, (2147483647.5, 0), (2147483647, 0)),
    (V2f, (3.4028234663852886e38, -3.4028234663852886e38), (3.4028234663852886e38, -3.4028234663852886e38)),
    (V2d, (1e300, INF), (1e300, INF)),
    # a NaN passes the range test and is narrowed as everywhere
    (V2s, (NAN, 1), (0, 1)),
    (V2i, (NAN, 1), (I32_MIN, 1)),
    (V2i, (NAN,), (I32_MIN, I32_MIN)),
    (V2s, (V2d(NAN, 1e20),), (0, 0)),
    (V2i, (V2f(NAN, -1e20),), (I32_MIN, I32_MIN)),
    (V2f, (NAN, 0), (NAN, 0)),
])
def test_construction(cls, args, expected):
    v = cls(*args)
    assert type(v) is cls and same(comps(v), expected)


@pytest.mark.parametrize("cls, args, error, text", [
    (V2s, (32768, 0), OverflowError, "bad numeric conversion: positive overflow"),
    (V2s, (0, -32769), OverflowError, "bad numeric conversion: negative overflow"),
    (V2s, (40000, "s"), OverflowError, "bad numeric conversion: positive overflow"),
    (V2i, (2147483648.0, 0), OverflowError, "bad numeric conversion: positive overflow"),
    (V2i, (0, -2147483649.0), OverflowError, "bad numeric conversion: negative overflow"),
    (V2f, (3.4028235e38, 0), OverflowError, "bad numeric conversion: positive overflow"),
    (V2f, (0, -INF), OverflowError, "bad numeric conversion: negative overflow"),
    (V2s, (1, "s"), vexel.LogicExc, "invalid parameters passed to Vec2 constructor"),
    (V2s, ("s", 1), vexel.LogicExc, "invalid parameters passed to Vec2 constructor"),
    (V2s, ((1,),), vexel.LogicExc, "tuple must have length of 2"),
    (V2f, ([1, 2, 3],), vexel.LogicExc, "list must have length of 2"),
    (V2d, ("abc",), vexel.LogicExc, "invalid parameters passed to Vec2 constructor"),
])
def test_construction_errors(cls, args, error, text):
    with raises_exactly(error, text):
        cls(*args)


@pytest.mark.parametrize("cls", CLASSES)
def test_a_vector_of_the_own_class_is_read_by_every_member_that_reads_any_object(cls):
    v = cls(8, 8)
    assert comps(cls(v)) == (8, 8)
    assert v.equalWithAbsError(cls(9, 7), 1) and not v.equalWithRelError(cls(9, 7), 0)
    alias = v
    v /= cls(2, 4)
    assert v is alias and comps(v) == (4, 2)


@pytest.mark.parametrize("call", [
    lambda cls: cls(7, 7) / cls(0, 1),
    lambda cls: cls(7, 7) / cls(1, 0),
    lambda cls: cls(7, 7) / V2f(0.5, 1),
    lambda cls: cls(7, 7) / V2i(1, 0),
    lambda cls: cls(7, 7) / V2d(1, -0.9),
    lambda cls: cls(7, 7) / 0,
    lambda cls: cls(7, 7) / (1, 0),
    lambda cls: cls(7, 7) / [0, 1],
    lambda cls: 14 / cls(0, 2),
    lambda cls: (1, 1) / cls(1, 0),
    lambda cls: [1, 1] / cls(0, 1),
    lambda cls: cls(7, 7) * M33f(1, 0, 0, 0, 1, 0, 0, 0, 0.5),
    lambda cls: cls(7, 7) * M33d(1, 0, 0, 0, 1, 0, 0, 0, 0),
], ids=["own y", "own x", "V2f truncating to 0", "V2i", "V2d", "number", "tuple", "list", "number/v",
        "tuple/v", "list/v", "M33f z' 0.5", "M33d z' 0"])
@pytest.mark.parametrize("cls", INTEGER)
def test_integer_division_by_zero(cls, call):
    with raises_exactly(vexel.MathExc, "Division by zero"):
        call(cls)


@pytest.mark.parametrize("divisor", [0, (1, 0), [0, 1], "own", V2i(1, 0), V2f(0.5, 2), V2d(2, -0.5),
                                     M33f(1, 0, 0, 0, 1, 0, 0, 0, 0.5)])
@pytest.mark.parametrize("cls", INTEGER)
def test_integer_in_place_division_by_zero_leaves_self(cls, divisor):
    v = cls(7, 9)
    divisor = cls(0, 1) if divisor == "own" else divisor
    with raises_exactly(vexel.MathExc, "Division by zero"):
        if isinstance(divisor, M33f):
            v *= divisor
        else:
            v /= divisor
    assert comps(v) == (7, 9)


@pytest.mark.parametrize("cls", FLOAT)
@pytest.mark.parametrize("call, expected", [
    (lambda cls: cls(1, 1) / cls(0, 1), (INF, 1)),
    (lambda cls: cls(-1, 0) / V2i(0, 0), (-INF, NAN)),
    (lambda cls: cls(1, 1) / V2d(0, 2), (INF, 0.5)),
    (lambda cls: cls(1, 1) * M33d(1, 0, 0, 0, 1, 0, 0, 0, 0), (INF, INF)),
])
def test_float_quotients_by_vectors_are_ieee(cls, call, expected):
    assert same(comps(call(cls)), expected)


@pytest.mark.parametrize("cls", FLOAT)
@pytest.mark.parametrize("call", [lambda cls: cls(1, 1) / 0, lambda cls: cls(1, 1) / (0, 1),
                                  lambda cls: cls(1, 1) / [1, 0], lambda cls: 1 / cls(0, 1),
                                  lambda cls: (1, 1) / cls(1, 0)])
def test_float_number_and_sequence_divisors_are_tested(cls, call):
    with raises_exactly(vexel.MathExc, "Division by zero"):
        call(cls)


def test_a_float_divisor_that_rounds_to_zero_in_float_only():
    with raises_exactly(vexel.MathExc, "Division by zero"):
        V2f(1, 1) / 1e-50
    assert comps(V2d(1, 1) / 1e-50) == (1e50, 1e50)


@pytest.mark.parametrize("cls, v, d, expected", [
    (V2i, (I32_MIN, 1), -1, (I32_MIN, -1)),
    (V2s, (-32768, 7), -1, (-32768, -7)),
    (V2s, (-7, 7), 2, (-3, 3)),
    (V2s, (10, 10), V2d(2.5, 3.5), (5, 3)),
    (V2i, (I32_MIN, 8), (-1, 2), (I32_MIN, 4)),
])
def test_integer_quotients_truncate_and_wrap(cls, v, d, expected):
    assert comps(cls(*v) / d) == expected


@pytest.mark.parametrize("cls, call, expected", [
    (V2s, lambda: V2s(32767, -32768) + V2s(1, -1), (-32768, 32767)),
    (V2i, lambda: V2i(2147483647, 0) + 1, (I32_MIN, 1)),
    (V2s, lambda: -V2s(-32768, 0), (-32768, 0)),
    (V2s, lambda: V2s(1, 1) + V2i(65537, 2), (2, 3)),
    (V2s, lambda: V2s(10, 10) - V2f(0.9, -0.9), (10, 10)),
    (V2s, lambda: V2s(200, 300) * V2s(200, 300), (-25536, 24464)),
    (V2s, lambda: V2s(2, 3) * (4,), (8, 12)),
    (V2s, lambda: [4, 5] * V2s(2, 3), (8, 15)),
    (V2s, lambda: V2s(5, 7) * M33f(1, 0, 0, 0, 1, 0, 0, 0, 2), (2, 3)),
    (V2s, lambda: V2s(1, 2) * M33f(1, 0, 0, 0, 1, 0, 3, 4, 1), (4, 6)),
    (V2i, lambda: V2i(3, 5) * M33d(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1), (1, 2)),
    (V2i, lambda: V2i(16777217, 0) * M33f(), (16777216, 0)),
    (V2i, lambda: V2i(16777217, 0) * M33d(), (16777217, 0)),
])
def test_integer_arithmetic(cls, call, expected):
    v = call()
    assert type(v) is cls and comps(v) == expected


@pytest.mark.parametrize("cls, m, expected", [
    (V2f, M33f(2, 0, 0, 0, 2, 0, 1, 1, 2), (2.5, 3.5)),
    (V2d, M33f(1, 0, 0, 0, 1, 0, 0, 0, 3), (2 / 3, 1.0)),
    (V2f, M33d(1, 0, 0, 0, 1, 0, 0, 0, 3), (0.6666666865348816, 1.0)),
])
def test_float_point_product_divides_by_z(cls, m, expected):
    assert comps(cls(2, 3) * m) == pytest.approx(expected, rel=1e-15)
    v = cls(2, 3)
    alias = v
    v *= m
    assert v is alias and comps(v) == pytest.approx(expected, rel=1e-15)


@pytest.mark.parametrize("v, length, length2", [
    ((3, 4), 5, 25), ((2, 2), 3, 8), ((1, 1), 1, 2), ((0, 0), 0, 0), ((200, 200), 120, 14464),
    # the wrapped square sum is negative: the narrowing rule's NaN value
    ((200, 0), 0, -25536),
])
def test_short_lengths(v, length, length2):
    assert V2s(*v).length() == length and V2s(*v).length2() == length2


def test_int_length_of_a_negative_wrapped_square_sum():
    assert V2i(46341, 0).length() == I32_MIN


@pytest.mark.parametrize("cls", INTEGER)
@pytest.mark.parametrize("v, normalized", [((0, -5), (0, -1)), ((7, 0), (1, 0)), ((0, 0), (0, 0))])
def test_integer_normalize_family(cls, v, normalized):
    for method in ("normalize", "normalizeNonNull"):
        u = cls(*v)
        assert getattr(u, method)() is u and comps(u) == normalized
    for method in ("normalized", "normalizedNonNull"):
        u = cls(*v)
        assert comps(getattr(u, method)()) == normalized and comps(u) == v
    if v == (0, 0):
        for method in ("normalizeExc", "normalizedExc"):
            with raises_exactly(vexel.NullVecExc, "Cannot normalize null vector."):
                getattr(cls(*v), method)()
    else:
        assert comps(cls(*v).normalizedExc()) == normalized


@pytest.mark.parametrize("cls", INTEGER)
@pytest.mark.parametrize("method", ["normalize", "normalizeExc", "normalizeNonNull", "normalized",
                                    "normalizedExc", "normalizedNonNull"])
def test_integer_normalize_off_axis(cls, method):
    v = cls(1, 1)
    with raises_exactly(vexel.IntVecNormalizeExc,
                        "Cannot normalize an integer vector unless it is parallel to a principal axis"):
        getattr(v, method)()
    assert comps(v) == (1, 1)


@pytest.mark.parametrize("cls", CLASSES)
@pytest.mark.parametrize("call, expected", [
    (lambda c: c(3, 4).project(c(0, 5)), (0, 4)),
    (lambda c: c(3, 4).project(c(0, -5)), (0, 4)),
    (lambda c: c(3, 4).reflect(c(0, 2)), (-3, 4)),
    (lambda c: c(3, 0).orthogonal(c(2, 7)), (0, 7)),
    (lambda c: c(0, 0).orthogonal(c(2, 7)), (2, 7)),
    (lambda c: c(3, 4).project(c(0, 0)), (0, 0)),
    (lambda c: c(3, 4).reflect(c(0, 0)), (-3, -4)),
    (lambda c: c(0, 0).closestVertex(c(3, 0), c(0, 3), c(1, 1)), (1, 1)),
    (lambda c: c(0, 0).closestVertex(c(0, 2), c(2, 0), c(0, -2)), (0, 2)),
])
def test_projections_and_vertices(cls, call, expected):
    assert comps(call(cls)) == expected


@pytest.mark.parametrize("cls", INTEGER)
@pytest.mark.parametrize("call", [lambda c: c(3, 4).project(c(1, 1)), lambda c: c(3, 4).reflect(c(1, 1)),
                                  lambda c: c(1, 1).orthogonal(c(3, 4))])
def test_integer_projection_off_axis(cls, call):
    with pytest.raises(vexel.IntVecNormalizeExc):
        call(cls)


@pytest.mark.parametrize("call, expected", [
    (lambda: V2f(1, 1).project(V2f(2, 0)), (1, 0)),
    (lambda: V2f(1, 1).orthogonal(V2f(0, 3)), (-1.5, 1.5)),
    (lambda: V2f(1, 1).reflect(V2f(1, 0)), (1, -1)),
    (lambda: V2d(3e-310, 4e-310).normalized(), (0.6, 0.8)),
])
def test_float_projections(call, expected):
    assert comps(call()) == pytest.approx(expected, rel=1e-6)


@pytest.mark.parametrize("call, expected", [
    (lambda: V2i(2147483647, 0).equalWithAbsError(V2i(I32_MIN, 0), 0), False),
    (lambda: V2i(I32_MIN, 0).equalWithAbsError((2147483647, 0), 2147483647), False),
    (lambda: V2i(I32_MIN, 0).equalWithRelError((2147483647, 0), 1), False),
    (lambda: V2i(I32_MIN, 0).equalWithRelError((2147483647, 0), 2), True),
    (lambda: V2s(32767, 0).equalWithAbsError(V2s(-32768, 0), 0), False),
    (lambda: V2s(10, 10).equalWithAbsError(V2f(10.9, 9.2), 1), True),
    (lambda: V2s(10, 10).equalWithAbsError(V2f(10.9, 9.2), 0.9), False),
    (lambda: V2i(100, 100).equalWithRelError((110, 100), 0.5), False),
    (lambda: V2i(100, 100).equalWithRelError((110, 100), 1), True),
    (lambda: V2i(10, -10).equalWithRelError(V2i(12, -12), 0), False),
    (lambda: V2i(1, 2).equalWithAbsError(V2i(2, 4), 2), True),
    (lambda: V2i(1, 1).equalWithAbsError((1, 1), NAN), False),
])
def test_integer_tolerances(call, expected):
    assert call() is expected


@pytest.mark.parametrize("cls", CLASSES)
@pytest.mark.parametrize("op, w, expected", [
    (operator.lt, (1, 3), True), (operator.lt, (1, 2), False), (operator.le, (1, 2), True),
    (operator.lt, (2, 1), False), (operator.gt, (2, 1), False), (operator.ge, (0, 2), True),
    (operator.gt, (0, 2), True), (operator.ge, (0, 3), False),
])
def test_ordering_is_componentwise(cls, op, w, expected):
    assert op(cls(1, 2), w) is expected
    assert op(cls(1, 2), cls(*w)) is expected


@pytest.mark.parametrize("cls", FLOAT)
@pytest.mark.parametrize("op", [operator.lt, operator.le, operator.gt, operator.ge])
def test_ordering_with_nan_is_false(cls, op):
    assert op(cls(NAN, 1), (0, 0)) is False
    assert op(cls(1, 1), (NAN, 1)) is False
    assert (cls(NAN, 1) != (NAN, 1)) is True


@pytest.mark.parametrize("cls", CLASSES)
def test_index_rule(cls):
    v = cls(1, 2)
    assert (v[-2], v[-1], v[0], v[1], len(v)) == (1, 2, 1, 2, 2)
    for i in (2, -3, 2 ** 63 - 1, -2 ** 63):
        with raises_exactly(IndexError, "Index out of range"):
            v[i]
        with raises_exactly(IndexError, "Index out of range"):
            v[i] = 0
    v[1] = 5
    assert comps(v) == (1, 5)


@pytest.mark.parametrize("v, text", [
    (V2f(0.1, 0), "V2f(0.100000001, 0)"), (V2d(0.1, 0), "V2d(0.10000000000000001, 0)"),
    (V2s(1, -2), "V2s(1, -2)"), (V2i(2147483647, 0), "V2i(2147483647, 0)"), (V2i(-5, 12), "V2i(-5, 12)"),
])
def test_repr(v, text):
    assert repr(v) == text


@pytest.mark.parametrize("v, text", [(V2f(0.1, 2.5), "V2f(0.1, 2.5)"), (V2d(1 / 3, 1e20), "V2d(0.333333, 1e+20)"),
                                     (V2s(1, -2), "V2s(1, -2)")])
def test_str(v, text):
    assert str(v) == text


@pytest.mark.parametrize("cls, eps, high, low, smallest", [
    (V2s, 1, 32767, -32768, 1), (V2i, 1, 2147483647, I32_MIN, 1),
    (V2f, 2.0 ** -23, 3.4028234663852886e38, -3.4028234663852886e38, 2.0 ** -126),
    (V2d, 2.0 ** -52, 1.7976931348623157e308, -1.7976931348623157e308, 2.0 ** -1022),
])
def test_static_limits(cls, eps, high, low, smallest):
    for owner in (cls, cls()):
        assert (owner.baseTypeEpsilon(), owner.baseTypeMax(), owner.baseTypeMin(), owner.baseTypeSmallest(),
                owner.dimensions()) == (eps, high, low, smallest, 2)


@pytest.mark.parametrize("cls", CLASSES)
def test_overload_choice_of_the_table(cls):
    assert comps(cls(3, 4) * cls(2, 2)) == (6, 8)
    assert comps(cls(1, 2) + cls(3, 4)) == (4, 6)
    assert cls(1, 2) == cls(1, 2) and cls(1, 2) == (1, 2) and not (cls(1, 2) == [1, 2])
    with raises_exactly(vexel.LogicExc, "tuple of length 2 expected"):
        cls(1, 2) != (1,)
    with raises_exactly(vexel.LogicExc, "invalid parameters passed to operator <"):
        cls(1, 2) < [1, 3]
    v = cls(2, 3)
    w = v
    v *= 2
    assert v is w and comps(w) == (4, 6)
    assert v.normalize() is v if cls in FLOAT else True


def test_a_short_vector_adds_in_place_no_short_vector():
    v = V2s(1, 2)
    with pytest.raises(TypeError):
        v += V2s(1, 1)
    assert comps(v + V2s(1, 1)) == (2, 3)
    v += V2i(1, 1)
    assert comps(v) == (2, 3)
    with pytest.raises(TypeError):
        V2i(1, 2) + V2s(3, 4)


DOCS = {
    "__init__": ["copy construction", "initialize to (0,0)"],
    "cross": ["v1.cross(v2) right handed cross product", "v1.cross(v2) right handed array cross product"],
    "dot": ["v1.dot(v2) inner product of the two vectors", "v1.dot(v2) array inner product"],
    "equalWithRelError": ["v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an "
                          "absolute error of no more than e, i.e., abs(v1[i] - v2[i]) <= e * abs(v1[i])"],
    "normalizeNonNull": ["v.normalizeNonNull() destructively normalizes V and returns a reference to it, "
                         "faster if lngth() != 0"],
    "dimensions": ["dimensions() number of dimensions in the vector"],
}


@pytest.mark.parametrize("cls", CLASSES)
@pytest.mark.parametrize("name", list(DOCS))
def test_docstrings(cls, name):
    doc = getattr(cls, name).__doc__
    for text in DOCS[name]:
        assert text in doc
    assert cls.__doc__ == cls.__name__
