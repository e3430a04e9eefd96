"""What only the Vec4 arrays have or show: the fourth view, no bounds and no
cross, an in-place operand read from the receiver itself, and the lengths
of large elements."""

import math

import pytest

import vexel
from vector_array_cases import VECTOR_ARRAY_KINDS, kind_id, make, tuples

KINDS = [kind for kind in VECTOR_ARRAY_KINDS if kind.family.name == "Vec4"]
pytestmark = pytest.mark.parametrize("kind", KINDS, ids=kind_id)


def test_w_view_steps_over_four_components(kind):
    a = make(kind, [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12)])
    w = a.w
    assert type(w) is kind.base
    assert [w[i] for i in range(3)] == [4, 8, 12]
    w[2] = -1
    assert tuples(a)[2] == (9, 10, 11, -1)
    with pytest.raises(AttributeError):
        a.w = kind.base(3)


def test_no_bounds_and_no_cross(kind):
    assert not hasattr(kind.array, "bounds")
    assert not hasattr(kind.array, "cross")


@pytest.mark.parametrize("op, expected", [
    (lambda a: a.__imul__(a.x), [(4, 6, 8, 10), (9, 12, 15, 18)]),
    (lambda a: a.__idiv__(a.x), [(1, 1.5, 2, 2.5), (1, 4 / 3, 5 / 3, 2)]),
    (lambda a: a.__itruediv__(a.y), [(2 / 3, 1, 4 / 3, 5 / 3), (3 / 4, 1, 5 / 4, 6 / 4)]),
])
def test_in_place_operand_taken_from_the_receiver_is_read_before_the_write(kind, op, expected):
    a = make(kind, [(2, 3, 4, 5), (3, 4, 5, 6)])
    r = op(a)
    assert r is a
    got = tuples(a)
    assert all(g == pytest.approx(e, rel=1e-6) for g, e in zip(got, expected))


def test_masked_in_place_product_with_its_own_view(kind):
    a = make(kind, [(2, 3, 4, 5), (3, 4, 5, 6), (4, 5, 6, 7)])
    mask = vexel.IntArray(3)
    mask[0] = mask[2] = 1
    r = a[mask]
    r *= r.w
    assert tuples(a) == [(10, 15, 20, 25), (3, 4, 5, 6), (28, 35, 42, 49)]


def test_length_of_large_elements(kind):
    a = make(kind, [(1e20, 0, 0, 0), (1e200, 1e200, 0, 0)] if kind.code == "d" else [(1e20, 0, 0, 0)])
    lengths = a.length()
    assert type(lengths) is kind.base
    if kind.code == "f":
        assert lengths[0] == math.inf
    else:
        assert lengths[0] == 1e20 and lengths[1] == math.inf
