"""Quaternion arrays: the identity as default element, the component views,
the rotation members with their length checks, products, construction from
Euler angle arrays, comparisons and the sharing copies."""

import copy
import gc
import math

import pytest

import vexel
from conftest import raises_exactly, values
from rotation_cases import FAMILIES, FAMILY_IDS, HALF_PI, close, quat_values

NAN = float("nan")
DIMENSIONS = "Dimensions of source do not match destination"


def mask(*bits):
    m = vexel.IntArray(len(bits))
    for i, b in enumerate(bits):
        m[i] = b
    return m


def quats(family, rows):
    a = family["quat_array"](len(rows))
    for i, row in enumerate(rows):
        a[i] = family["quat"](*row)
    return a


def vecs(family, rows):
    a = family["vec_array"](len(rows))
    for i, row in enumerate(rows):
        a[i] = family["vec"](*row)
    return a


def scalars(family, items):
    a = family["scalar_array"](len(items))
    for i, x in enumerate(items):
        a[i] = x
    return a


ROWS = [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12)]


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_default_elements_and_class(family):
    cls = family["quat_array"]
    a = cls(2)
    assert [quat_values(q) for q in values(a)] == [(1, 0, 0, 0)] * 2
    assert values(a.angle()) == [0, 0] and [tuple(v) for v in values(a.axis())] == [(0, 0, 0)] * 2
    assert cls.__doc__ == "Fixed length array of VERIV_NAMESPACE::Quat"
    assert cls.__name__ == family["quat"].__name__ + "Array"


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("view,component", [("r", 0), ("x", 1), ("y", 2), ("z", 3)])
def test_component_views_share_the_storage(family, view, component):
    a = quats(family, ROWS)
    v = getattr(a, view)
    assert type(v) is family["scalar_array"] and values(v) == [row[component] for row in ROWS]
    v[0] = 20.0
    assert quat_values(a[0])[component] == 20.0
    v[1:3] = 0.0
    assert [quat_values(q)[component] for q in values(a)] == [20, 0, 0]
    with pytest.raises(AttributeError):
        setattr(a, view, v)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_views_outlive_their_array(family):
    z = family["quat_array"](3).z
    gc.collect()
    assert values(z) == [0, 0, 0]
    a = quats(family, ROWS)
    r = a.r
    del a
    gc.collect()
    r[2] = 4.0
    assert values(r) == [1, 5, 4]


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("view,component", [("r", 0), ("x", 1), ("y", 2), ("z", 3)])
def test_views_of_a_masked_array_follow_the_selection(family, view, component):
    a = quats(family, ROWS)
    m = a[mask(1, 0, 1)]
    v = getattr(m, view)
    assert values(v) == [ROWS[0][component], ROWS[2][component]]
    v[1] = -1.0
    assert quat_values(a[2])[component] == -1 and quat_values(a[1]) == ROWS[1]
    for empty in (a[mask(0, 0, 0)], family["quat_array"](0)):
        assert len(getattr(empty, view)) == 0


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_axis_angle_members(family):
    a = family["quat_array"](3)
    assert a.setAxisAngle(vecs(family, [(0, 0, 1)] * 3), scalars(family, [HALF_PI] * 3)) is None
    assert all(x == pytest.approx(HALF_PI, abs=family["eps"]) for x in values(a.angle()))
    assert all(close(tuple(v), (0, 0, 1), family["eps"]) for v in values(a.axis()))
    rotated = family["vec"](1, 0, 0) * a
    assert type(rotated) is family["vec_array"]
    assert all(close(tuple(v), (0, 1, 0), family["eps"]) for v in values(rotated))
    rotated = vecs(family, [(1, 0, 0), (0, 1, 0), (0, 0, 1)]) * a
    assert [tuple(round(c, 5) for c in v) for v in values(rotated)] == [(0, 1, 0), (-1, 0, 0), (0, 0, 1)]
    a.setAxisAngle(vecs(family, [(0, 0, 0)] * 3), scalars(family, [1.0] * 3))
    assert close(quat_values(a[0]), (math.cos(0.5), 0, 0, 0), family["eps"])
    assert type(a.angle()) is family["scalar_array"]


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_set_rotation(family):
    a = family["quat_array"](2)
    start, end = vecs(family, [(1, 0, 0), (0, 2, 0)]), vecs(family, [(0, 1, 0), (0, 0, 3)])
    assert a.setRotation(start, end) is None
    got = start * a
    assert close(tuple(got[0]), (0, 1, 0), family["eps"]) and close(tuple(got[1]), (0, 0, 2), family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("call", [
    lambda f, a: a.setAxisAngle(vecs(f, [(0, 0, 1)] * 2), scalars(f, [1, 1, 1])),
    lambda f, a: a.setAxisAngle(vecs(f, [(0, 0, 1)] * 3), scalars(f, [1, 1])),
    lambda f, a: a.setRotation(vecs(f, [(1, 0, 0)] * 3), vecs(f, [(0, 1, 0)] * 2)),
    lambda f, a: a.setRotation(vecs(f, [(1, 0, 0)] * 2), vecs(f, [(0, 1, 0)] * 3)),
    lambda f, a: a * f["quat_array"](2),
    lambda f, a: vecs(f, [(1, 0, 0)] * 4) * a,
    lambda f, a: a[mask(1, 1, 0)].setAxisAngle(vecs(f, [(0, 0, 1)] * 3), scalars(f, [1, 1, 1])),
])
def test_lengths_are_checked_before_any_write(family, call):
    a = quats(family, ROWS)
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        call(family, a)
    assert [quat_values(q) for q in values(a)] == ROWS


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_masked_receivers_change_the_selected_elements(family):
    a = quats(family, ROWS)
    picked = a[mask(0, 1, 1)]
    picked.setAxisAngle(vecs(family, [(0, 0, 1)] * 2), scalars(family, [0, math.pi]))
    assert quat_values(a[0]) == ROWS[0] and quat_values(a[1]) == (1, 0, 0, 0)
    assert close(quat_values(a[2]), (0, 0, 0, 1), family["eps"])
    picked.setRotation(vecs(family, [(1, 0, 0)] * 2), vecs(family, [(1, 0, 0)] * 2))
    assert quat_values(a[0]) == ROWS[0] and quat_values(a[2]) == (1, 0, 0, 0)
    assert len(picked.angle()) == 2 and len(picked * picked) == 2
    assert len(family["vec"](1, 0, 0) * picked) == 2


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_products(family):
    left = family["quat_array"](3)
    right = quats(family, ROWS)
    got = left * right
    assert type(got) is family["quat_array"] and [quat_values(q) for q in values(got)] == ROWS
    both = right * right
    assert [quat_values(q) for q in values(both)] == [quat_values(family["quat"](*r) * family["quat"](*r))
                                                      for r in ROWS]
    with pytest.raises(TypeError):
        right * family["quat"]()
    before = right
    right *= right
    assert right is not before and not hasattr(family["quat_array"], "__imul__")


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_empty_arrays(family):
    a = family["quat_array"](0)
    empty_vecs, empty_scalars = family["vec_array"](0), family["scalar_array"](0)
    assert len(a.angle()) == len(a.axis()) == len(a * a) == len(empty_vecs * a) == 0
    assert len(family["vec"](1, 0, 0) * a) == 0
    a.setAxisAngle(empty_vecs, empty_scalars)
    a.setRotation(empty_vecs, empty_vecs)
    assert len(a == family["quat"]()) == 0 and len(family["quat_array"](family["euler_array"](0))) == 0


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_construction_from_euler_arrays(family):
    E = family["euler"]
    eulers = family["euler_array"](3)
    eulers[1] = E(0.3, -0.2, 0.5, E.ZXZ)
    eulers[2] = E(0.3, -0.2, 0.5, E.YXZr)
    a = family["quat_array"](eulers)
    assert type(a) is family["quat_array"] and len(a) == 3
    assert quat_values(a[0]) == (1, 0, 0, 0)
    assert quat_values(a[1]) == quat_values(eulers[1].toQuat())
    assert quat_values(a[2]) == quat_values(eulers[2].toQuat())
    assert quat_values(a[1]) != quat_values(a[2])
    picked = family["quat_array"](eulers[mask(0, 0, 1)])
    assert len(picked) == 1 and quat_values(picked[0]) == quat_values(eulers[2].toQuat())


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_comparisons(family):
    Q = family["quat"]
    a = quats(family, [(1, 0, 0, 0), (1, -0.0, 0, 0), (NAN, 0, 0, 0)])
    eq = a == Q()
    assert type(eq) is vexel.IntArray and values(eq) == [1, 1, 0] and values(a != Q()) == [0, 0, 1]
    assert values(a == a) == [1, 1, 0] and values(a != a) == [0, 0, 1]
    assert values(a[mask(0, 1, 1)] == Q()) == [1, 0]
    for op in (lambda: a == family["quat_array"](2), lambda: a != family["quat_array"](4)):
        with raises_exactly(vexel.ArgExc, "Array dimensions passed into function do not match"):
            op()
    assert a.__eq__.__doc__.strip().split("\n\n") == ["__eq__(x) - self==x"] * 2
    assert a.__ne__.__doc__.strip().split("\n\n") == ["__ne__(x) - self!=x"] * 2


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_copies_share_the_storage(family):
    a = quats(family, ROWS)
    for c in (copy.copy(a), copy.deepcopy(a), a.__deepcopy__({})):
        assert type(c) is family["quat_array"] and c is not a
        c[0] = family["quat"](0, 0, 0, 1)
        assert quat_values(a[0]) == (0, 0, 0, 1)
        a[0] = family["quat"](*ROWS[0])
    m = a[mask(1, 0, 1)]
    c = copy.copy(m)
    assert len(c) == 2 and quat_values(c[1]) == ROWS[2]
    with pytest.raises(TypeError):
        a.__deepcopy__([])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_members_docstrings(family):
    cls = family["quat_array"]
    assert cls.setRotation.__doc__.strip() == "set rotation angles for each quat"
    assert cls.axis.__doc__.strip() == "get rotation axis for each quat"
    assert cls.angle.__doc__.strip() == "get rotation angle about the axis returned by axis() for each quat"
    assert cls.setAxisAngle.__doc__.strip() == "set the quaternion arrays from a given axis and angle"
    for name in ("r", "x", "y", "z"):
        assert vars(cls)[name].__doc__ is None
    for name in ("__mul__", "__rmul__", "__copy__", "__deepcopy__"):
        assert not getattr(cls, name).__doc__


@pytest.mark.parametrize("family,other", [(FAMILIES[0], FAMILIES[1]), (FAMILIES[1], FAMILIES[0])],
                         ids=FAMILY_IDS)
def test_operands_of_the_other_precision_are_refused(family, other):
    a = family["quat_array"](2)
    for call in (lambda: a * other["quat_array"](2), lambda: a.setRotation(other["vec_array"](2), other["vec_array"](2)),
                 lambda: family["quat_array"](other["euler_array"](2))):
        with pytest.raises(TypeError):
            call()
