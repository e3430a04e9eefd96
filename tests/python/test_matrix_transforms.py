"""Transform builders of the matrix classes against their written-out
matrices, and the errors of their argument forms."""

import math

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import ALL, M33d, M33f, M44d, M44f, VEC, counting, elements, from_rows, name_of, near

M33 = [M33f, M33d]
M44 = [M44f, M44d]


@pytest.mark.parametrize("cls", M33, ids=name_of)
@pytest.mark.parametrize("call, rows", [
    (lambda m: m.setScale(2), [(2, 0, 0), (0, 2, 0), (0, 0, 1)]),
    (lambda m: m.setScale((2, 3)), [(2, 0, 0), (0, 3, 0), (0, 0, 1)]),
    (lambda m: m.setShear(4), [(1, 0, 0), (4, 1, 0), (0, 0, 1)]),
    (lambda m: m.setShear((4, 5)), [(1, 5, 0), (4, 1, 0), (0, 0, 1)]),
    (lambda m: m.makeIdentity() or m.shear((4, 5)), [(1, 5, 0), (4, 1, 0), (0, 0, 1)]),
    (lambda m: m.setTranslation((5, 6)), [(1, 0, 0), (0, 1, 0), (5, 6, 1)]),
    (lambda m: m.setTranslation([5, 6]), [(1, 0, 0), (0, 1, 0), (5, 6, 1)]),
    (lambda m: m.makeIdentity() or m.scale((2, 3)).translate((1, 1)), [(2, 0, 0), (0, 3, 0), (2, 3, 1)]),
    (lambda m: m.makeIdentity() or m.translate([1, 2]), [(1, 0, 0), (0, 1, 0), (1, 2, 1)]),
    (lambda m: m.setRotation(math.pi / 2), [(0, 1, 0), (-1, 0, 0), (0, 0, 1)]),
])
def test_3x3_builders(cls, call, rows):
    m = cls(7)
    r = call(m)
    assert r is m
    assert near(m, from_rows(cls, rows), 1e-6)


@pytest.mark.parametrize("cls", M33, ids=name_of)
def test_3x3_rotate_multiplies_on_the_right(cls):
    a = 0.3
    m = cls().setTranslation((5, 6)).rotate(a)
    c, s = math.cos(a), math.sin(a)
    assert near(m, from_rows(cls, [(c, s, 0), (-s, c, 0), (5 * c - 6 * s, 5 * s + 6 * c, 1)]), 1e-5)


@pytest.mark.parametrize("cls", M33, ids=name_of)
def test_3x3_scale_multiplies_on_the_left(cls):
    m = counting(cls)
    m.scale((2, 3))
    e = elements(counting(cls))
    assert elements(m) == [[x * 2 for x in e[0]], [x * 3 for x in e[1]], e[2]]


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("call, rows", [
    (lambda m: m.setScale(2), [(2, 0, 0, 0), (0, 2, 0, 0), (0, 0, 2, 0), (0, 0, 0, 1)]),
    (lambda m: m.setScale((2, 3, 4)), [(2, 0, 0, 0), (0, 3, 0, 0), (0, 0, 4, 0), (0, 0, 0, 1)]),
    (lambda m: m.setShear((1, 2, 3)), [(1, 0, 0, 0), (1, 1, 0, 0), (2, 3, 1, 0), (0, 0, 0, 1)]),
    (lambda m: m.setShear((1, 2, 3, 4, 5, 6)), [(1, 4, 5, 0), (1, 1, 6, 0), (2, 3, 1, 0), (0, 0, 0, 1)]),
    (lambda m: m.makeIdentity() or m.shear((1, 2, 3, 4, 5, 6)), [(1, 4, 5, 0), (1, 1, 6, 0), (2, 3, 1, 0), (0, 0, 0, 1)]),
    (lambda m: m.setTranslation((5, 6, 7)), [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (5, 6, 7, 1)]),
    (lambda m: m.setTranslation([5, 6, 7]), [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (5, 6, 7, 1)]),
    (lambda m: m.makeIdentity() or m.scale((2, 3, 4)).translate((1, 1, 1)), [(2, 0, 0, 0), (0, 3, 0, 0), (0, 0, 4, 0), (2, 3, 4, 1)]),
    (lambda m: m.rotationMatrix((1, 0, 0), [0, 1, 0]), [(0, 1, 0, 0), (-1, 0, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1)]),
    (lambda m: m.rotationMatrixWithUpDir((0, 0, 0), (1, 0, 0), (0, 1, 0)), [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1)]),
])
def test_4x4_builders(cls, call, rows):
    m = cls(7)
    r = call(m)
    assert r is m
    assert near(m, from_rows(cls, rows), 1e-6)


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_4x4_vector_and_shear_arguments(cls):
    V = VEC[cls]
    S = vexel.Shear6f if cls is M44f else vexel.Shear6d
    assert cls().setScale(V(2, 3, 4)) == cls().setScale((2, 3, 4))
    assert cls().setShear(V(1, 2, 3)) == cls().setShear((1, 2, 3))
    assert cls().setShear(S(1, 2, 3, 4, 5, 6)) == cls().setShear((1, 2, 3, 4, 5, 6))
    assert cls().shear(S(1, 2, 3)) == cls().shear(V(1, 2, 3))
    assert cls().setTranslation(V(1, 2, 3)) == cls().setTranslation(vexel.V3i(1, 2, 3))
    assert cls().translate(vexel.V3d(1, 2, 3)) == cls().setTranslation((1, 2, 3))
    m = cls().setTranslation((1, 2, 3))
    t = m.translation()
    t.x = 9
    assert type(t) is V and m.translation() == V(1, 2, 3)
    assert cls().setScale(True) == cls()


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_rotation_with_up_maps_from_onto_to(cls):
    V = VEC[cls]
    m = cls().rotationMatrixWithUpDir(V(1, 2, 3), (0, -1, 2), [1, 0, 0])
    got = m.multDirMatrix(V(1, 2, 3).normalized())
    assert got.equalWithAbsError(V(0, -1, 2).normalized(), 1e-5)
    assert abs(m.determinant() - 1) < 1e-5


