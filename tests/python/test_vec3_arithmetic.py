"""Sums, differences and products of Vec3 values: the Vec3 rows of the
wrap-around, of the conversion of the operand and of the in-place results.
(What every vector family shares: test_vec_arithmetic.py.)"""

import operator

import pytest

from vec3_cases import I32_MAX, I32_MIN, V3c, V3d, V3f, V3i, V3s, assert_vec, f32


@pytest.mark.parametrize("cls, call, expected", [
    (V3c, lambda: V3c(200, 0, 0) + V3c(100, 0, 0), (44, 0, 0)),
    (V3c, lambda: V3c(1, 2, 3) - 5, (252, 253, 254)),
    (V3c, lambda: 5 - V3c(1, 2, 3), (4, 3, 2)),
    (V3c, lambda: V3c(16, 2, 3) * V3c(16, 2, 3), (0, 4, 9)),
    (V3c, lambda: 2 * V3c(200, 1, 255), (144, 2, 254)),
    (V3c, lambda: V3c(250, 0, 0) + (10, 0, 255), (4, 0, 255)),
    (V3c, lambda: (0, 0, 0) - V3c(1, 2, 3), (255, 254, 253)),
    (V3c, lambda: -V3c(1, 0, 255), (255, 0, 1)),
    (V3s, lambda: V3s(30000, 0, 0) + V3s(30000, 0, 0), (-5536, 0, 0)),
    (V3s, lambda: V3s(200, 0, 0) * V3s(200, 0, 0), (-25536, 0, 0)),
    (V3s, lambda: V3s(-32768, 0, 1) - 1, (32767, -1, 0)),
    (V3s, lambda: 32767 + V3s(1, 0, -32767), (-32768, 32767, 0)),
    (V3s, lambda: -V3s(-32768, 1, 0), (-32768, -1, 0)),
    (V3i, lambda: V3i(I32_MAX, 0, -1) + 1, (I32_MIN, 1, 0)),
    (V3i, lambda: V3i(I32_MIN, 0, 1) - 1, (I32_MAX, -1, 0)),
    (V3i, lambda: V3i(65536, 46341, 1) * V3i(65536, 46341, 1), (0, -2147479015, 1)),
    (V3i, lambda: V3i(I32_MAX, 0, 0) * 2, (-2, 0, 0)),
    (V3i, lambda: [I32_MAX, 0, 0] + V3i(I32_MAX, 0, 0), (-2, 0, 0)),
    (V3i, lambda: -V3i(I32_MIN, 5, 0), (I32_MIN, -5, 0)),
])
def test_integer_results_wrap_around_in_the_element_width(cls, call, expected):
    assert_vec(call(), cls, expected)


@pytest.mark.parametrize("call, cls, expected", [
    # the operand is converted to the element type of self first
    (lambda: V3c(1, 2, 3) + V3f(300.7, 0, 0), V3c, (45, 2, 3)),
    (lambda: V3c(1, 2, 3) - V3d(-1.9, 1e30, 0), V3c, (2, 2, 3)),
    (lambda: V3c(1, 1, 1) * V3i(257, -1, 256), V3c, (1, 255, 0)),
    (lambda: V3s(1, 0, 0) + V3i(70000, 0, 0), V3s, (4465, 0, 0)),
    (lambda: V3i(1, 2, 3) + V3d(1.9, -1.9, 1e10), V3i, (2, 1, I32_MIN + 3)),
    (lambda: V3i(1, 1, 1) * V3f(2.9, -2.9, float("nan")), V3i, (2, -2, I32_MIN)),
    (lambda: V3f(1, 1, 1) * V3d(1e-50, 1, 1), V3f, (0.0, 1.0, 1.0)),
    (lambda: V3f(1, 0, 0) + V3d(2 ** -30, 0, 0), V3f, (1.0, 0.0, 0.0)),
    (lambda: V3d(1, 0, 0) + V3f(2 ** -30, 0, 0), V3d, (1 + 2 ** -30, 0.0, 0.0)),
    (lambda: V3f(1, 2, 3) * V3i(2, 2, 2), V3f, (2.0, 4.0, 6.0)),
    (lambda: V3d(0, 0, 0) + V3i(I32_MIN, I32_MAX, 0), V3d, (float(I32_MIN), float(I32_MAX), 0.0)),
    # a scalar is converted to the element type of self first
    (lambda: V3f(1, 1, 1) * (1 + 2 ** -30), V3f, (1.0, 1.0, 1.0)),
    (lambda: V3d(1, 1, 1) * (1 + 2 ** -30), V3d, (1 + 2 ** -30,) * 3),
    (lambda: V3f(1, 1, 1) + 0.1, V3f, (f32(1 + f32(0.1)),) * 3),
    (lambda: (0.1, 0, 0) + V3f(1, 0, 0), V3f, (f32(1 + f32(0.1)), 0.0, 0.0)),
    (lambda: V3f(0, 0, 0) + 1e300, V3f, (float("inf"),) * 3),
])
def test_conversion_of_the_operand(call, cls, expected):
    assert_vec(call(), cls, expected)


@pytest.mark.parametrize("cls, start, call, expected", [
    (V3c, (200, 1, 2), lambda v: operator.iadd(v, V3i(100, 255, 254)), (44, 0, 0)),
    (V3c, (1, 2, 3), lambda v: operator.isub(v, V3f(2.9, 300.5, 0)), (255, 214, 3)),
    (V3c, (100, 1, 1), lambda v: operator.imul(v, 3), (44, 3, 3)),
    (V3s, (20000, 1, 1), lambda v: operator.imul(v, 2), (-25536, 2, 2)),
    (V3s, (0, 0, 0), lambda v: operator.isub(v, V3i(32769, 0, 0)), (32767, 0, 0)),
    (V3i, (I32_MAX, 1, 1), lambda v: operator.iadd(v, V3i(1, 0, 0)), (I32_MIN, 1, 1)),
    (V3i, (1, 1, 1), lambda v: operator.imul(v, V3d(1e10, -0.5, 7.9)), (I32_MIN, 0, 7)),
    (V3f, (1, 1, 1), lambda v: operator.imul(v, 1 + 2 ** -30), (1.0, 1.0, 1.0)),
    (V3f, (1, 0, 0), lambda v: operator.iadd(v, V3d(0.1, 0, 0)), (f32(1 + f32(0.1)), 0.0, 0.0)),
])
def test_in_place_results(cls, start, call, expected):
    v = cls(*start)
    r = call(v)
    assert r is v
    assert_vec(v, cls, expected)
