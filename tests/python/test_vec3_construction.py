"""Making a Vec3 value from three numbers or another vector: the Vec3
values of the narrowing rules. (What every vector family shares:
test_vec_construction.py.)"""

import pytest

from vec3_cases import I32_MAX, I32_MIN, INF, NAN, V3c, V3d, V3f, V3i, V3s, assert_vec, comps, f32


@pytest.mark.parametrize("args, expected", [
    ((1.9, -1, 256), (1, 255, 0)),
    ((300, 0, 0), (44, 0, 0)),
    ((1.5, 2, 3), (1, 2, 3)),
    ((-7.9, 511, NAN), (249, 255, 0)),
])
def test_three_numbers_narrow_each_component_into_V3c(args, expected):
    assert_vec(V3c(*args), V3c, expected)


@pytest.mark.parametrize("cls, args, expected", [
    (V3s, (40000, -40000, 7.9), (-25536, 25536, 7)),
    (V3s, (1e10, -32768.5, INF), (0, -32768, 0)),
    (V3i, (3000000000.0, -7.9, True), (I32_MIN, -7, 1)),
    (V3i, (I32_MAX, I32_MIN, -0.0), (I32_MAX, I32_MIN, 0)),
    (V3f, (0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3f, (2 ** 24 + 1, 1e-50, -1e300), (2.0 ** 24, 0.0, -INF)),
    (V3d, (0.1, 0.2, 0.3), (0.1, 0.2, 0.3)),
    (V3d, (2 ** 53 + 1, False, -0.0), (2.0 ** 53, 0.0, -0.0)),
])
def test_three_numbers(cls, args, expected):
    assert_vec(cls(*args), cls, expected)


@pytest.mark.parametrize("cls, source, expected", [
    (V3c, V3i(257, -1, 1000), (1, 255, 232)),
    (V3c, V3f(-1.5, 2.5, 255.9), (255, 2, 255)),
    (V3c, V3d(256.5, -0.9, 1e30), (0, 0, 0)),
    (V3s, V3i(70000, -1, 5), (4464, -1, 5)),
    (V3s, V3d(-32768.9, 32767.9, 1e12), (-32768, 32767, 0)),
    (V3i, V3i(1, 2, 3), (1, 2, 3)),
    (V3i, V3d(1e10, 0, 0), (I32_MIN, 0, 0)),
    (V3i, V3f(NAN, INF, -INF), (I32_MIN, I32_MIN, I32_MIN)),
    (V3i, V3d(-7.9, 7.9, -2147483648.5), (-7, 7, I32_MIN)),
    (V3f, V3d(0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3f, V3i(2 ** 24 + 1, 2 ** 24 + 3, -7), (2.0 ** 24, 2.0 ** 24 + 4, -7.0)),
    (V3f, V3f(0.5, -1.5, 3), (0.5, -1.5, 3.0)),
    (V3d, V3f(0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3d, V3i(I32_MIN, I32_MAX, 0), (float(I32_MIN), float(I32_MAX), 0.0)),
    (V3d, V3d(0.1, -0.0, 1e300), (0.1, -0.0, 1e300)),
])
def test_another_vector(cls, source, expected):
    before = comps(source)
    assert_vec(cls(source), cls, expected)
    assert_vec(source, type(source), before)
