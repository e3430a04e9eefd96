"""The box operations: extending, size and center, intersection, the major
axis and the queries."""

import pytest

from box_cases import BOXES, BOX3, INTEGER, FLOAT, box_id, v, make, corners


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_extend_by_point_box_and_empty_box(box):
    b = box.cls()
    b.extendBy(v(box, 1, 2, 3))
    assert corners(b) == ((1, 2, 3)[: box.dimension],) * 2
    b.extendBy(v(box, -1, 5, 0))
    assert corners(b) == ((-1, 2, 0)[: box.dimension], (1, 5, 3)[: box.dimension])
    b.extendBy(make(box, (-4, 0, 0), (0, 9, 1)))
    assert corners(b) == ((-4, 0, 0)[: box.dimension], (1, 9, 3)[: box.dimension])
    before = corners(b)
    b.extendBy(box.cls())
    assert corners(b) == before
    e = box.cls()
    e.extendBy(b)
    assert corners(e) == before


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_size_and_center(box):
    b = make(box, (1, -4, 2), (4, 4, 9))
    assert b.size() == v(box, 3, 8, 7)
    half = 0.5 if box.letter in "fd" else 0
    assert b.center() == v(box, 2.5 if half else 2, 0, 5.5 if half else 5)
    assert box.cls().size() == v(box, 0, 0, 0)
    assert box.cls().center() == v(box, 0, 0, 0)


@pytest.mark.parametrize("box", INTEGER, ids=box_id)
def test_integer_size_saturates_and_center_is_exact(box):
    b = box.cls()
    b.makeInfinite()
    assert b.size() == v(box, box.largest, box.largest, box.largest)
    assert b.center() == v(box, 0, 0, 0)
    assert b.majorAxis() == 0
    c = make(box, (box.largest - 2,) * 3, (box.largest,) * 3)
    assert c.center() == v(box, box.largest - 1, box.largest - 1, box.largest - 1)
    d = make(box, (box.lowest, 0, 0), (box.largest, 1, 1))
    assert d.size() == v(box, box.largest, 1, 1)
    # -0.5 truncates toward zero.
    assert d.center() == v(box, 0, 0, 0)


@pytest.mark.parametrize("box", FLOAT, ids=box_id)
def test_float_infinite_box(box):
    b = box.cls()
    b.makeInfinite()
    assert b.isInfinite() and not b.isEmpty() and b.hasVolume()
    assert b.center() == v(box, 0, 0, 0)
    assert tuple(b.size()) == (float("inf"),) * box.dimension


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("low, high, axis", [
    ((0, 0, 0), (1, 2, 2), 1),
    ((0, 0, 0), (1, 1, 1), 0),
    ((0, 0, 0), (3, 1, 3), 0),
    ((0, 0, 0), (1, 1, 5), 2),
])
def test_major_axis_ties_go_to_the_lower_axis(box, low, high, axis):
    b = make(box, low, high)
    expect = axis if axis < box.dimension else 0
    assert b.majorAxis() == expect
    assert box.cls().majorAxis() == 0


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("point, inside", [
    ((0, 0, 0), True), ((2, 2, 2), True), ((1, 2, 0), True), ((1, 1, 1), True),
    ((3, 1, 1), False), ((1, -1, 1), False),
])
def test_point_intersection_includes_the_boundary(box, point, inside):
    b = make(box, (0, 0, 0), (2, 2, 2))
    assert b.intersects(v(box, *point)) == inside
    assert not box.cls().intersects(v(box, *point))


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("low, high, touching", [
    ((2, 0, 0), (3, 1, 1), True),
    ((-1, -1, -1), (0, 0, 0), True),
    ((1, 1, 1), (5, 5, 5), True),
    ((3, 0, 0), (4, 1, 1), False),
])
def test_box_intersection_counts_touching_boxes(box, low, high, touching):
    b = make(box, (0, 0, 0), (2, 2, 2))
    assert b.intersects(make(box, low, high)) == touching
    assert not b.intersects(box.cls())


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_is_infinite_is_exact(box):
    b = box.cls()
    b.makeInfinite()
    assert b.isInfinite()
    low = list(b.min())
    low[0] = low[0] + (1 if box.letter in "si" else abs(low[0]) * 1e-7)
    b.setMin(v(box, *low))
    assert not b.isInfinite()
    b.makeEmpty()
    assert b.isEmpty() and not b.isInfinite()


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("low, high, volume", [
    ((0, 0, 0), (1, 1, 1), True),
    ((0, 0, 0), (1, 0, 1), False),
    ((0, 0, 0), (0, 0, 0), False),
    ((1, 1, 1), (0, 0, 0), False),
])
def test_has_volume(box, low, high, volume):
    assert make(box, low, high).hasVolume() == volume
