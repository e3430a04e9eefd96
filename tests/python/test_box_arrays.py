"""Box arrays: default boxes, the min and max corner views, tuple
assignment and the copies that share storage."""

import copy

import pytest

import vexel
from box_cases import BOXES, box_id, v, make, corners


def mask(values):
    m = vexel.IntArray(len(values))
    for i, x in enumerate(values):
        m[i] = x
    return m


def filled(box, n):
    a = box.array(n)
    for i in range(n):
        a[i] = (v(box, i, i, i), v(box, 10 + i, 10 + i, 10 + i))
    return a


def view_class(box):
    cls = getattr(vexel, "V%d%sArray" % (box.dimension, box.letter), None)
    if cls is None:
        pytest.skip("no vector array class for the corners")
    return cls


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_default_boxes_are_empty(box):
    a = box.array(3)
    assert len(a) == 3 and box.array.__name__ == box.cls.__name__ + "Array"
    for i in range(3):
        assert corners(a[i]) == ((box.largest,) * box.dimension, (box.lowest,) * box.dimension)
        assert a[i].isEmpty() and a[i] == box.cls()


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_tuple_assignment(box):
    a = box.array(3)
    a[1] = (v(box, 5, 5, 5), v(box, 1, 1, 1))
    assert corners(a[1]) == ((5,) * box.dimension, (1,) * box.dimension)
    a[-1] = (v(box, 0, 0, 0), v(box, 2, 2, 2))
    assert corners(a[2]) == ((0,) * box.dimension, (2,) * box.dimension)


WRONG_TYPE = {"s": "i", "i": "f", "f": "d", "d": "f"}


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("index, item, error, text", [
    # The length first, then the conversion, then the index.
    (0, 1, vexel.LogicExc, "tuple of length 2 expected"),
    (0, 3, vexel.LogicExc, "tuple of length 2 expected"),
    (99, 1, vexel.LogicExc, "tuple of length 2 expected"),
    (0, "number", TypeError, None),
    (0, "other", TypeError, None),
    (99, "other", TypeError, None),
    (3, 2, IndexError, "Index out of range"),
    (-4, 2, IndexError, "Index out of range"),
])
def test_tuple_assignment_checks_come_before_the_write(box, index, item, error, text):
    a = filled(box, 3)
    before = [corners(a[i]) for i in range(3)]
    p = v(box, 1, 1, 1)
    other = getattr(vexel, "V%d%s" % (box.dimension, WRONG_TYPE[box.letter]))
    t = {1: (p,), 3: (p, p, p), 2: (p, p), "number": (p, 1), "other": (p, other(*(1,) * box.dimension))}[item]
    with pytest.raises(error) as caught:
        a[index] = t
    if text:
        assert str(caught.value) == text
    assert [corners(a[i]) for i in range(3)] == before


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_list_or_slice_with_a_tuple_matches_no_overload(box):
    a = filled(box, 3)
    p = v(box, 1, 1, 1)
    with pytest.raises(TypeError):
        a[0] = [p, p]
    with pytest.raises(TypeError):
        a[0:2] = (p, p)


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_corner_views(box):
    view_class(box)
    a = filled(box, 5)
    low, high = a.min, a.max
    assert type(low) is view_class(box) and type(high) is view_class(box)
    assert len(low) == len(high) == 5
    assert high[4] == a[4].max() and low[2] == v(box, 2, 2, 2)
    low[2] = v(box, -7, -7, -7)
    assert corners(a[2]) == ((-7,) * box.dimension, (12,) * box.dimension)
    a[3] = (v(box, 30, 30, 30), v(box, 40, 40, 40))
    assert low[3] == v(box, 30, 30, 30) and high[3] == v(box, 40, 40, 40)
    with pytest.raises(AttributeError):
        a.min = low


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_views_outlive_the_array(box):
    view_class(box)
    a = filled(box, 3)
    high = a.max
    element = a[1]
    del a
    assert high[1] == v(box, 11, 11, 11)
    high[1] = v(box, 50, 50, 50)
    assert element.max() == v(box, 50, 50, 50)


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_element_refers_into_the_array(box):
    a = filled(box, 2)
    e = a[0]
    e.setMin(v(box, -1, -1, -1))
    e.extendBy(v(box, 20, 20, 20))
    assert corners(a[0]) == ((-1,) * box.dimension, (20,) * box.dimension)


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_views_of_a_masked_reference_follow_the_selection(box):
    view_class(box)
    a = filled(box, 5)
    m = a[mask([0, 1, 0, 0, 1])]
    low, high = m.min, m.max
    assert len(low) == 2
    assert low[0] == v(box, 1, 1, 1) and low[1] == v(box, 4, 4, 4)
    assert high[1] == v(box, 14, 14, 14)
    high[1] = v(box, 99, 99, 99)
    assert a[4].max() == v(box, 99, 99, 99) and a[2].max() == v(box, 12, 12, 12)
    m[1] = (v(box, 7, 7, 7), v(box, 8, 8, 8))
    assert corners(a[4]) == ((7,) * box.dimension, (8,) * box.dimension)
    with pytest.raises(IndexError):
        m[2] = (v(box, 7, 7, 7), v(box, 8, 8, 8))


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("source", ["empty", "nothing selected"])
def test_empty_views(box, source):
    view_class(box)
    a = box.array(0) if source == "empty" else filled(box, 3)[mask([0, 0, 0])]
    assert len(a.min) == 0 and len(a.max) == 0


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy, "constructor"])
@pytest.mark.parametrize("masked", [False, True])
def test_copies_share_the_boxes(box, copier, masked):
    a = filled(box, 3)
    source = a[mask([1, 0, 1])] if masked else a
    b = box.array(source) if copier == "constructor" else copier(source)
    assert type(b) is box.array and len(b) == len(source)
    b[0] = (v(box, 3, 3, 3), v(box, 4, 4, 4))
    assert corners(a[0]) == ((3,) * box.dimension, (4,) * box.dimension)
    if masked:
        b[1] = (v(box, 5, 5, 5), v(box, 6, 6, 6))
        assert corners(a[2]) == ((5,) * box.dimension, (6,) * box.dimension)


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_slices_copy(box):
    view_class(box)
    a = filled(box, 4)
    s = a[1:3]
    s[0] = (v(box, 0, 0, 0), v(box, 0, 0, 0))
    assert corners(a[1]) == ((1,) * box.dimension, (11,) * box.dimension)
    assert s.min[1] == v(box, 2, 2, 2)


def test_array_class_docstring():
    assert vexel.Box3fArray.__doc__.startswith("Fixed length array of VERIV_NAMESPACE::Box")
