"""The V3fArray and V3dArray members that are not vectorized: the generic
array interface on vector elements, the component views, item assignment
from a tuple, min, max, reduce and the copies."""

import copy
import math

import pytest

from conftest import raises_exactly
from vec3_array_cases import (INF, KINDS, NAN, TUPLE_OF_3, int_array, kind_id, make, masked,
                              same, tuples, values)
import vexel

pytestmark = pytest.mark.parametrize("kind", KINDS, ids=kind_id)

ITEMS = [(1, 5, 0), (2, 3, 9)]


# --- the generic array interface ---------------------------------------------

def test_constructors_fill_with_zero_or_the_given_vector_and_the_copy_shares(kind):
    assert tuples(kind.array(3)) == [(0, 0, 0)] * 3
    assert tuples(kind.array(kind.vector(1, 2, 3), 2)) == [(1, 2, 3)] * 2
    a = make(kind, ITEMS)
    shared = kind.array(a)
    shared[0] = (7, 7, 7)
    assert tuples(a)[0] == (7, 7, 7)


def test_elements_are_references_and_slices_are_copies(kind):
    a = make(kind, ITEMS)
    element = a[0]
    assert type(element) is kind.vector
    element.x = 4
    assert tuples(a)[0] == (4, 5, 0)
    part = a[::-1]
    part[0] = (0, 0, 0)
    assert tuples(part) == [(0, 0, 0), (4, 5, 0)]
    assert tuples(a) == [(4, 5, 0), (2, 3, 9)]


def test_masks_select_and_ifelse_chooses_whole_vectors(kind):
    a = make(kind, [(1, 1, 1), (2, 2, 2), (3, 3, 3)])
    r = a[int_array([1, 0, 1])]
    r[-1] = (9, 9, 9)
    assert tuples(a) == [(1, 1, 1), (2, 2, 2), (9, 9, 9)]
    other = make(kind, [(5, 5, 5)] * 3)
    assert tuples(a.ifelse(int_array([0, 1, 0]), other)) == [(5, 5, 5), (2, 2, 2), (5, 5, 5)]
    assert tuples(a.ifelse(int_array([1, 0, 0]), kind.vector(0, 0, 0))) == \
        [(1, 1, 1), (0, 0, 0), (0, 0, 0)]


# --- component views -------------------------------------------------------------

def test_views_read_each_component_as_a_base_type_array(kind):
    a = make(kind, ITEMS)
    assert [type(view) for view in (a.x, a.y, a.z)] == [kind.base] * 3
    assert (values(a.x), values(a.y), values(a.z)) == ([1, 2], [5, 3], [0, 9])


def test_views_write_through_and_keep_the_storage_alive(kind):
    a = make(kind, ITEMS)
    x = a.x
    x[1] = 7
    assert tuples(a)[1] == (7, 3, 9)
    a[0] = (-1, -2, -3)
    assert x[0] == -1
    del a
    x[0] = 11
    assert values(x) == [11, 7]


@pytest.mark.parametrize("mask, selected", [
    ([0, 1, 0, 1, 1], [1, 3, 4]),
    ([1, 0, 0, 0, 1], [0, 4]),
    ([0, 0, 0, 0, 0], []),
])
def test_views_of_a_masked_reference_follow_its_selection(kind, mask, selected):
    r, source = masked(kind, [(p, 10 + p, 20 + p) for p in range(5)], mask)
    y = r.y
    assert len(y) == len(selected)
    assert values(y) == [10 + p for p in selected]
    for i in range(len(y)):
        y[i] = -1
    assert values(source.y) == [-1 if p in selected else 10 + p for p in range(5)]
    # the view is itself masked: it cannot be masked again
    with raises_exactly(vexel.NoImplExc,
                        "Masking an already-masked FixedArray not supported yet (SQ27000)"):
        y[int_array([1] * len(y))]


def test_views_of_an_empty_array_are_empty_and_have_no_setter(kind):
    empty = kind.array(0)
    assert [len(empty.x), len(empty.y), len(empty.z)] == [0, 0, 0]
    with pytest.raises(AttributeError):
        empty.x = kind.base(0)


# --- assignment from a tuple -------------------------------------------------------

def test_tuple_assignment_with_negative_and_oversized_indices(kind):
    a = make(kind, ITEMS)
    a[-1] = (1, 2, 3)
    assert tuples(a)[1] == (1, 2, 3)
    for index in (2, -3, 2 ** 80):
        with raises_exactly(IndexError, "Index out of range"):
            a[index] = (1, 2, 3)
    assert tuples(a) == [(1, 5, 0), (1, 2, 3)]