@pytest.mark.parametrize("cls, call, exc, text", [
    (M33f, lambda m: m.scale((1, 2, 3)), vexel.LogicExc, "m.scale needs tuple of length 2"),
    (M33d, lambda m: m.setScale((1,)), vexel.LogicExc, "m.setScale needs tuple of length 2"),
    (M33f, lambda m: m.shear((1, 2, 3)), vexel.LogicExc, "m.shear needs tuple of length 2"),
    (M33f, lambda m: m.setShear((1, 2, 3)), vexel.LogicExc, "m.shear needs tuple of length 2"),
    (M33d, lambda m: m.translate((1, 2, 3)), vexel.LogicExc, "m.translate needs tuple of length 2"),
    (M33f, lambda m: m.translate("ab"), vexel.ArgExc, "m.translate expected V2 argument"),
    (M33f, lambda m: m.setTranslation((1, 2, 3)), vexel.ArgExc, "m.setTranslation expected V2 argument"),
    (M44f, lambda m: m.scale((1, 2)), vexel.LogicExc, "m.scale needs tuple of length 3"),
    (M44d, lambda m: m.setScale((1, 2)), vexel.LogicExc, "m.setScale needs tuple of length 3"),
    (M44f, lambda m: m.translate((1, 2)), vexel.LogicExc, "m.translate needs tuple of length 3"),
    (M44d, lambda m: m.setShear((1, 2, 3, 4)), vexel.LogicExc, "m.setShear needs tuple of length 3 or 6"),
    (M44f, lambda m: m.shear((1, 2, 3, 4, 5)), vexel.LogicExc, "m.shear needs tuple of length 3 or 6"),
    (M44f, lambda m: m.translate([1, 2]), vexel.ArgExc, "m.translate expected V3 argument"),
    (M44d, lambda m: m.setTranslation((1, 2)), vexel.ArgExc, "m.setTranslation expected V3 argument"),
    (M44f, lambda m: m.rotationMatrix("abc", (1, 0, 0)), vexel.ArgExc, "m.rotationMatrix expected V3 arguments"),
    (M44d, lambda m: m.rotationMatrix((1, 0, 0), None), vexel.ArgExc, "m.rotationMatrix expected V3 arguments"),
    (M44f, lambda m: m.rotationMatrixWithUpDir((1, 0, 0), (0, 1, 0), "up"), vexel.ArgExc,
     "m.rotationMatrix expected V3 arguments"),
    (M44d, lambda m: m.rotationMatrixWithUpDir("x", (0, 1, 0), (0, 1, 0)), vexel.ArgExc,
     "m.rotationMatrix expected V3 arguments"),
])
def test_errors_change_nothing(cls, call, exc, text):
    m = counting(cls)
    with raises_exactly(exc, text):
        call(m)
    assert m == counting(cls)


@pytest.mark.parametrize("cls, call", [
    (M33f, lambda m: m.scale([1, 2])),
    (M44f, lambda m: m.scale(vexel.V3d(1, 2, 3))),
    (M44d, lambda m: m.setValue(M44f())),
    (M44f, lambda m: m.shear(2)),
    (M44f, lambda m: m.shear((1, 2, 3, 4, "x", 6))),
    (M33d, lambda m: m.scale(("a", 1))),
])
def test_type_errors_change_nothing(cls, call):
    m = counting(cls)
    with pytest.raises(TypeError):
        call(m)
    assert m == counting(cls)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_set_value_returns_none(cls):
    m = cls()
    assert m.setValue(counting(cls)) is None and m == counting(cls)
