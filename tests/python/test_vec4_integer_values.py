"""The integer Vec4 classes V4c, V4s, V4i: wrapping arithmetic, truncating
division refused for every zero divisor before anything is written, the
narrowing of numbers, the integer lengths and normalizations, and their
products with matrices and arrays."""

import pytest

import vexel
from conftest import raises_exactly

V4c, V4s, V4i, V4f = vexel.V4c, vexel.V4s, vexel.V4i, vexel.V4f
I32_MIN, I32_MAX = -2 ** 31, 2 ** 31 - 1
ZERO = "Division by zero"


def items(v):
    return (v.x, v.y, v.z, v.w)


def diag_m44f(*d):
    m = vexel.M44f()
    for i, x in enumerate(d):
        m[i][i] = x
    return m


def array_of(cls, values):
    a = cls(len(values))
    for i, x in enumerate(values):
        a[i] = x
    return a


@pytest.mark.parametrize("call, expected", [
    # construction and narrowing
    (lambda: V4c(1, 2.5, -1, 256), (1, 2, 255, 0)),
    (lambda: V4i(float("nan")), (I32_MIN,) * 4),
    (lambda: V4i(1e10), (I32_MIN,) * 4),
    (lambda: V4c(1e30), (0,) * 4),
    # the operand is converted before the operation
    (lambda: V4i(1, 1, 1, 1) + V4f(-0.5, 0.5, -1.5, 1.5), (1, 1, 0, 2)),
    (lambda: V4c(250, 10, 0, 1) * 2, (244, 20, 0, 2)),
    (lambda: 2 * V4c(250, 10, 0, 1), (244, 20, 0, 2)),
    (lambda: V4c(200, 1, 1, 1) * (2,), (144, 2, 2, 2)),
    (lambda: V4s(200, 0, 0, 0) * (200,), (-25536, 0, 0, 0)),
    (lambda: V4i(1, 2, 3, 4) * (1, 0, -1, 2), (1, 0, -3, 8)),
    (lambda: V4i(I32_MAX, 0, 0, 0) + V4i(1, 0, 0, 0), (I32_MIN, 0, 0, 0)),
    # truncating division
    (lambda: V4i(7, -7, 7, -7) / 2, (3, -3, 3, -3)),
    (lambda: V4c(7, 7, 7, 7) / V4c(2, 3, 4, 7), (3, 2, 1, 1)),
    (lambda: V4s(-32768, 0, 1, 2) / -1, (-32768, 0, -1, -2)),
    (lambda: V4i(I32_MIN, 0, 0, 0) / -1, (I32_MIN, 0, 0, 0)),
    (lambda: V4i(I32_MIN, 1, 1, 1) / V4i(-1, 1, 1, 1), (I32_MIN, 1, 1, 1)),
    (lambda: (12, 12, 12, 12) / V4i(1, 2, 3, 4), (12, 6, 4, 3)),
    (lambda: [12, 12, 12, 12] / V4i(1, 2, 3, 4), (12, 6, 4, 3)),
    (lambda: 12 / V4i(1, 2, 3, 4), (12, 6, 4, 3)),
    (lambda: I32_MIN / V4i(-1, 1, 1, 1), (I32_MIN, I32_MIN, I32_MIN, I32_MIN)),
    (lambda: V4i(7, 7, 7, 7).__truediv__((2, 2, 2, 2)), (3, 3, 3, 3)),
    # geometry
    (lambda: V4i(3, 5, -3, 1) * diag_m44f(0.5, 0.5, 0.5, 1), (1, 2, -1, 1)),
    (lambda: V4i(16777217, 0, 0, 0) * vexel.M44f(), (16777216, 0, 0, 0)),
    (lambda: V4i(16777217, 0, 0, 0) * vexel.M44d(), (16777217, 0, 0, 0)),
    (lambda: V4c(100, 0, 0, 0) * diag_m44f(3, 1, 1, 1), (44, 0, 0, 0)),
    (lambda: V4i(3, 4, 5, 6).project(V4i(0, 7, 0, 0)), (0, 4, 0, 0)),
    (lambda: V4i(3, 4, 5, 6).project(V4i(0, -7, 0, 0)), (0, 4, 0, 0)),
    (lambda: V4i(0, 2, 0, 0).orthogonal(V4i(3, 4, 5, 6)), (3, 0, 5, 6)),
    (lambda: V4i(3, 4, 5, 6).reflect(V4i(0, 1, 0, 0)), (-3, 4, -5, -6)),
    (lambda: V4c(3, 4, 5, 6).project(V4c(0, 0, 0, 0)), (0, 0, 0, 0)),
    (lambda: V4i(3, 4, 5, 6).project(V4i(0, 0, 0, 0)), (0, 0, 0, 0)),
    (lambda: V4i(0, 0, 0, 0).orthogonal(V4i(3, 4, 5, 6)), (3, 4, 5, 6)),
    (lambda: V4s(3, 4, 5, 6).reflect(V4s(0, 0, 0, 0)), (-3, -4, -5, -6)),
    (lambda: V4c(1, 0, 255, 128).negate(), (255, 0, 1, 128)),
    (lambda: V4s(-32768, 1, 0, 0).negate(), (-32768, -1, 0, 0)),
    (lambda: V4i(0, 0, -7, 0).normalize(), (0, 0, -1, 0)),
    (lambda: V4i(0, 0, 0, 0).normalize(), (0, 0, 0, 0)),
    (lambda: V4i(0, 0, 0, 0).normalized(), (0, 0, 0, 0)),
    (lambda: V4c(200, 0, 0, 0).normalize(), (25, 0, 0, 0)),
    (lambda: V4c(10, 0, 0, 0).normalize(), (1, 0, 0, 0)),
    (lambda: V4c(3, 4, 0, 0).normalized(), (0, 0, 0, 0)),
    (lambda: V4c(128, 128, 128, 128).normalize(), (128, 128, 128, 128)),
    (lambda: V4c(128, 128, 128, 128).normalizedNonNull(), (0, 0, 0, 0)),
])
def test_results(call, expected):
    assert items(call()) == expected


