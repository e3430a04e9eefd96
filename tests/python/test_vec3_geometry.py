"""Cross products, lengths and projections of the Vec3 value classes: the
Vec3 rows and what only Vec3 has. (What every vector family shares:
test_vec_geometry.py.)"""

import math

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, FLOAT_CLASSES, I32_MAX, I32_MIN, NAN, NOT_ON_AN_AXIS, V3c,
    V3d, V3f, V3i, V3s, assert_vec, comps, f32, fitted, name_of)


@pytest.mark.parametrize("cls, a, b, expected", [
    (V3c, (200, 0, 0), (2, 0, 0), 144),
    (V3c, (16, 16, 1), (16, 16, 1), 1),
    (V3s, (200, 0, 0), (200, 0, 0), -25536),
    (V3s, (-32768, 0, 0), (1, 0, 0), -32768),
    (V3i, (65536, 0, 0), (65536, 0, 0), 0),
    (V3i, (I32_MAX, 1, 0), (1, 1, 0), I32_MIN),
    (V3f, (1e-30, 0, 0), (1e-30, 0, 0), 0.0),
    (V3f, (0.1, 0, 0), (10, 0, 0), f32(f32(0.1) * 10)),
    (V3d, (0.1, 0.2, 0.3), (1, 1, 1), 0.1 + 0.2 + 0.3),
])
def test_dot_is_computed_in_the_element_type(cls, a, b, expected):
    assert cls(*a).dot(cls(*b)) == expected
    assert cls(*a) ^ cls(*b) == expected


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("a, b, expected", [
    ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    ((0, 1, 0), (1, 0, 0), (0, 0, -1)),
    ((0, 1, 0), (0, 0, 1), (1, 0, 0)),
    ((1, 2, 3), (4, 5, 6), (-3, 6, -3)),
    ((2, 2, 2), (2, 2, 2), (0, 0, 0)),
])
def test_cross_is_right_handed_with_self_on_the_left(cls, a, b, expected):
    u, v = cls(*a), cls(*b)
    for result in (u.cross(v), u % v):
        assert_vec(result, cls, fitted(cls, expected))
    assert comps(u) == a and comps(v) == b


@pytest.mark.parametrize("cls, a, b, expected", [
    (V3c, (0, 1, 0), (1, 0, 0), (0, 0, 255)),
    (V3c, (16, 0, 0), (0, 16, 0), (0, 0, 0)),
    (V3s, (200, 0, 0), (0, 200, 0), (0, 0, -25536)),
    (V3i, (65536, 0, 0), (0, 65536, 1), (0, -65536, 0)),
])
def test_cross_wraps_in_the_element_width(cls, a, b, expected):
    assert_vec(cls(*a).cross(cls(*b)), cls, expected)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["cross", "__mod__"])
def test_cross_takes_only_the_own_class(cls, method):
    v = cls(1, 2, 3)
    others = [c(1, 2, 3) for c in ALL_CLASSES if c is not cls] + [(1, 2, 3), [1, 2, 3], 2]
    for other in others:
        if method.startswith("__"):
            assert getattr(v, method)(other) is NotImplemented
        else:
            with pytest.raises(TypeError):
                getattr(v, method)(other)


@pytest.mark.parametrize("cls, v, length2, length", [
    (V3c, (0, 0, 0), 0, 0),
    (V3c, (1, 1, 1), 3, 1),
    (V3c, (10, 10, 10), 44, 6),
    (V3c, (16, 0, 0), 0, 16),
    (V3c, (3, 4, 0), 25, 5),
    (V3s, (1, 1, 0), 2, 1),
    (V3s, (200, 0, 0), -25536, None),
    (V3s, (0, -7, 0), 49, 7),
    (V3s, (3, 4, 0), 25, 5),
    (V3i, (3, 4, 0), 25, 5),
    (V3i, (1, 1, 1), 3, 2),
    (V3i, (0, 0, 0), 0, 0),
    (V3i, (-5, 0, 0), 25, 5),
    (V3i, (46341, 0, 0), -2147479015, None),
])
def test_integer_lengths(cls, v, length2, length):
    u = cls(*v)
    assert u.length2() == length2
    assert type(u.length2()) is int
    if length is not None:
        assert u.length() == length
        assert type(u.length()) is int
    assert comps(u) == v


