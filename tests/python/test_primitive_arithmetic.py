"""Element results of the primitive array operators: integer wrap-around and
truncating division in each width, IEEE float results that raise nothing,
negation, powers, comparisons and reduce."""

import math
import operator

import pytest

import vexel
from conftest import values
from primitive_arrays import FLOAT_CLASSES, INTEGER_CLASSES, NUMERIC_CLASSES, make

S8, U8, S16, U16 = (vexel.SignedCharArray, vexel.UnsignedCharArray, vexel.ShortArray,
                    vexel.UnsignedShortArray)
S32, U32 = vexel.IntArray, vexel.UnsignedIntArray

I32_MIN = -2 ** 31


# Each case runs with an array operand and with a scalar operand, and in place.
@pytest.mark.parametrize("cls, op, a, b, expected", [
    (S8, operator.add, 100, 100, -56),
    (S8, operator.sub, -100, 100, 56),
    (S8, operator.mul, 16, 16, 0),
    (U8, operator.sub, 3, 5, 254),
    (U8, operator.add, 200, 100, 44),
    (U8, operator.mul, 16, 17, 16),
    (S16, operator.mul, 200, 200, -25536),
    (S16, operator.add, 32767, 1, -32768),
    (U16, operator.mul, 300, 300, 24464),
    (U16, operator.sub, 0, 1, 65535),
    (S32, operator.add, 2147483647, 1, I32_MIN),
    (S32, operator.mul, 65536, 65537, 65536),
    (S32, operator.sub, I32_MIN, 1, 2147483647),
    (U32, operator.sub, 0, 1, 4294967295),
    (U32, operator.mul, 65536, 65536, 0),
    # truncating division; the remainder has the sign of the dividend
    (S32, operator.truediv, -7, 2, -3),
    (S32, operator.mod, -7, 2, -1),
    (S32, operator.mod, 7, -2, 1),
    (S32, operator.mod, -7, -2, -1),
    (S8, operator.truediv, -7, 2, -3),
    (S16, operator.mod, -7, 2, -1),
    (U8, operator.truediv, 200, 3, 66),
    (U8, operator.mod, 200, 3, 2),
    (U16, operator.truediv, 65535, 256, 255),
    (U32, operator.truediv, 4294967295, 2, 2147483647),
    (U32, operator.mod, 4294967295, 10, 5),
    # the one quotient outside the signed range wraps to itself
    (S8, operator.truediv, -128, -1, -128),
    (S8, operator.mod, -128, -1, 0),
    (S16, operator.truediv, -32768, -1, -32768),
    (S32, operator.truediv, I32_MIN, -1, I32_MIN),
    (S32, operator.mod, I32_MIN, -1, 0),
])
def test_integer_wrap_and_truncation(cls, op, a, b, expected):
    left, right = make(cls, [a, a]), make(cls, [b, b])
    assert values(op(left, right)) == [expected] * 2
    assert values(op(left, b)) == [expected] * 2
    inplace = {operator.add: operator.iadd, operator.sub: operator.isub,
               operator.mul: operator.imul, operator.truediv: operator.itruediv,
               operator.mod: operator.imod}[op]
    target = make(cls, [a, a])
    assert values(inplace(target, right)) == [expected] * 2
    target = make(cls, [a, a])
    assert values(inplace(target, b)) == [expected] * 2


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
def test_integer_division_keeps_the_class(cls):
    a = make(cls, [9, 8])
    assert type(a / 2) is cls
    assert values(a / 2) == [4, 4]
    assert values(a.__div__(2)) == values(a.__truediv__(2))
    assert not hasattr(cls, "__floordiv__")


@pytest.mark.parametrize("cls, items, expected", [
    (U8, [1, 0], [255, 0]),
    (U16, [1], [65535]),
    (U32, [1], [4294967295]),
    (S8, [-128, 5], [-128, -5]),
    (S32, [I32_MIN], [I32_MIN]),
])
def test_integer_negation_wraps(cls, items, expected):
    assert values(-make(cls, items)) == expected


@pytest.mark.parametrize("cls", FLOAT_CLASSES)
def test_float_negation_flips_the_sign_bit(cls):
    result = -make(cls, [0.0, float("nan"), 1.5])
    assert math.copysign(1.0, result[0]) == -1.0
    assert math.isnan(result[1])
    assert result[2] == -1.5


