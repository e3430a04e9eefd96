"""The members of the vector arrays of every family that are not
vectorized: the generic array interface on vector elements, the component
views, item assignment from a tuple, min, max, reduce and the copies. The
vectors are written with four components and cut to each family's
dimension."""

import copy

import pytest

from conftest import raises_exactly
from vector_array_cases import (INF, NAN, VECTOR_ARRAY_KINDS, cut, int_array, kind_id, make, masked, requires_ieee,
                              same, tuples, values, vector)
import vexel

pytestmark = pytest.mark.parametrize("kind", VECTOR_ARRAY_KINDS, ids=kind_id)

ITEMS = [(1, 5, 0, 7), (2, 3, 9, 4)]


def cuts(kind, items):
    return [cut(kind, item) for item in items]


def views(kind, a):
    return [getattr(a, c) for c in kind.family.components]


# --- the generic array interface ---------------------------------------------

def test_constructors_fill_with_zero_or_the_given_vector_and_the_copy_shares(kind):
    n = kind.family.dimension
    assert tuples(kind.array(3)) == [(0,) * n] * 3
    assert tuples(kind.array(vector(kind, 1, 2, 3, 4), 2)) == [cut(kind, (1, 2, 3, 4))] * 2
    a = make(kind, ITEMS)
    shared = kind.array(a)
    shared[0] = (7,) * n
    assert tuples(a)[0] == (7,) * n


def test_elements_are_references_and_slices_are_copies(kind):
    a = make(kind, ITEMS)
    element = a[0]
    assert type(element) is kind.vector
    setattr(element, kind.family.components[0], 4)
    assert tuples(a)[0] == cut(kind, (4, 5, 0, 7))
    part = a[::-1]
    zero = (0,) * kind.family.dimension
    part[0] = zero
    assert tuples(part) == [zero, cut(kind, (4, 5, 0, 7))]
    assert tuples(a) == cuts(kind, [(4, 5, 0, 7), (2, 3, 9, 4)])


def test_masks_select_and_ifelse_chooses_whole_vectors(kind):
    n = kind.family.dimension
    a = make(kind, [(1,) * n, (2,) * n, (3,) * n])
    r = a[int_array([1, 0, 1])]
    r[-1] = (9,) * n
    assert tuples(a) == [(1,) * n, (2,) * n, (9,) * n]
    other = make(kind, [(5,) * n] * 3)
    assert tuples(a.ifelse(int_array([0, 1, 0]), other)) == [(5,) * n, (2,) * n, (5,) * n]
    assert tuples(a.ifelse(int_array([1, 0, 0]), kind.vector())) == [(1,) * n, (0,) * n, (0,) * n]


# --- component views -------------------------------------------------------------

def test_views_read_each_component_as_a_base_type_array(kind):
    a = make(kind, ITEMS)
    assert [type(view) for view in views(kind, a)] == [kind.base] * kind.family.dimension
    assert [values(view) for view in views(kind, a)] == [[1, 2], [5, 3], [0, 9], [7, 4]][: kind.family.dimension]


def test_views_write_through_and_keep_the_storage_alive(kind):
    a = make(kind, ITEMS)
    x = views(kind, a)[0]
    x[1] = 7
    assert tuples(a)[1] == cut(kind, (7, 3, 9, 4))
    a[0] = cut(kind, (-1, -2, -3, -4))
    assert x[0] == cut(kind, (-1,))[0]
    del a
    x[0] = 11
    assert values(x) == [11, 7]


@pytest.mark.parametrize("mask, selected", [
    ([0, 1, 0, 1, 1], [1, 3, 4]),
    ([1, 0, 0, 0, 1], [0, 4]),
    ([0, 0, 0, 0, 0], []),
])
def test_views_of_a_masked_reference_follow_its_selection(kind, mask, selected):
    r, source = masked(kind, [(p, 10 + p, 20 + p, 30 + p) for p in range(5)], mask)
    for c, component in enumerate(kind.family.components[1:], 1):
        view = getattr(r, component)
        assert len(view) == len(selected)
        assert values(view) == [10 * c + p for p in selected]
        for i in range(len(view)):
            view[i] = 99
        assert values(getattr(source, component)) == [99 if p in selected else 10 * c + p for p in range(5)]
    y = getattr(r, kind.family.components[1])
    # the view is itself masked: it cannot be masked again
    with raises_exactly(vexel.NoImplExc,
                        "Masking an already-masked FixedArray not supported yet (SQ27000)"):
        y[int_array([1] * len(y))]


def test_views_of_an_empty_array_are_empty_and_have_no_setter(kind):
    empty = kind.array(0)
    assert [len(view) for view in views(kind, empty)] == [0] * kind.family.dimension
    for component in kind.family.components:
        with pytest.raises(AttributeError):
            setattr(empty, component, kind.base(0))


# --- assignment from a tuple -------------------------------------------------------

def test_tuple_assignment_with_negative_and_oversized_indices(kind):
    a = make(kind, ITEMS)
    value = cut(kind, (1, 2, 3, 4))
    a[-1] = value
    assert tuples(a)[1] == value
    for index in (2, -3, 2 ** 80):
        with raises_exactly(IndexError, "Index out of range"):
            a[index] = value
    assert tuples(a) == [cut(kind, ITEMS[0]), value]


@pytest.mark.parametrize("index", [0, 5])
@pytest.mark.parametrize("count", ["n-1", "n+1", 0])
def test_tuple_length_is_checked_before_the_index(kind, index, count):
    n = kind.family.dimension
    count = {"n-1": n - 1, "n+1": n + 1}.get(count, count)
    a = make(kind, ITEMS)
    with raises_exactly(vexel.LogicExc, kind.family.array_tuple):
        a[index] = tuple(range(1, count + 1))


