"""Division of Vec3 values: the Vec3 rows of the quotients, of the divisors
that narrow to zero and of the float results. (What every vector family
shares: test_vec_division.py.)"""

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    DIVISION_BY_ZERO, I32_MIN, INF, NAN, V3c, V3d, V3f, V3i, V3s, assert_vec, comps)


def _divide_in_place(v, d):
    v /= d
    return v


# Divisors that reach zero only after their conversion to the element type.
@pytest.mark.parametrize("cls, divisor", [
    (V3c, V3i(256, 1, 1)), (V3c, V3d(1e30, 1, 1)), (V3c, V3f(NAN, 1, 1)), (V3c, V3f(-256.5, 1, 1)),
    (V3s, V3i(65536, 1, 1)), (V3s, V3d(1, 1e10, 1)), (V3s, V3f(1, 1, INF)),
])
def test_divisor_that_narrows_to_zero_is_refused(cls, divisor):
    v = cls(100, 1, 1)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        v / divisor
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        v /= divisor
    assert comps(v) == (100, 1, 1)


@pytest.mark.parametrize("cls, divisor", [(V3c, 256), (V3c, -256.5), (V3c, 1e30), (V3s, 65536),
                                          (V3s, NAN), (V3c, (256, 1, 1)), (V3c, [1, 512.0, 1])])
def test_in_place_number_or_sequence_that_narrows_to_zero_is_refused(cls, divisor):
    v = cls(100, 1, 1)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        v /= divisor
    assert comps(v) == (100, 1, 1)


@pytest.mark.parametrize("call, cls, expected", [
    (lambda: V3s(-7, 7, 0) / 2, V3s, (-3, 3, 0)),
    (lambda: V3i(-7, 7, -8) / V3i(2, -2, 3), V3i, (-3, -3, -2)),
    (lambda: V3s(-7, -8, 9) / (2, 3, -4), V3s, (-3, -2, -2)),
    (lambda: V3s(-32768, 0, 0) / -1, V3s, (-32768, 0, 0)),
    (lambda: (6, 6, 6) / V3i(1, 2, 3), V3i, (6, 3, 2)),
    (lambda: [6, -6, 7] / V3s(1, 4, -2), V3s, (6, -1, -3)),
    (lambda: 6 / V3i(1, 2, 3), V3i, (6, 3, 2)),
    (lambda: -7 / V3s(2, -2, 7), V3s, (-3, 3, -1)),
    (lambda: 255 / V3c(1, 2, 255), V3c, (255, 127, 1)),
    (lambda: V3c(10, 10, 10) / V3f(2.9, 2.0, 1.5), V3c, (5, 5, 10)),
    (lambda: V3c(10, 10, 10) / V3c(2, 5, 10), V3c, (5, 2, 1)),
    (lambda: V3c(200, 100, 50) / V3i(-1, 300, 1), V3c, (0, 2, 50)),
    (lambda: V3s(100, 100, 100) / V3i(65537, -65535, 3), V3s, (100, 100, 33)),
    (lambda: V3i(100, 100, 100) / V3d(2.9, -2.9, 1e10), V3i, (50, -50, 0)),
    (lambda: V3i(7, 8, 9) / (7, 8, 9), V3i, (1, 1, 1)),
    (lambda: V3c(200, 201, 202) / [2, 3, 4], V3c, (100, 67, 50)),
])
def test_integer_quotients_truncate_toward_zero(call, cls, expected):
    assert_vec(call(), cls, expected)


@pytest.mark.parametrize("cls, start, divisor, expected", [
    (V3i, (7, 8, 9), 2.9, (3, 4, 4)),
    (V3i, (7, 8, 9), (7, 8, 9), (1, 1, 1)),
    (V3i, (7, 8, 9), [7.9, 4, -3], (1, 2, -3)),
    (V3i, (7, 8, 9), V3i(7, 8, 9), (1, 1, 1)),
    (V3i, (-7, 8, 9), V3f(2.9, -2.5, 1), (-3, -4, 9)),
    (V3s, (-7, 7, 100), 2, (-3, 3, 50)),
    (V3s, (100, 100, 100), V3i(65537, 2, 3), (100, 50, 33)),
    (V3c, (200, 100, 50), V3f(2.5, 300.5, 1), (100, 2, 50)),
    (V3c, (255, 10, 0), -1, (1, 0, 0)),
    (V3c, (255, 10, 1), 257, (255, 10, 1)),
    (V3c, (10, 20, 30), (2, 4.9, 10), (5, 5, 3)),
])
def test_integer_in_place_quotients(cls, start, divisor, expected):
    v = cls(*start)
    alias = v
    v /= divisor
    assert v is alias
    assert_vec(v, cls, expected)


