"""multVecMatrix and multDirMatrix of the 4x4 matrix classes on vectors and
vector arrays, and the vector operators that take a matrix operand."""

import math

import pytest

import vexel
from conftest import int_array
from matrix_cases import M33d, M33f, M44d, M44f, f32, name_of

V3f, V3d, V3i, V3s = vexel.V3f, vexel.V3d, vexel.V3i, vexel.V3s
M44 = [M44f, M44d]
VECS = [V3f, V3d]
ARRAY = {V3f: vexel.V3fArray, V3d: vexel.V3dArray}


def affine(cls):
    return cls((1, 2, 0, 0), (0, 1, 3, 0), (0.5, 0, 1, 0), (4, 5, 6, 1))


def expected_point(m, v):
    x, y, z = v
    col = [x * m[0][j] + y * m[1][j] + z * m[2][j] + m[3][j] for j in range(4)]
    return [c / col[3] for c in col[:3]]


def components(v):
    return [v.x, v.y, v.z]


def array_of(V, items):
    a = ARRAY[V](len(items))
    for i, item in enumerate(items):
        a[i] = V(*item)
    return a


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("V", VECS, ids=name_of)
def test_value_and_destination_forms(cls, V):
    m = affine(cls)
    src = V(1, 2, 3)
    r = m.multVecMatrix(src)
    assert type(r) is V
    assert components(r) == pytest.approx(expected_point(m, (1, 2, 3)))
    d = m.multDirMatrix(src)
    assert components(d) == pytest.approx([1 + 1.5, 2 + 2, 6 + 3])
    dst = V()
    assert m.multVecMatrix(src, dst) is None and dst == r
    assert m.multVecMatrix(src, src) is None and src == r
    assert V(1, 2, 3) * m == m.multVecMatrix(V(1, 2, 3))


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_translation_moves_points_not_directions(cls):
    m = cls().setTranslation((1, 2, 3))
    assert m.multDirMatrix(V3d(1, 1, 1)) == V3d(1, 1, 1)
    assert m.multVecMatrix(V3d(1, 1, 1)) == V3d(2, 3, 4)


def test_projective_matrix_and_zero_w():
    m = M44d()
    m[2][3], m[3][3] = 1, 0
    assert m.multVecMatrix(V3d(2, 4, 2)) == V3d(1, 2, 1)
    r = m.multVecMatrix(V3d(1, 1, 0))
    assert math.isinf(r.x) or math.isnan(r.x)


@pytest.mark.parametrize("M, V, x", [
    (M44d, V3f, 1.0),   # products and sums in double, then one rounding to float
    (M44f, V3d, 1.0),   # a float matrix on double vectors computes in double
    (M44f, V3f, 0.0),   # in float 1e8 + 1 rounds back to 1e8
])
@pytest.mark.parametrize("form", ["value", "array"])
def test_sums_held_in_the_wider_type_then_the_vector_type(M, V, x, form):
    m = M()
    m[1][0] = 1
    m[3][0] = -1e8
    src = V(1e8, 1, 0)
    if form == "value":
        got = m.multVecMatrix(src)
    else:
        got = m.multVecMatrix(array_of(V, [(1e8, 1, 0)]))[0]
    assert got.x == x
    if V is V3d:
        assert m.multDirMatrix(src).x == 1e8 + 1


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("V", VECS, ids=name_of)
@pytest.mark.parametrize("method", ["multVecMatrix", "multDirMatrix"])
def test_array_form_matches_single_vectors(cls, V, method):
    m = affine(cls)
    items = [(i, 0.5 * i, 3 - i) for i in range(7)]
    a = array_of(V, items)
    r = getattr(m, method)(a)
    assert type(r) is ARRAY[V] and len(r) == 7
    for i in range(7):
        assert r[i] == getattr(m, method)(V(*items[i]))


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_masked_strided_and_empty_sources(cls):
    m = affine(cls)
    items = [(i, 1, 2) for i in range(6)]
    a = array_of(V3f, items)
    masked = a[int_array([1, 0, 0, 1, 1, 0])]
    r = m.multVecMatrix(masked)
    assert len(r) == 3
    assert [r[i] for i in range(3)] == [m.multVecMatrix(V3f(*items[k])) for k in (0, 3, 4)]
    sliced = a[1::2]
    assert m.multVecMatrix(sliced)[1] == m.multVecMatrix(V3f(*items[3]))
    empty = m.multDirMatrix(vexel.V3dArray(0))
    assert type(empty) is vexel.V3dArray and len(empty) == 0


def test_destination_may_be_a_live_array_element():
    a = array_of(V3f, [(1, 1, 1), (2, 2, 2)])
    M44f().setTranslation((1, 0, 0)).multVecMatrix(V3f(5, 5, 5), a[1])
    assert a[1] == V3f(6, 5, 5)


@pytest.mark.parametrize("args", [
    ((1, 2, 3),), (V3f(), (1, 2, 3)), (V3i(1, 2, 3),), (V3f(), V3f(), V3f()),
])
def test_arguments_matching_no_overload(args):
    with pytest.raises(TypeError):
        M44f().multVecMatrix(*args)


def test_identity_returns_equal_copies():
    v = V3d(1, 2, 3)
    r = M44d().multVecMatrix(v)
    assert r == v and r is not v


# The vector operators with a matrix operand.

@pytest.mark.parametrize("V", [V3f, V3d, V3i], ids=name_of)
@pytest.mark.parametrize("M", M44, ids=name_of)
def test_vector_times_4x4_is_a_point_transform(V, M):
    m = M().setTranslation((1, 2, 3))
    m.scale(2)
    assert V(1, 1, 1) * m == V(*[int(c) if V is V3i else c for c in expected_point(m, (1, 1, 1))])
    v = V(1, 1, 1)
    alias = v
    v *= m
    assert v is alias and v == V(1, 1, 1) * m


@pytest.mark.parametrize("M", [M33f, M33d], ids=name_of)
def test_vector_times_3x3_is_the_linear_product(M):
    m = M(1, 2, 3, 4, 5, 6, 7, 8, 9)
    assert V3d(1, 1, 1) * m == V3d(12, 15, 18)
    assert V3i(1, 0, 0) * m == V3i(1, 2, 3)


def test_integer_vector_with_zero_w_raises_division_by_zero():
    m = M44f()
    m[3][3] = 0
    v = V3s(1, 2, 3)
    with pytest.raises(vexel.MathExc):
        v *= m
    assert v == V3s(1, 2, 3)


@pytest.mark.parametrize("M", M44, ids=name_of)
def test_vector_array_times_matrix(M):
    m = M().setTranslation((1, 2, 3))
    a = array_of(V3f, [(1, 1, 1), (0, 0, 0)])
    r = a * m
    assert type(r) is vexel.V3fArray
    assert [r[0], r[1]] == [V3f(2, 3, 4), V3f(1, 2, 3)]
    assert m.multVecMatrix(a)[0] == r[0]