@pytest.mark.parametrize("expression, expected", [
    (lambda: vexel.DoubleArray(1.0, 2) / 0.0, [math.inf] * 2),
    (lambda: vexel.DoubleArray(-1.0, 1) / make(vexel.DoubleArray, [0.0]), [-math.inf]),
    (lambda: vexel.FloatArray(3e38, 1) * 10.0, [math.inf]),
    (lambda: vexel.DoubleArray(0.0, 1) / 0.0, [math.nan]),
    (lambda: vexel.DoubleArray(-2.0, 1) ** 0.5, [math.nan]),
    (lambda: vexel.FloatArray(0.0, 1) ** -1.0, [math.inf]),
    (lambda: 0.0 ** vexel.DoubleArray(-1.0, 1), [math.inf]),
])
def test_ieee_results_raise_nothing(expression, expected):
    result = values(expression())
    for got, want in zip(result, expected):
        assert (math.isnan(got) and math.isnan(want)) or got == want


def test_in_place_float_division_by_zero_gives_infinity():
    a = vexel.FloatArray(2.0, 2)
    a /= 0.0
    assert values(a) == [math.inf] * 2


def test_float_arithmetic_stays_in_single_precision():
    # 2^24 + 1 rounds to 2^24 in single precision.
    assert values(vexel.FloatArray(16777216.0, 1) + 1.0) == [16777216.0]
    assert values(vexel.DoubleArray(16777216.0, 1) + 1.0) == [16777217.0]
    third = values(vexel.FloatArray(1.0, 1) / 3.0)[0]
    assert third == vexel.FloatArray(1.0 / 3.0, 1)[0] != 1.0 / 3.0


@pytest.mark.parametrize("cls", FLOAT_CLASSES)
def test_powers(cls):
    a = make(cls, [2.0, 3.0])
    assert values(a ** 2.0) == [4.0, 9.0]
    assert values(a ** make(cls, [3.0, 2.0])) == [8.0, 9.0]
    assert values(2.0 ** a) == [4.0, 8.0]
    a **= 2.0
    assert values(a) == [4.0, 9.0]
    a **= make(cls, [0.5, 0.5])
    assert values(a) == [2.0, 3.0]


@pytest.mark.parametrize("cls", FLOAT_CLASSES)
def test_float_comparisons_follow_ieee(cls):
    a = make(cls, [float("nan"), -0.0, 1.0])
    b = make(cls, [float("nan"), 0.0, 2.0])
    assert values(a == b) == [0, 1, 0]
    assert values(a != b) == [1, 0, 1]
    assert values(a < b) == [0, 0, 1]
    assert values(a <= b) == [0, 1, 1]
    assert values(a > b) == [0, 0, 0]
    assert values(a >= b) == [0, 1, 0]
    assert values(a == float("nan")) == [0, 0, 0]


@pytest.mark.parametrize("cls, low, high", [(U8, 100, 200), (U16, 1, 65535),
                                            (U32, 1, 4294967295), (S8, -128, 127)])
def test_integer_comparisons_keep_the_signedness(cls, low, high):
    a = make(cls, [high, low])
    assert values(a > low) == [1, 0]
    assert values(a < make(cls, [low, high])) == [0, 1]
    assert values(2 < make(cls, [1, 3])) == [0, 1]   # reflected through __gt__


@pytest.mark.parametrize("cls, items, expected", [
    (U8, [200, 100], 44),
    (S8, [100, 100], -56),
    (S32, [2147483647, 1], I32_MIN),
    (U32, [4294967295, 2], 1),
    (vexel.FloatArray, [16777216.0, 1.0, 1.0], 16777216.0),
    (vexel.DoubleArray, [0.5, 0.25], 0.75),
])
def test_reduce_sums_in_the_element_type(cls, items, expected):
    assert make(cls, items).reduce() == expected


@pytest.mark.parametrize("cls", NUMERIC_CLASSES)
def test_reduce_of_empty_and_masked_arrays(cls):
    assert cls(0).reduce() == 0
    source = make(cls, [1, 2, 3, 4])
    assert source[make(vexel.IntArray, [1, 0, 0, 1])].reduce() == 5
