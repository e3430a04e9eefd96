"""Euler angle arrays: default elements, comparisons (angles only), and the
conversions from quaternion and matrix arrays."""

import pytest

import vexel
from conftest import raises_exactly, values
from rotation_cases import FAMILIES, FAMILY_IDS, HALF_PI, close, matrix_values

NAN = float("nan")


def mask(*bits):
    m = vexel.IntArray(len(bits))
    for i, b in enumerate(bits):
        m[i] = b
    return m


def filled(family, rows):
    a = family["euler_array"](len(rows))
    for i, row in enumerate(rows):
        a[i] = family["euler"](*row)
    return a


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_default_and_value_construction(family):
    cls, E = family["euler_array"], family["euler"]
    a = cls(3)
    assert [e == E() for e in values(a)] == [True] * 3 and a[1].order() == E.XYZ
    b = cls(E(1, 2, 3, E.ZYX), 4)
    assert all(e == E(1, 2, 3, E.ZYX) for e in values(b))
    assert cls.__doc__ == "Fixed length array of VERIV_NAMESPACE::Euler" and cls.__name__ == E.__name__ + "Array"


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_elements_keep_their_order_through_copies(family):
    cls, E = family["euler_array"], family["euler"]
    a = filled(family, [(1, 2, 3, E.ZYX), (4, 5, 6, E.YXYr), (7, 8, 9)])
    assert [e.order() for e in values(a[::-1])] == [E.XYZ, E.YXYr, E.ZYX]
    assert a.ifelse(mask(1, 0, 1), E(0, 0, 0, E.XZX))[1] == E(0, 0, 0, E.XZX)
    ref = a[1]
    ref.setOrder(vexel.Eulerf.ZXZ)
    ref.x = 40
    assert a[1] == E(40, 5, 6, E.ZXZ)
    del a
    assert ref == E(40, 5, 6, E.ZXZ)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("left,right,eq", [
    ([(1, 2, 3, 257)], [(1, 2, 3, 8193)], [1]),
    ([(1, 2, 3), (NAN, 0, 0)], [(1, 2, 4), (NAN, 0, 0)], [0, 0]),
    ([(0.0, 0, 0), (1, 1, 1)], [(-0.0, 0, 0), (1, 1, 1)], [1, 1]),
    ([], [], []),
])
def test_array_comparisons(family, left, right, eq):
    a, b = filled(family, left), filled(family, right)
    got_eq, got_ne = a == b, a != b
    assert type(got_eq) is vexel.IntArray
    assert values(got_eq) == eq and values(got_ne) == [1 - x for x in eq]


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_scalar_comparisons_and_masked_operands(family):
    E = family["euler"]
    a = filled(family, [(1, 2, 3), (4, 5, 6), (1, 2, 3, E.ZYX), (NAN, 0, 0)])
    assert values(a == E(1, 2, 3, E.XZY)) == [1, 0, 1, 0]
    assert values(a != E(1, 2, 3)) == [0, 1, 0, 1]
    assert values(a == a) == [1, 1, 1, 0]
    m = a[mask(0, 1, 1, 0)]
    got = m == E(4, 5, 6)
    assert values(got) == [1, 0] and len(got) == 2
    assert values(m == filled(family, [(4, 5, 6), (0, 0, 0)])) == [1, 0]
    empty = family["euler_array"](0)
    assert len(empty == E()) == 0 and len(a[mask(0, 0, 0, 0)] == E()) == 0


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_array_comparison_of_other_lengths(family):
    a, b = family["euler_array"](3), family["euler_array"](4)
    for op in (lambda: a == b, lambda: a != b, lambda: a[mask(1, 0, 1)] == b):
        with raises_exactly(vexel.ArgExc, "Array dimensions passed into function do not match"):
            op()


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_comparison_docstrings(family):
    cls = family["euler_array"]
    assert cls.__eq__.__doc__.strip().split("\n\n") == ["__eq__(x) - self==x"] * 2
    assert cls.__ne__.__doc__.strip().split("\n\n") == ["__ne__(x) - self!=x"] * 2
    assert "copy contents of other array into this one" in cls.__init__.__doc__


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("source", ["m33_array", "m44_array", "quat_array"])
def test_conversions_of_default_sources(family, source):
    E = family["euler"]
    for n in (0, 3):
        a = family["euler_array"](family[source](n))
        assert type(a) is family["euler_array"] and len(a) == n
        assert all(e == E() and e.order() == E.XYZ for e in values(a))


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_conversions_read_the_selected_elements(family):
    E = family["euler"]
    rotations = [E(0.1, 0.2, 0.3), E(HALF_PI / 2, 0, 0), E(0, 0.4, -0.6, E.ZYX), E(0.5, -0.5, 0.25)]
    sources = {
        "m33_array": family["m33_array"](4), "m44_array": family["m44_array"](4),
        "quat_array": family["quat_array"](4),
    }
    for i, e in enumerate(rotations):
        sources["m33_array"][i] = e.toMatrix33()
        sources["m44_array"][i] = e.toMatrix44()
        sources["quat_array"][i] = e.toQuat()
    for name, source in sources.items():
        picked = source[mask(0, 1, 0, 1)]
        a = family["euler_array"](picked)
        assert len(a) == 2, name
        for got, want in zip(values(a), (rotations[1], rotations[3])):
            assert got.order() == E.XYZ
            assert close(matrix_values(got.toMatrix33()), matrix_values(want.toMatrix33()),
                         10 * family["eps"]), name
        a[0] = E()
        assert len(family["euler_array"](source[mask(0, 0, 0, 0)])) == 0


@pytest.mark.parametrize("family,other", [(FAMILIES[0], FAMILIES[1]), (FAMILIES[1], FAMILIES[0])],
                         ids=FAMILY_IDS)
def test_conversions_take_only_their_own_precision(family, other):
    for source in ("m33_array", "m44_array", "quat_array"):
        with pytest.raises(TypeError):
            family["euler_array"](other[source](2))
    with pytest.raises(TypeError):
        family["euler_array"]([family["euler"]()])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_copy_shares_the_storage(family):
    a = family["euler_array"](2)
    b = family["euler_array"](a)
    b[0] = family["euler"](1, 2, 3)
    assert a[0] == family["euler"](1, 2, 3)
