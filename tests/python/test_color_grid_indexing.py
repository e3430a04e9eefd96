"""Indexing, slicing, masks and assignment of the two-dimensional arrays."""

import copy

import pytest

import vexel
from conftest import needs_plain_allocator, raises_exactly
from grid_cases import GRIDS, cells, channels, elements, mask, numbered

Grid, Color = vexel.Color4cArray2D, vexel.Color4c
SLICE_ERROR = "Slice extraction produced invalid start, end, or length indices"


@pytest.mark.parametrize("grid_cls, color_cls, channel_cls", GRIDS)
def test_construction(grid_cls, color_cls, channel_cls):
    g = grid_cls(3, 2)
    assert len(g) == 6 and g.size() == (3, 2) and elements(g) == [(0, 0, 0, 0)] * 6
    c = color_cls(1, 2, 3, 4)
    assert elements(grid_cls(c, 3, 2)) == [(1, 2, 3, 4)] * 6


@pytest.mark.parametrize("cls", [vexel.IntArray2D, vexel.UnsignedCharArray2D, vexel.FloatArray2D])
def test_primitive_grids(cls):
    g = cls(7, 2, 3)
    assert g.size() == (2, 3) and cells(g) == [7] * 6
    g[0, 1] = 5
    assert g.item(0, 1) == 5 and cells(cls(2, 2)) == [0] * 4


@pytest.mark.parametrize("lengths", [(2**32, 2**32), (2**62, 4), (2**40, 2**40)])
def test_lengths_whose_product_overflows_raise_memory_error(lengths):
    with pytest.raises(MemoryError):
        Grid(*lengths)
    with pytest.raises(MemoryError):
        vexel.IntArray2D(*lengths)


@needs_plain_allocator
def test_impossible_allocation_raises_memory_error():
    with pytest.raises(MemoryError):
        Grid(2**31, 2**20)


@pytest.mark.parametrize("lengths", [(-1, 2), (2, -1), (2**64, 1)])
def test_negative_or_oversized_lengths_are_refused(lengths):
    with pytest.raises((OverflowError, TypeError)):
        Grid(*lengths)


def test_lengths_beyond_the_signed_range_are_negative():
    with raises_exactly(vexel.LogicExc, "Fixed array 2d lengths must be non-negative"):
        Grid(2**63, 0)


def test_empty_grid():
    g = Grid(0, 5)
    assert len(g) == 0 and g.size() == (0, 5)
    with raises_exactly(IndexError, "Index out of range"):
        g[0, 0]
    assert g[:, :].size() == (0, 5)
    assert g.r.size() == (0, 5) and (g == g).size() == (0, 5) and (g * 2).size() == (0, 5)


@pytest.mark.parametrize("index, text", [
    (1, "Slice syntax error"), (slice(None), "Slice syntax error"), ((1,), "Slice syntax error"),
    ([1, 2], "Slice syntax error"), ((1, 2, 3), "Slice syntax error"),
    ((1.0, 2), "Object is not a slice"), ((1, "a"), "Object is not a slice"),
    ((None, 1), "Object is not a slice"),
])
def test_index_type_errors(index, text):
    g = numbered(Grid, Color, 5, 4)
    with raises_exactly(TypeError, text):
        g[index]
    with raises_exactly(TypeError, text):
        g[index] = Color(1, 1, 1, 1)
    if text == "Slice syntax error" and index != (1, 2, 3):
        with raises_exactly(TypeError, text):
            g[index] = Grid(1, 1)
        with raises_exactly(TypeError, text):
            g[index] = vexel.C4cArray(1)
    assert elements(g) == elements(numbered(Grid, Color, 5, 4))


@pytest.mark.parametrize("index", [(5, 0), (0, 4), (-6, 0), (0, -5), (2**63, 0), (0, -2**70)])
def test_index_out_of_range(index):
    g = numbered(Grid, Color, 5, 4)
    with raises_exactly(IndexError, "Index out of range"):
        g[index]
    with raises_exactly(IndexError, "Index out of range"):
        g[index] = Color(1, 1, 1, 1)


def test_negative_computed_slice_end_is_a_logic_error():
    g = numbered(Grid, Color, 5, 4)
    with raises_exactly(vexel.LogicExc, SLICE_ERROR):
        g[::-1, :]
    with raises_exactly(vexel.LogicExc, SLICE_ERROR):
        g[:, ::-1] = Color(1, 1, 1, 1)
    with pytest.raises(ValueError):
        g[::0, :]


@pytest.mark.parametrize("index, picked", [
    ((slice(None, None, 2), slice(1, 3)), [(x, y) for y in (1, 2) for x in (0, 2, 4)]),
    ((slice(3, 0, -1), 0), [(3, 0), (2, 0), (1, 0)]),
    ((1, 2), [(1, 2)]),
    ((-1, -1), [(4, 3)]),
    ((slice(None), slice(None)), [(x, y) for y in range(4) for x in range(5)]),
    ((slice(10, 20), 1), []),
])
def test_region_reading(index, picked):
    g = numbered(Grid, Color, 5, 4)
    r = g[index]
    assert elements(r) == [(x, y, 10 * x + y, 1) for x, y in picked]
    if picked:
        r[0, 0] = (9, 9, 9, 9)
        assert channels(g.item(*picked[0])) != (9, 9, 9, 9)


def test_item_is_the_element_itself():
    g = numbered(Grid, Color, 3, 2)
    e = g.item(-1, -1)
    assert channels(e) == (2, 1, 21, 1)
    e.r = 77
    assert g.item(2, 1).r == 77
    for i, j in [(3, 0), (0, -3), (2**70, 0)]:
        with raises_exactly(IndexError, "Index out of range"):
            g.item(i, j)