def test_tuple_that_does_not_convert_leaves_the_element(kind):
    a = make(kind, ITEMS)
    with pytest.raises(TypeError):
        a[0] = cut(kind, (1, "b", 3, 4))
    assert tuples(a) == cuts(kind, ITEMS)


def test_tuple_subclass_is_measured_by_its_own_len(kind):
    n = kind.family.dimension

    class ClaimsN(tuple):
        def __len__(self):
            return n

    a = make(kind, ITEMS)
    with pytest.raises(IndexError):
        a[0] = ClaimsN(range(1, n))
    assert tuples(a)[0] == cut(kind, ITEMS[0])


def test_tuple_assignment_on_a_masked_reference_writes_selected_elements(kind):
    zero = (0,) * kind.family.dimension
    r, source = masked(kind, [zero] * 4, [0, 1, 1, 0])
    r[0] = cut(kind, (1, 2, 3, 4))
    r[-1] = cut(kind, (4, 5, 6, 7))
    assert tuples(source) == [zero, cut(kind, (1, 2, 3, 4)), cut(kind, (4, 5, 6, 7)), zero]


# --- min, max, reduce ------------------------------------------------------------------

@pytest.mark.parametrize("items, low, high, total", [
    ([], (0, 0, 0, 0), (0, 0, 0, 0), (0, 0, 0, 0)),
    ([(2, -3, 4, -5)], (2, -3, 4, -5), (2, -3, 4, -5), (2, -3, 4, -5)),
    (ITEMS, (1, 3, 0, 4), (2, 5, 9, 7), (3, 8, 9, 11)),
    ([(1, 5, 3, 8), (4, 2, 6, 7)], (1, 2, 3, 7), (4, 5, 6, 8), (5, 7, 9, 15)),
    # NaN after the first element is passed over; as the first it stays
    ([(0, 1, 1, 1), (NAN, 1, 1, NAN), (3, 1, 1, 1)], (0, 1, 1, 1), (3, 1, 1, 1), (NAN, 3, 3, NAN)),
    ([(NAN, 1, 1, NAN), (-5, 1, 1, -5), (5, 1, 1, 5)], (NAN, 1, 1, NAN), (NAN, 1, 1, NAN), (NAN, 3, 3, NAN)),
    ([(INF, 0, 0, -INF), (-INF, 0, 0, INF)], (-INF, 0, 0, -INF), (INF, 0, 0, INF), (NAN, 0, 0, NAN)),
])
def test_min_max_and_reduce(kind, items, low, high, total):
    if any(isinstance(c, float) for item in items for c in item):
        requires_ieee(kind)
    a = make(kind, items)
    assert len(tuple(a.min())) == kind.family.dimension
    assert same(a.min(), cut(kind, low))
    assert same(a.max(), cut(kind, high))
    assert same(a.reduce(), cut(kind, total))
    assert type(a.min()) is kind.vector and type(a.reduce()) is kind.vector


def test_reductions_of_a_masked_reference_see_only_its_selection(kind):
    r, _ = masked(kind, [(-9, -9, -9, -9), (1, 5, 3, 8), (9, 9, 9, 9), (4, 2, 6, 7)], [0, 1, 0, 1])
    assert (tuple(r.min()), tuple(r.max()), tuple(r.reduce())) == \
        (cut(kind, (1, 2, 3, 7)), cut(kind, (4, 5, 6, 8)), cut(kind, (5, 7, 9, 15)))


def test_reduce_adds_in_index_order(kind):
    requires_ieee(kind)
    big = 2.0 ** 24 if kind.code == "f" else 2.0 ** 53
    # (big + 1) + 1 rounds back to big twice; 1 + 1 + big would not
    a = make(kind, [(big, 0, 0, 0), (1, 0, 0, 0), (1, 0, 0, 0)])
    assert tuple(a.reduce()) == cut(kind, (big, 0, 0, 0))


# --- copies ----------------------------------------------------------------------------

@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy])
def test_copies_share_the_elements(kind, copier):
    a = make(kind, ITEMS)
    n = kind.family.dimension
    b = copier(a)
    assert b is not a and type(b) is kind.array
    b[0] = (6,) * n
    a[1] = (8,) * n
    assert tuples(a) == tuples(b) == [(6,) * n, (8,) * n]


def test_copy_of_a_masked_reference_keeps_its_selection(kind):
    n = kind.family.dimension
    r, source = masked(kind, ITEMS + [(0, 0, 0, 0)], [0, 1, 1])
    b = copy.deepcopy(r)
    assert len(b) == 2
    b[0] = (4,) * n
    assert tuples(source)[1] == (4,) * n
    with pytest.raises(vexel.NoImplExc):
        b[int_array([1, 1])]


def test_bounds_is_the_box_of_the_elements(kind):
    a = make(kind, ITEMS)
    if not hasattr(kind.array, "bounds"):
        pytest.skip(f"{kind.family.name} arrays have no bounds")
    n = kind.family.dimension
    name = "Box%d%s" % (n, kind.code)
    if not hasattr(vexel, name):
        # No box class of this element type: refused, not a crash.
        with pytest.raises(TypeError):
            a.bounds()
        return
    bounds = a.bounds()
    assert type(bounds).__name__ == name
    items = [cut(kind, item) for item in ITEMS]
    assert tuple(bounds.min()) == tuple(min(p[k] for p in items) for k in range(n))
    assert tuple(bounds.max()) == tuple(max(p[k] for p in items) for k in range(n))
    assert make(kind, []).bounds().isEmpty()