@pytest.mark.parametrize("cls", [V3s, V3i], ids=name_of)
def test_length_of_a_square_sum_past_the_type_raises_nothing(cls):
    big = 200 if cls is V3s else 46341
    assert type(cls(big, 0, 0).length()) is int


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
@pytest.mark.parametrize("v, length", [
    ((3, 4, 0), 5.0), ((0, 0, 0), 0.0), ((-2, 0, 0), 2.0), ((1, 2, 2), 3.0),
])
def test_float_lengths(cls, v, length):
    assert cls(*v).length() == length
    assert cls(*v).length2() == length * length
    assert type(cls(*v).length()) is float


@pytest.mark.parametrize("cls, v, length2, length", [
    # the square sum underflows but the length does not
    (V3f, (1e-30, 0, 0), 0.0, f32(1e-30)),
    (V3f, (0, -3e-25, 4e-25), 0.0, f32(5e-25)),
    (V3d, (1e-200, 0, 0), 0.0, 1e-200),
    (V3d, (3e-170, 4e-170, 0), 0.0, 5e-170),
])
def test_length_of_a_tiny_vector(cls, v, length2, length):
    u = cls(*v)
    assert u.length2() == length2
    assert u.length() == pytest.approx(length, rel=1e-6)
    assert u.length() > 0


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_length_of_a_nan_vector_is_nan(cls):
    assert math.isnan(cls(NAN, 0, 0).length())


@pytest.mark.parametrize("cls, p, vertices, expected", [
    (V3c, (0, 0, 0), ((5, 0, 0), (16, 0, 0), (1, 0, 0)), (16, 0, 0)),
    (V3s, (0, 0, 0), ((200, 0, 0), (2, 0, 0), (1, 2, 0)), (200, 0, 0)),
    (V3f, (0, 0, 0), ((1, 0, 0), (-1, 0, 0), (0, 2, 0)), (1, 0, 0)),
    (V3d, (10, 10, 10), ((0, 0, 0), (10, 10, 11.5), (11, 11, 10.5)), (10, 10, 11.5)),
    (V3i, (-5, 5, 0), ((0, 0, 0), (-4, 4, 1), (-5, 5, 2)), (-4, 4, 1)),
])
def test_closest_vertex_distances_in_the_element_type(cls, p, vertices, expected):
    assert_vec(cls(*p).closestVertex(*[cls(*x) for x in vertices]), cls, expected)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("method, v, w, expected", [
    ("reflect", (1, 2, 3), (0, 0, 7), (-1, -2, 3)),
    ("orthogonal", (0, 0, 4), (2, 3, 5), (2, 3, 0)),
])
def test_projections_along_z(cls, method, v, w, expected):
    a, b = cls(*v), cls(*w)
    assert_vec(getattr(a, method)(b), cls, fitted(cls, expected))
    assert comps(a) == v and comps(b) == w


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_float_projections_normalize_in_floating_point(cls):
    r = cls(1, 1, 0).project(cls(1, 1, 1))
    assert comps(r) == pytest.approx((2 / 3, 2 / 3, 2 / 3), rel=1e-6)
    o = cls(1, 1, 1).orthogonal(cls(1, 0, 0))
    assert comps(o) == pytest.approx((2 / 3, -1 / 3, -1 / 3), rel=1e-6, abs=1e-7)


@pytest.mark.parametrize("cls", [V3s, V3i], ids=name_of)
@pytest.mark.parametrize("call", [
    lambda cls: cls(3, 4, 0).project(cls(1, 1, 0)),       # normalizes w
    lambda cls: cls(1, 0, 0).reflect(cls(1, 1, 1)),       # normalizes w
    lambda cls: cls(1, 1, 0).orthogonal(cls(1, 0, 0)),    # normalizes self
], ids=["project", "reflect", "orthogonal"])
def test_integer_projection_needs_a_vector_on_a_principal_axis(cls, call):
    with raises_exactly(vexel.IntVecNormalizeExc, NOT_ON_AN_AXIS):
        call(cls)


def test_V3c_projection_normalizes_in_unsigned_char_arithmetic():
    # (1, 1, 0) has length 1 in V3c, so it is its own normalized vector
    assert_vec(V3c(1, 1, 0).orthogonal(V3c(0, 0, 5)), V3c, (0, 0, 5))
    assert_vec(V3c(2, 3, 0).project(V3c(1, 1, 0)), V3c, (5, 5, 0))


def test_V3f_max_is_the_largest_finite_float():
    assert V3f.baseTypeMax() == 3.4028234663852886e38
    assert V3f(V3f.baseTypeMax(), 0, 0).x == V3f.baseTypeMax()