def test_mask_reading_returns_a_full_size_copy():
    g = numbered(Grid, Color, 3, 2)
    r = g[mask(3, 2, [(1, 0), (2, 1)])]
    assert r.size() == (3, 2)
    assert elements(r) == [(0, 0, 0, 0), (1, 0, 10, 1), (0, 0, 0, 0),
                           (0, 0, 0, 0), (0, 0, 0, 0), (2, 1, 21, 1)]
    with raises_exactly(IndexError, "Dimensions of source do not match destination"):
        g[mask(2, 3, [])]


def test_region_assignment_from_a_grid():
    g = Grid(4, 4)
    g[1:3, 0:2] = numbered(Grid, Color, 2, 2)
    assert channels(g.item(2, 1)) == (1, 1, 11, 1) and channels(g.item(0, 0)) == (0, 0, 0, 0)
    g[1, 2, 3] = numbered(Grid, Color, 1, 1)
    assert channels(g.item(1, 2)) == (0, 0, 0, 1)


@pytest.mark.parametrize("value", [lambda: Grid(2, 3), lambda: vexel.C4cArray(5)])
def test_length_mismatch_fails_before_writing(value):
    g = numbered(Grid, Color, 4, 4)
    before = elements(g)
    with pytest.raises(IndexError) as info:
        g[0:2, 0:2] = value()
    assert str(info.value) in ("Dimensions of source do not match destination",
                               "Dimensions of source data do not match destination")
    assert elements(g) == before


def _flat(n):
    a = vexel.C4cArray(n)
    for k in range(n):
        a[k] = Color(k, 0, 0, 0)
    return a


def test_flat_assignment_fills_row_by_row():
    g = Grid(3, 3)
    g[0:2, 0:3] = _flat(6)
    assert [g.item(x, y).r for x, y in [(0, 0), (1, 0), (0, 1), (1, 1), (0, 2), (1, 2)]] == list(range(6))
    with raises_exactly(IndexError, "Dimensions of source data do not match destination"):
        g[0:2, 0:3] = _flat(5)


def test_flat_assignment_reads_a_masked_source_through_its_mask():
    from conftest import int_array
    source = _flat(6)[int_array([0, 1, 1, 1, 1, 0])]
    g = Grid(2, 2)
    g[:, :] = source
    assert [e[0] for e in elements(g)] == [1, 2, 3, 4]


def test_masked_flat_assignment_orders():
    m = mask(3, 2, [(2, 0), (0, 1)])
    full = Grid(3, 2)
    full[m] = _flat(6)
    assert [e[0] for e in elements(full)] == [0, 0, 2, 3, 0, 0]
    selected = Grid(3, 2)
    selected[m] = _flat(2)
    assert [e[0] for e in elements(selected)] == [0, 0, 0, 1, 0, 0]
    with raises_exactly(IndexError,
                        "Dimensions of source data do not match destination either masked or unmasked"):
        selected[m] = _flat(3)


def test_masked_assignment_of_a_grid_and_a_color():
    g = Grid(3, 2)
    m = mask(3, 2, [(1, 1)])
    g[m] = numbered(Grid, Color, 3, 2)
    assert elements(g)[4] == (1, 1, 11, 1) and elements(g)[0] == (0, 0, 0, 0)
    with raises_exactly(IndexError, "Dimensions of source data do not match destination"):
        g[m] = Grid(2, 3)
    g[m] = Color(5, 5, 5, 5)
    assert elements(g)[4] == (5, 5, 5, 5)
    with raises_exactly(IndexError, "Dimensions of source do not match destination"):
        g[mask(2, 2, [])] = Color(5, 5, 5, 5)


def test_ifelse():
    a = numbered(Grid, Color, 2, 2)
    b = Grid(Color(9, 9, 9, 9), 2, 2)
    choice = mask(2, 2, [(0, 0), (1, 1)])
    r = a.ifelse(choice, b)
    assert elements(r) == [(0, 0, 0, 1), (9, 9, 9, 9), (9, 9, 9, 9), (1, 1, 11, 1)]
    assert elements(a.ifelse(choice, Color(7, 7, 7, 7)))[1] == (7, 7, 7, 7)
    assert elements(b) == [(9, 9, 9, 9)] * 4
    with raises_exactly(IndexError, "Dimensions of source do not match destination"):
        a.ifelse(mask(1, 4, []), b)


@pytest.mark.parametrize("index, value, text, error", [
    ((0, 0), (1, 2, 3), "tuple of length 4 expected", vexel.LogicExc),
    ((0,), (1, 2, 3, 4), "tuple of length 4 expected", vexel.LogicExc),
    ((3, 0), (1, 2, 3, 4), "Index out of range", IndexError),
    ((0, -3), (1, 2, 3, 4), "Index out of range", IndexError),
])
def test_tuple_assignment_errors(index, value, text, error):
    g = Grid(3, 2)
    with raises_exactly(error, text):
        g[index] = value
    assert elements(g) == [(0, 0, 0, 0)] * 6


def test_tuple_assignment():
    g = Grid(3, 2)
    g[-1, -1] = (1, 2, 3, 4)
    assert channels(g.item(2, 1)) == (1, 2, 3, 4)
    with pytest.raises(TypeError):
        g[0, 0] = (1, 2, "x", 4)
    with pytest.raises(TypeError):
        g[0:1, 0] = (1, 2, 3, 4)
    assert channels(g.item(0, 0)) == (0, 0, 0, 0)


@pytest.mark.parametrize("make_copy", [copy.copy, copy.deepcopy, Grid])
def test_copies_share_the_storage(make_copy):
    g = Grid(2, 2)
    c = make_copy(g)
    c[0, 0] = (1, 2, 3, 4)
    g[1, 1] = (5, 6, 7, 8)
    assert elements(c) == elements(g)