INT_MIN_CASES = {
    "scalar": lambda v: v / -1,
    "own class": lambda v: v / V3i(-1, -1, -1),
    "V3d": lambda v: v / V3d(-1, -1, -1),
    "tuple": lambda v: v / (-1, -1, -1),
    "list": lambda v: v / [-1, -1, -1],
    "in place scalar": lambda v: _divide_in_place(v, -1),
    "in place float": lambda v: _divide_in_place(v, -1.5),
    "in place tuple": lambda v: _divide_in_place(v, (-1, -1, -1)),
    "in place V3i": lambda v: _divide_in_place(v, V3i(-1, -1, -1)),
}


@pytest.mark.parametrize("call", list(INT_MIN_CASES.values()), ids=list(INT_MIN_CASES))
def test_smallest_int_divided_by_minus_one_is_the_smallest_int(call):
    assert_vec(call(V3i(I32_MIN, 6, -6)), V3i, (I32_MIN, -6, 6))


@pytest.mark.parametrize("call", [lambda: I32_MIN / V3i(-1, 1, 2),
                                  lambda: (I32_MIN, I32_MIN, I32_MIN) / V3i(-1, 1, 2),
                                  lambda: [I32_MIN, I32_MIN, I32_MIN] / V3i(-1, 1, 2)])
def test_reflected_smallest_int_divided_by_minus_one(call):
    assert_vec(call(), V3i, (I32_MIN, I32_MIN, I32_MIN // 2))


@pytest.mark.parametrize("divisor", [1e-50, (1, 1e-50, 1), [1, 1, -1e-46]])
def test_V3f_divisor_that_rounds_to_zero_in_single_precision_is_refused(divisor):
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        V3f(1, 2, 3) / divisor


def test_V3d_keeps_a_tiny_divisor():
    assert_vec(V3d(1, 2, 3) / 1e-50, V3d, (1e50, 2e50, 3e50))
    assert_vec(V3d(1, 2, 3) / (1e-50, 1, 1), V3d, (1e50, 2.0, 3.0))


@pytest.mark.parametrize("call, cls, expected", [
    (lambda: V3f(2, 4, 6) / (2, 4, 6), V3f, (1.0, 1.0, 1.0)),
    (lambda: V3d(2, 4, 6) / [4, 8, -12], V3d, (0.5, 0.5, -0.5)),
    (lambda: V3f(2, 4, 6) / (NAN, 1, 1), V3f, (NAN, 4.0, 6.0)),
    (lambda: V3d(2, 4, 6) / 4, V3d, (0.5, 1.0, 1.5)),
    (lambda: V3f(1, 2, 3) / V3f(2, 4, 6), V3f, (0.5, 0.5, 0.5)),
    (lambda: (2, 4, 6) / V3f(2, 4, 6), V3f, (1.0, 1.0, 1.0)),
    (lambda: (0, 0, 0) / V3d(1, 2, 3), V3d, (0.0, 0.0, 0.0)),
    (lambda: [1, 1, 1] / V3d(NAN, 2, -4), V3d, (NAN, 0.5, -0.25)),
    (lambda: 2 / V3f(1, 2, 4), V3f, (2.0, 1.0, 0.5)),
    (lambda: 0 / V3d(1, 2, 4), V3d, (0.0, 0.0, 0.0)),
    (lambda: 1 / V3d(INF, -INF, 2), V3d, (0.0, -0.0, 0.5)),
    # vector divisors are not tested
    (lambda: V3f(1, 2, 3) / V3f(0, 1, 2), V3f, (INF, 2.0, 1.5)),
    (lambda: V3d(-1, 0, 1) / V3d(0, 0, 0), V3d, (-INF, NAN, INF)),
    (lambda: V3f(-1, 2, 3) / V3i(0, 1, 2), V3f, (-INF, 2.0, 1.5)),
    (lambda: V3d(1, 2, 3) / V3f(-0.0, 1, 1), V3d, (-INF, 2.0, 3.0)),
    (lambda: V3f(1, 1, 1) / V3d(1e-50, 1, 1), V3f, (INF, 1.0, 1.0)),
])
def test_float_quotients(call, cls, expected):
    assert_vec(call(), cls, expected)


def test_float_in_place_division_by_zero_gives_ieee_results():
    v = V3f(1, -1, 0)
    v /= 0
    assert_vec(v, V3f, (INF, -INF, NAN))
    w = V3f(1, 2, 3)
    w /= 1e-50
    assert_vec(w, V3f, (INF, INF, INF))
