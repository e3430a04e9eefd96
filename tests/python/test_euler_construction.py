"""Construction of the Euler classes: which overload answers which call, and
what it makes."""

import copy
import math

import pytest

import vexel
from rotation_cases import FAMILIES, FAMILY_IDS, HALF_PI, close


def state(e):
    return (e.x, e.y, e.z, int(e.order()))


XYZ, ZYX = 257, 8193


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("make,expected", [
    (lambda f: f["euler"](), (0, 0, 0, XYZ)),
    (lambda f: f["euler"](0.0, 0.0, 0.0), (0, 0, 0, XYZ)),
    (lambda f: f["euler"](f["euler"].XYZ), (0, 0, 0, XYZ)),
    (lambda f: f["euler"](f["euler"].ZYX), (0, 0, 0, ZYX)),
    (lambda f: f["euler"](f["other"].ZYX), (0, 0, 0, ZYX)),
    (lambda f: f["euler"](ZYX), (0, 0, 0, ZYX)),
    (lambda f: f["euler"](f["vec"](1, 2, 3)), (1, 2, 3, XYZ)),
    (lambda f: f["euler"](f["vec"](1, 2, 3), f["euler"].ZYX), (1, 2, 3, ZYX)),
    (lambda f: f["euler"](f["vec"](1, 2, 3), 5), (1, 2, 3, 1)),
    (lambda f: f["euler"](1, 2, 3), (1, 2, 3, XYZ)),
    (lambda f: f["euler"](1, 2, 3, f["euler"].ZYX), (1, 2, 3, ZYX)),
    (lambda f: f["euler"](1, 2, 3, vexel.Eulerf.ZYX), (1, 2, 3, ZYX)),
    (lambda f: f["euler"](1, 2, 3, vexel.Eulerd.ZYX), (1, 2, 3, ZYX)),
    (lambda f: f["euler"](1, 2, 3, 12288), (1, 2, 3, 8192)),
    (lambda f: f["euler"](f["euler"](1, 2, 3, f["euler"].ZYX)), (1, 2, 3, ZYX)),
    (lambda f: f["euler"](f["other"](1, 2, 3, f["other"].ZYX)), (1, 2, 3, XYZ)),
    (lambda f: f["euler"](f["m33"]()), (0, 0, 0, XYZ)),
    (lambda f: f["euler"](f["m44"](), f["euler"].ZYX), (0, 0, 0, ZYX)),
    (lambda f: f["euler"](f["quat"]()), (0, 0, 0, XYZ)),
    (lambda f: f["euler"](f["quat"](), 4096), (0, 0, 0, 4096)),
], ids=lambda x: "" if callable(x) else None)
def test_construction(family, make, expected):
    e = make(family)
    assert type(e) is family["euler"] and state(e) == expected


def test_the_other_precision_converts_to_the_nearest_float():
    e = vexel.Eulerf(vexel.Eulerd(0.1, 0.2, 0.3, vexel.Eulerd.ZXZ))
    assert (e.x, e.y, e.z) == (vexel.V3f(0.1, 0.2, 0.3).x, vexel.V3f(0.1, 0.2, 0.3).y,
                               vexel.V3f(0.1, 0.2, 0.3).z) and e.order() == vexel.Eulerf.XYZ
    d = vexel.Eulerd(vexel.Eulerf(0.1, 0, 0))
    assert d.x == vexel.V3f(0.1, 0, 0).x


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("source", ["m33", "m44", "quat"])
@pytest.mark.parametrize("order", ["XYZ", "ZYX", "YXYr", "XZX"])
def test_rotations_are_extracted_in_the_given_order(family, source, order):
    cls = family["euler"]
    want = cls(0.3, 0.5, 1.1, getattr(cls, order))
    given = {"m33": want.toMatrix33(), "m44": want.toMatrix44(), "quat": want.toQuat()}[source]
    for e in (cls(given, getattr(cls, order)), cls(given, int(getattr(cls, order)))):
        assert e.order() == getattr(cls, order)
        assert close(matrix_of(e.toMatrix33()), matrix_of(want.toMatrix33()), 100 * family["eps"])
    plain = cls(given)
    assert plain.order() == cls.XYZ
    assert close(matrix_of(plain.toMatrix33()), matrix_of(want.toMatrix33()), 100 * family["eps"])


