"""extendBy and intersects over whole point arrays: plain, masked and
strided arrays, NaN and infinite coordinates, and the flags at the faces."""

import math

import pytest

import vexel
from box_cases import BOXES, BOX3, FLOAT, box_id, v, make, corners, points, flags

NAN = float("nan")
INF = float("inf")

WITH_ARRAYS = [b for b in BOXES if b.points is not None]
BOX3_WITH_ARRAYS = [b for b in WITH_ARRAYS if b.dimension == 3]
FLOAT_WITH_ARRAYS = [b for b in WITH_ARRAYS if b.letter in "fd"]

ITEMS = [(1, 5, -2), (-3, 2, 0), (4, -1, 7), (0, 0, 0)]


def mask(values):
    m = vexel.IntArray(len(values))
    for i, x in enumerate(values):
        m[i] = x
    return m


def tight(box, items):
    d = box.dimension
    return (tuple(min(p[k] for p in items) for k in range(d)), tuple(max(p[k] for p in items) for k in range(d)))


@pytest.mark.parametrize("box", WITH_ARRAYS, ids=box_id)
@pytest.mark.parametrize("layout", ["plain", "masked", "strided", "empty", "single"])
def test_extend_by_array(box, layout):
    a = points(box, ITEMS)
    selected = ITEMS
    if layout == "masked":
        a = a[mask([1, 0, 1, 0])]
        selected = [ITEMS[0], ITEMS[2]]
    elif layout == "strided":
        # A component view of a box array's corners has stride 2.
        boxes = box.array(len(ITEMS))
        for i, item in enumerate(ITEMS):
            boxes[i] = (v(box, *item), v(box, 9, 9, 9))
        a = boxes.min
    elif layout == "empty":
        a, selected = box.points(0), []
    elif layout == "single":
        a, selected = points(box, ITEMS[:1]), ITEMS[:1]
    b = box.cls()
    b.extendBy(a)
    if selected:
        assert corners(b) == tuple(tuple(c) for c in tight(box, [p[: box.dimension] for p in selected]))
    else:
        assert corners(b) == corners(box.cls())
    before = corners(b)
    b.extendBy(a)
    assert corners(b) == before


@pytest.mark.parametrize("box", WITH_ARRAYS, ids=box_id)
def test_extend_by_array_keeps_what_the_box_held(box):
    b = make(box, (-10, -10, -10), (0, 0, 0))
    b.extendBy(points(box, ITEMS))
    assert corners(b) == ((-10,) * box.dimension, (4, 5, 7)[: box.dimension])


@pytest.mark.parametrize("box", FLOAT_WITH_ARRAYS, ids=box_id)
@pytest.mark.parametrize("axis", [0, 1, 2])
def test_nan_coordinate_changes_only_its_axis(box, axis):
    if axis >= box.dimension:
        pytest.skip(f"a {box.dimension}-D box has no axis {axis}")
    p = [1.0, 2.0, 3.0]
    p[axis] = NAN
    b = box.cls()
    b.extendBy(points(box, [p, (0, 0, 0)]))
    low, high = corners(b)
    for k in range(box.dimension):
        expect = (0, 0) if k == axis else (0, p[k])
        assert (low[k], high[k]) == expect


@pytest.mark.parametrize("box", FLOAT_WITH_ARRAYS, ids=box_id)
def test_infinities_extend_an_infinite_box(box):
    b = box.cls()
    b.makeInfinite()
    b.extendBy(points(box, [(1, 2, 3), (-5, 7, 0)]))
    assert b.isInfinite()
    b.extendBy(points(box, [(INF, -INF, 0)]))
    low, high = corners(b)
    assert high[0] == INF and low[1] == -INF
    assert not b.isInfinite()


@pytest.mark.parametrize("box", BOX3_WITH_ARRAYS, ids=box_id)
def test_intersects_flags(box):
    b = make(box, (0, 0, 0), (2, 2, 2))
    items = [(0, 0, 0), (2, 2, 2), (1, 2, 1), (2, 0, 1), (3, 1, 1), (1, -1, 1), (1, 1, 3), (1, 1, 1)]
    result = b.intersects(points(box, items))
    assert type(result) is vexel.IntArray
    assert flags(result) == [1, 1, 1, 1, 0, 0, 0, 1]
    assert flags(b.intersects(points(box, items)[mask([0, 0, 0, 0, 1, 0, 1, 1])])) == [0, 0, 1]
    assert flags(b.intersects(box.points(0))) == []
    assert flags(box.cls().intersects(points(box, items))) == [0] * len(items)
    inf = box.cls()
    inf.makeInfinite()
    assert flags(inf.intersects(points(box, items))) == [1] * len(items)


@pytest.mark.parametrize("box", [b for b in BOX3_WITH_ARRAYS if b.letter in "fd"], ids=box_id)
def test_intersects_with_nan_and_infinite_coordinates(box):
    empty = box.cls()
    assert flags(empty.intersects(points(box, [(NAN, NAN, NAN), (NAN, 0, NAN), (0, 0, 0)]))) == [1, 0, 0]
    inf = box.cls()
    inf.makeInfinite()
    assert flags(inf.intersects(points(box, [(INF, 0, 0), (0, -INF, 0), (NAN, 0, 0)]))) == [0, 0, 1]


@pytest.mark.parametrize("box", [b for b in WITH_ARRAYS if b.dimension == 2], ids=box_id)
def test_box2_has_no_array_intersects(box):
    with pytest.raises(TypeError):
        box.cls().intersects(points(box, ITEMS))


@pytest.mark.parametrize("box", WITH_ARRAYS, ids=box_id)
def test_point_array_of_another_type_is_refused(box):
    other = vexel.V3dArray(2) if box.points is not vexel.V3dArray else vexel.V3fArray(2)
    with pytest.raises(TypeError):
        box.cls().extendBy(other)


@pytest.mark.parametrize("box", WITH_ARRAYS, ids=box_id)
def test_array_bounds_is_a_box_of_the_matching_class(box):
    a = points(box, ITEMS)
    bounds = a.bounds()
    assert type(bounds) is box.cls
    assert corners(bounds) == tight(box, [p[: box.dimension] for p in ITEMS])
    assert box.points(0).bounds() == box.cls()
    assert a[mask([0, 1, 0, 1])].bounds() == points(box, [ITEMS[1], ITEMS[3]]).bounds()
