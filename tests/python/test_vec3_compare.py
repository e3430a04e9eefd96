"""Comparisons of Vec3 values: the Vec3 rows of the integer ordering and
of the tolerance comparisons. (What every vector family shares:
test_vec_compare.py.)"""

import pytest

from vec3_cases import V3c, V3d, V3f, V3i, V3s


@pytest.mark.parametrize("call", [
    lambda: V3c(200, 0, 0) > (100, 0, 0),
    lambda: V3c(255, 255, 255) >= V3c(0, 0, 0),
    lambda: V3s(-1, 0, 0) < (0, 0, 0),
    lambda: V3i(-2 ** 31, 0, 0) < V3i(2 ** 31 - 1, 0, 0),
    lambda: V3s(-32768, -1, 0) <= (32767, 0, 0),
])
def test_integer_ordering_is_unsigned_for_V3c_and_signed_otherwise(call):
    assert call() is True


@pytest.mark.parametrize("cls, v, w, e, result", [
    (V3f, (1, 2, 3), (1.05, 2, 3), 0.1, True),
    (V3f, (1, 2, 3), (1.05, 2, 3), 0.01, False),
    (V3d, (1, 2, 3), (1, 2, 2.95), 0.1, True),
    (V3d, (1, 2, 3), (1, 2.5, 3), 0.1, False),
    (V3d, (-1, 0, 0), (1, 0, 0), 2, True),
    (V3d, (1, 0, 0), (-1, 0, 0), 1.5, False),
    (V3i, (1, 2, 3), (1, 2, 4), 0.9, False),      # the tolerance truncates to 0
    (V3i, (1, 2, 3), (1, 2, 4), 1.5, True),       # and to 1
    (V3i, (1, 2, 3), (1, 2, 3), 0, True),
    (V3i, (-5, 0, 0), (5, 0, 0), 10, True),
    (V3s, (-5, 0, 0), (5, 0, 0), 9, False),
    (V3c, (1, 2, 3), (1, 2, 3), 0, True),
    (V3c, (10, 2, 3), (12, 2, 3), 2, True),
    (V3c, (10, 2, 3), (12, 2, 3), True, False),
])
def test_equal_with_abs_error(cls, v, w, e, result):
    assert cls(*v).equalWithAbsError(w, e) is result


@pytest.mark.parametrize("cls, v, w, e, result", [
    (V3f, (100, 0, 0), (101, 0, 0), 0.02, True),
    (V3f, (100, 0, 0), (101, 0, 0), 0.005, False),
    (V3f, (0, 0, 0), (0, 0, 1e-30), 0.5, False),   # the bound is relative to self
    (V3d, (1, 0, 0), (2, 0, 0), 0.6, False),
    (V3d, (2, 0, 0), (1, 0, 0), 0.6, True),
    (V3d, (0, 0, 0), (0, 0, 0), 0, True),
    (V3i, (10, 0, 0), (11, 0, 0), 1, True),
    (V3i, (10, 0, 0), (11, 0, 0), 0.5, False),
    (V3s, (10, 20, 0), (12, 21, 0), 1, True),
    (V3c, (0, 1, 0), (0, 1, 1), 5, False),
])
def test_equal_with_rel_error(cls, v, w, e, result):
    assert cls(*v).equalWithRelError(w, e) is result


@pytest.mark.parametrize("call, result", [
    (lambda: V3i(1, 2, 3).equalWithAbsError(V3f(1.9, 2, 3), 0), True),
    (lambda: V3i(1, 2, 3).equalWithAbsError(V3d(1, 2, 3.9999), 0), True),
    (lambda: V3c(1, 2, 3).equalWithAbsError(V3i(257, 258, 259), 0), True),
    (lambda: V3s(0, 0, 0).equalWithAbsError(V3d(1e10, 0, 0), 0), True),
    (lambda: V3f(1, 0, 0).equalWithAbsError(V3d(1 + 2 ** -30, 0, 0), 0), True),
    (lambda: V3d(1, 0, 0).equalWithAbsError(V3d(1 + 2 ** -30, 0, 0), 0), False),
    (lambda: V3f(1, 0, 0).equalWithAbsError((1, 0, 0), 1e-50), True),
])
def test_the_vector_and_the_tolerance_are_converted_to_the_element_type(call, result):
    assert call() is result