def matrix_of(m):
    return [m[i][j] for i in range(3) for j in range(3)]


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_xyz_matches_the_matrix_extraction(family):
    cls, vec = family["euler"], family["vec"]
    for m in (cls(0.4, 0.2, -0.7).toMatrix44(), cls(2.5, -1.2, 3.0, cls.YZX).toMatrix44() * 3):
        xyz, zyx = vec(), vec()
        m.extractEulerXYZ(xyz)
        m.extractEulerZYX(zyx)
        assert tuple(cls(m, cls.XYZ)) == tuple(xyz)
        assert close(tuple(cls(m, cls.ZYX).toXYZVector()), tuple(zyx), 10 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("args", [
    ("a",), (1, 2), (1, 2, 3, 4, 5), (None,), (1.5,), ([1, 2, 3],), ((1, 2, 3),), (1, 2, "c"),
    (2 ** 40,), (1, 2, 3, 2 ** 40),
])
def test_arguments_of_no_overload(family, args):
    with pytest.raises((TypeError, OverflowError)):
        family["euler"](*args)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_the_inherited_vector_members_act_on_the_angles(family):
    cls, vec = family["euler"], family["vec"]
    e = cls(1, 2, 3, cls.ZYX)
    assert isinstance(e, vec) and e[2] == 3 and len(e) == 3
    assert e.dot(vec(1, 1, 1)) == 6
    assert type(e + vec(1, 1, 1)) is vec
    assert e.normalize() is e and e.order() == cls.ZYX
    e.x = 0.5
    assert e.x == 0.5


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_copies_are_equal_and_independent(family):
    cls = family["euler"]
    e = cls(1, 2, 3, cls.YZXr)
    for c in (copy.copy(e), copy.deepcopy(e), e.__deepcopy__({})):
        assert type(c) is cls and c == e and c is not e
        c.x = 9
        c.setOrder(vexel.Eulerf.XYZ)
        assert e == cls(1, 2, 3, cls.YZXr)
    with pytest.raises(TypeError):
        e.__deepcopy__([])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_make_near(family):
    cls = family["euler"]
    target = cls(0.1, 0.2, 0.3)
    e = cls(0.1 + 4 * math.pi, 0.2 - 2 * math.pi, 0.3 + 6 * math.pi)
    before = matrix_of(e.toMatrix33())
    assert e.makeNear(target) is None
    assert close(tuple(e), tuple(target), 1000 * family["eps"])
    assert close(matrix_of(e.toMatrix33()), before, 1000 * family["eps"])
    flipped = cls(0.1 + math.pi, math.pi - 0.2, 0.3 + math.pi)
    flipped.makeNear(target)
    assert close(tuple(flipped), tuple(target), 1000 * family["eps"])
    for wild in (float("nan"), 1e30, float("inf")):
        odd = cls(wild, 0, 0)
        odd.makeNear(target)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_conversions_agree(family):
    cls = family["euler"]
    e = cls(0.3, HALF_PI, -0.2, cls.XZYr)
    q = e.toQuat()
    assert type(q) is family["quat"] and type(e.toMatrix33()) is family["m33"]
    assert type(e.toMatrix44()) is family["m44"]
    assert close(matrix_of(q.toMatrix33()), matrix_of(e.toMatrix33()), 10 * family["eps"])
    m44 = e.toMatrix44()
    assert [m44[3][j] for j in range(4)] == [0, 0, 0, 1] and [m44[j][3] for j in range(3)] == [0, 0, 0]
    back = cls(cls.XZYr)
    back.extract(e.toMatrix33())
    assert close(matrix_of(back.toMatrix33()), matrix_of(e.toMatrix33()), 10 * family["eps"])
    back.extract(q)
    assert close(matrix_of(back.toMatrix33()), matrix_of(e.toMatrix33()), 10 * family["eps"])
    back.extract(m44)
    assert back.order() == cls.XZYr
    assert close(matrix_of(back.toMatrix33()), matrix_of(e.toMatrix33()), 10 * family["eps"])