@pytest.mark.parametrize("call, expected", [
    (lambda: V4c(16, 16, 16, 16).length(), 32),
    (lambda: V4c(20, 0, 0, 0).length(), 12),
    (lambda: V4c(3, 3, 0, 0).length(), 4),
    (lambda: V4c(3, 4, 0, 0).length(), 5),
    (lambda: V4c(16, 0, 0, 0).length2(), 0),
    (lambda: V4c(16, 0, 0, 0).length(), 16),
    (lambda: V4c(128, 128, 128, 128).length(), 0),
    (lambda: V4c(1, 1, 1, 0).length(), 1),
    (lambda: V4s(1, 1, 1, 0).length(), 2),
    (lambda: V4i(3, 3, 0, 0).length(), 4),
    (lambda: V4i(1, 1, 0, 0).length(), 1),
    (lambda: V4s(200, 0, 0, 0).length2(), -25536),
    (lambda: V4s(200, 0, 0, 0).length(), 0),
    (lambda: V4i(46341, 0, 0, 0).length(), I32_MIN),
    (lambda: V4s(-32768, -32768, -32768, -32768).length2(), 0),
    (lambda: V4c(16, 16, 0, 0).dot(V4c(16, 16, 0, 0)), 0),
    (lambda: V4i(1, 2, 3, 4) ^ V4i(5, 6, 7, 8), 70),
    (lambda: V4c.baseTypeMax(), 255),
    (lambda: V4i.baseTypeMin(), I32_MIN),
    (lambda: V4s(1, 2, 3, 4).dimensions(), 4),
    (lambda: V4i(I32_MAX, 0, 0, 0).equalWithAbsError(V4i(I32_MIN, 0, 0, 0), 0), False),
    (lambda: V4i(I32_MAX, 0, 0, 0).equalWithRelError(V4i(I32_MIN, 0, 0, 0), 0), False),
    (lambda: V4s(32767, 0, 0, 0).equalWithAbsError((-32768, 0, 0, 0), 0), False),
    (lambda: V4c(130, 0, 0, 0).equalWithRelError((0, 0, 0, 0), 2), True),
    (lambda: V4i(5, 0, 0, 0).equalWithAbsError((7, 0, 0, 0), 2.9), True),
    (lambda: V4i(5, 0, 0, 0).equalWithAbsError((8, 0, 0, 0), 2.9), False),
    (lambda: repr(V4c(0, 65, 255, 7)), "V4c(0, 65, 255, 7)"),
    (lambda: str(V4s(-3, 0, 12, 32767)), "V4s(-3, 0, 12, 32767)"),
    (lambda: repr(V4i(I32_MIN, 0, 0, 1)), "V4i(-2147483648, 0, 0, 1)"),
])
def test_numbers_and_texts(call, expected):
    assert call() == expected