@pytest.mark.parametrize("index", [0, 5])
@pytest.mark.parametrize("value", [(1, 2), (1, 2, 3, 4), ()])
def test_tuple_length_is_checked_before_the_index(kind, index, value):
    a = make(kind, ITEMS)
    with raises_exactly(vexel.LogicExc, TUPLE_OF_3):
        a[index] = value


def test_tuple_that_does_not_convert_leaves_the_element(kind):
    a = make(kind, ITEMS)
    with pytest.raises(TypeError):
        a[0] = (1, "b", 3)
    assert tuples(a) == [(1, 5, 0), (2, 3, 9)]


def test_tuple_subclass_is_measured_by_its_own_len(kind):
    class Claims3(tuple):
        def __len__(self):
            return 3

    a = make(kind, ITEMS)
    with pytest.raises(IndexError):
        a[0] = Claims3((1, 2))
    assert tuples(a)[0] == (1, 5, 0)


def test_tuple_assignment_on_a_masked_reference_writes_selected_elements(kind):
    r, source = masked(kind, [(0, 0, 0)] * 4, [0, 1, 1, 0])
    r[0] = (1, 2, 3)
    r[-1] = (4, 5, 6)
    assert tuples(source) == [(0, 0, 0), (1, 2, 3), (4, 5, 6), (0, 0, 0)]


# --- min, max, reduce ------------------------------------------------------------------

@pytest.mark.parametrize("items, low, high, total", [
    ([], (0, 0, 0), (0, 0, 0), (0, 0, 0)),
    ([(2, -3, 4)], (2, -3, 4), (2, -3, 4), (2, -3, 4)),
    (ITEMS, (1, 3, 0), (2, 5, 9), (3, 8, 9)),
    ([(1, 5, 3), (4, 2, 6)], (1, 2, 3), (4, 5, 6), (5, 7, 9)),
    # NaN after the first element is passed over; as the first it stays
    ([(0, 1, 1), (NAN, 1, 1), (3, 1, 1)], (0, 1, 1), (3, 1, 1), (NAN, 3, 3)),
    ([(NAN, 1, 1), (-5, 1, 1), (5, 1, 1)], (NAN, 1, 1), (NAN, 1, 1), (NAN, 3, 3)),
    ([(INF, 0, 0), (-INF, 0, 0)], (-INF, 0, 0), (INF, 0, 0), (NAN, 0, 0)),
])
def test_min_max_and_reduce(kind, items, low, high, total):
    a = make(kind, items)
    assert same(a.min(), low)
    assert same(a.max(), high)
    assert same(a.reduce(), total)
    assert type(a.min()) is kind.vector and type(a.reduce()) is kind.vector


def test_reductions_of_a_masked_reference_see_only_its_selection(kind):
    r, _ = masked(kind, [(-9, -9, -9), (1, 5, 3), (9, 9, 9), (4, 2, 6)], [0, 1, 0, 1])
    assert (tuple(r.min()), tuple(r.max()), tuple(r.reduce())) == ((1, 2, 3), (4, 5, 6), (5, 7, 9))


def test_reduce_adds_in_index_order(kind):
    big = 2.0 ** 24 if kind.code == "f" else 2.0 ** 53
    # (big + 1) + 1 rounds back to big twice; 1 + 1 + big would not
    a = make(kind, [(big, 0, 0), (1, 0, 0), (1, 0, 0)])
    assert tuple(a.reduce()) == (big, 0, 0)


# --- copies ----------------------------------------------------------------------------

@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy])
def test_copies_share_the_elements(kind, copier):
    a = make(kind, ITEMS)
    b = copier(a)
    assert b is not a and type(b) is kind.array
    b[0] = (6, 6, 6)
    a[1] = (8, 8, 8)
    assert tuples(a) == tuples(b) == [(6, 6, 6), (8, 8, 8)]


def test_copy_of_a_masked_reference_keeps_its_selection(kind):
    r, source = masked(kind, ITEMS + [(0, 0, 0)], [0, 1, 1])
    b = copy.deepcopy(r)
    assert len(b) == 2
    b[0] = (4, 4, 4)
    assert tuples(source)[1] == (4, 4, 4)
    with pytest.raises(vexel.NoImplExc):
        b[int_array([1, 1])]


def test_bounds_without_a_box_class_raises_instead_of_crashing(kind):
    a = make(kind, ITEMS)
    if hasattr(vexel, "Box3f"):
        pytest.skip("the box classes are registered")
    with pytest.raises(TypeError):
        a.bounds()