INTEGERS = [V4c, V4s, V4i]


@pytest.mark.parametrize("cls", INTEGERS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("start, divide", [
    ((7, 6, 5, 9), lambda v: v / 0),
    ((7, 6, 5, 9), lambda v: v / (1, 0, 1, 1)),
    ((7, 6, 5, 9), lambda v: v / [1, 1, 1, 0]),
    ((7, 6, 5, 9), lambda v: v / V4i(1, 0, 1, 1)),
    ((7, 6, 5, 9), lambda v: v / V4f(0.5, 1, 1, 1)),
    ((7, 6, 5, 9), lambda v: v.__truediv__(V4i(0))),
    ((7, 0, 5, 9), lambda v: 12 / v),
    ((7, 6, 5, 0), lambda v: (1, 2, 3, 4) / v),
    ((0, 6, 5, 9), lambda v: [1, 2, 3, 4] / v),
    ((7, 6, 0, 9), lambda v: v.__rtruediv__(12)),
    ((7, 6, 5, 9), lambda v: v.__idiv__(0)),
    ((7, 6, 5, 9), lambda v: v.__idiv__(0.5)),
    ((7, 6, 5, 9), lambda v: v.__idiv__((1, 2, 0, 1))),
    ((7, 6, 5, 9), lambda v: v.__idiv__([0, 2, 1, 1])),
    ((7, 6, 5, 9), lambda v: v.__idiv__(V4i(1, 1, 1, 0))),
    ((7, 6, 5, 9), lambda v: v.__itruediv__(V4f(1, 1, 0.25, 1))),
], ids=["0", "tuple", "list", "V4i", "V4f", "truediv", "rdiv", "rdiv tuple", "rdiv list",
        "rtruediv", "idiv 0", "idiv 0.5", "idiv tuple", "idiv list", "idiv V4i", "itruediv V4f"])
def test_every_zero_divisor_is_refused_with_nothing_written(cls, start, divide):
    v = cls(*start)
    with raises_exactly(vexel.MathExc, ZERO):
        divide(v)
    assert items(v) == start


@pytest.mark.parametrize("cls", INTEGERS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("divisor, expected", [
    (2.9, (3, 3, 2, 4)), ((2, 2, 2, 2), (3, 3, 2, 4)), ([2, 3, 5, 9], (3, 2, 1, 1)),
    (V4i(2, 2, 2, 2), (3, 3, 2, 4)), (V4f(2.5, 2.5, 2.5, 2.5), (3, 3, 2, 4)),
])
def test_in_place_quotient_truncates_and_returns_the_receiver(cls, divisor, expected):
    v = cls(7, 6, 5, 9)
    alias = v
    v /= divisor
    assert v is alias and items(alias) == expected


@pytest.mark.parametrize("cls", INTEGERS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("divisor, error, text", [
    ("abc", vexel.ArgExc, "V4 division expects an argument convertible to a V4"),
    ([1, "a", 1, 1], vexel.ArgExc, "V4 division expects an argument convertible to a V4"),
    ((1, 2, 3), vexel.ArgExc, "V4 division expects an argument convertible to a V4"),
    ((1, "a", 1, 1), TypeError, None),
])
def test_in_place_quotient_refuses_what_it_cannot_read(cls, divisor, error, text):
    v = cls(7, 6, 5, 9)
    if text is None:
        with pytest.raises(error):
            v /= divisor
    else:
        with raises_exactly(error, text):
            v /= divisor
    assert items(v) == (7, 6, 5, 9)


def test_V4c_in_place_quotient_reads_only_the_int_float_and_double_classes():
    v = V4c(88, 88, 88, 88)
    v /= 300
    assert items(v) == (2, 2, 2, 2)
    with raises_exactly(vexel.ArgExc, "V4 division expects an argument convertible to a V4"):
        v /= V4c(2, 2, 2, 2)


@pytest.mark.parametrize("call, error, text", [
    (lambda: V4i(1, 1, 0, 0).normalize(), vexel.IntVecNormalizeExc,
     "Cannot normalize an integer vector unless it is parallel to a principal axis"),
    (lambda: V4i(3, 4, 5, 6).project(V4i(1, 1, 0, 0)), vexel.IntVecNormalizeExc,
     "Cannot normalize an integer vector unless it is parallel to a principal axis"),
    (lambda: V4i(0, 0, 0, 0).normalizeExc(), vexel.NullVecExc, None),
    (lambda: V4c(128, 128, 128, 128).normalizeExc(), vexel.NullVecExc, None),
    (lambda: V4c(7, 7, 7, 7) / (1, 2, 3), vexel.LogicExc, "Vec4 expects tuple of length 4"),
    (lambda: V4c(7, 7, 7, 7) / [1, 2, 3, 4, 5], vexel.LogicExc, "Vec4 expects tuple of length 4"),
    (lambda: (1, 2, 3) / V4i(1, 1, 1, 1), vexel.LogicExc, "tuple must have length of 4"),
    (lambda: V4i(1, 2, 3, 4) * (1, 2), vexel.LogicExc, "tuple must have length of 1 or 4"),
    (lambda: V4i(1, 2, 3, 4) * (), vexel.LogicExc, "tuple must have length of 1 or 4"),
    (lambda: V4c(1, 2, 3, 4).setValue(1, 2, 3, 256), (TypeError, OverflowError), None),
])
def test_errors(call, error, text):
    if text is None:
        with pytest.raises(error):
            call()
    else:
        with raises_exactly(error, text):
            call()


@pytest.mark.parametrize("cls", [V4c, V4s], ids=lambda c: c.__name__)
def test_no_in_place_sum_with_the_own_class_of_V4c_and_V4s(cls):
    v = cls(1, 2, 3, 4)
    for op in ("__iadd__", "__isub__", "__imul__"):
        with pytest.raises(TypeError):
            getattr(v, op)(cls(1, 1, 1, 1))
    assert items(v) == (1, 2, 3, 4)


@pytest.mark.parametrize("cls, base, array", [
    (V4c, vexel.UnsignedCharArray, vexel.V4cArray), (V4s, vexel.ShortArray, vexel.V4sArray),
    (V4i, vexel.IntArray, vexel.V4iArray),
], ids=["V4c", "V4s", "V4i"])
def test_products_with_arrays(cls, base, array):
    a = array_of(base, [0, 1, 100])
    v = cls(1, 2, 3, 4)
    expected = [items(v * x) for x in (0, 1, 100)]
    for r in (v * a, a * v):
        assert type(r) is array
        assert [items(r[i]) for i in range(3)] == expected
    assert len(v * base(0)) == 0
    vectors = array_of(array, [(1, 2, 3, 4), (0, 0, 0, 0), (2, 0, 0, 0)])
    mask = array_of(vexel.IntArray, [1, 0, 1])
    for part, picks in ((vectors, (0, 1, 2)), (vectors[mask], (0, 2)), (array(0), ())):
        d = cls(1, 0, 0, 0).dot(part)
        assert type(d) is base
        assert [d[i] for i in range(len(d))] == [cls(1, 0, 0, 0).dot(vectors[i]) for i in picks]
    assert len(v * a[mask]) == 2


def test_V4c_products_with_an_array_wrap():
    a = array_of(vexel.UnsignedCharArray, [0, 1, 100])
    r = V4c(1, 2, 3, 4) * a
    assert [items(r[i]) for i in range(3)] == [(0, 0, 0, 0), (1, 2, 3, 4), (100, 200, 44, 144)]


@pytest.mark.parametrize("other", [V4f(0.5, 1.5, -0.5, 2), vexel.V4d(0.5, 1.5, -0.5, 2)])
def test_float_classes_read_a_V4i_operand(other):
    cls = type(other)
    i = V4i(1, -2, 3, 4)
    assert items(other + i) == (1.5, -0.5, 2.5, 6)
    assert items(other * i) == (0.5, -3, -1.5, 8)
    assert items(other / i) == pytest.approx((0.5, -0.75, -0.5 / 3, 0.5), rel=1e-6)
    other /= i
    assert items(other) == pytest.approx((0.5, -0.75, -0.5 / 3, 0.5), rel=1e-6)
    assert items(cls(i)) == (1, -2, 3, 4)
