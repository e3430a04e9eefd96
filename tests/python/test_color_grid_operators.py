"""Element-wise operators of the color grids: byte channels modulo 256 with
checked division, float IEEE, channel grids and views as operands, lengths
tested before anything is written, receivers handed back."""

import math

import pytest

import vexel
from conftest import raises_exactly
from grid_cases import GRIDS, cells, channels, elements, numbered

Grid, Color = vexel.Color4cArray2D, vexel.Color4c
FGrid, FColor = vexel.Color4fArray2D, vexel.Color4f
DIVISION_BY_ZERO = "Division by zero"
MISMATCH = "Dimensions of source do not match destination"


def _grid(value, nx=2, ny=2, cls=Grid, color=Color):
    return cls(color(*value), nx, ny)


def _channel_grid(values, nx=2, ny=2, cls=vexel.UnsignedCharArray2D):
    g = cls(nx, ny)
    for k, v in enumerate(values):
        g[k % nx, k // nx] = v
    return g


@pytest.mark.parametrize("expression, expected", [
    (lambda: _grid((200, 1, 2, 3)) + _grid((100, 1, 1, 1)), (44, 2, 3, 4)),
    (lambda: _grid((200, 1, 2, 3)) + Color(100, 0, 0, 0), (44, 1, 2, 3)),
    (lambda: Color(100, 0, 0, 0) + _grid((200, 1, 2, 3)), (44, 1, 2, 3)),
    (lambda: -_grid((1, 0, 2, 255)), (255, 0, 254, 1)),
    (lambda: _grid((7, 8, 9, 10)) / 2, (3, 4, 4, 5)),
    (lambda: _grid((20, 1, 2, 3)) * 13, (4, 13, 26, 39)),
    (lambda: 13 * _grid((20, 1, 2, 3)), (4, 13, 26, 39)),
    (lambda: Color(10, 10, 10, 10) - _grid((1, 2, 3, 11)), (9, 8, 7, 255)),
    (lambda: _grid((1, 2, 3, 11)) - Color(10, 10, 10, 10), (247, 248, 249, 1)),
    (lambda: _grid((1, 2, 3, 4)) - _grid((2, 2, 2, 2)), (255, 0, 1, 2)),
    (lambda: _grid((2, 3, 4, 5)) * _grid((128, 2, 2, 2)), (0, 6, 8, 10)),
    (lambda: _grid((2, 3, 4, 5)) * Color(1, 2, 3, 4), (2, 6, 12, 20)),
    (lambda: _grid((9, 9, 9, 9)) / _grid((2, 3, 4, 9)), (4, 3, 2, 1)),
    (lambda: _grid((9, 9, 9, 9)) / Color(2, 3, 4, 9), (4, 3, 2, 1)),
    (lambda: _grid((9, 8, 7, 6)) * _channel_grid([2, 2, 2, 2]), (18, 16, 14, 12)),
    (lambda: _channel_grid([2, 2, 2, 2]) * _grid((9, 8, 7, 6)), (18, 16, 14, 12)),
    (lambda: _grid((9, 8, 7, 6)) / _channel_grid([2, 2, 2, 2]), (4, 4, 3, 3)),
    (lambda: _grid((1, 2, 3, 4), cls=FGrid, color=FColor) / 4, (0.25, 0.5, 0.75, 1.0)),
    (lambda: _grid((1, 2, 3, 4), cls=FGrid, color=FColor) * 0.5, (0.5, 1.0, 1.5, 2.0)),
])
def test_element_wise_results(expression, expected):
    assert set(elements(expression())) == {expected}


@pytest.mark.parametrize("statement, expected", [
    ("g += o", (3, 3, 3, 3)), ("g += c", (4, 4, 4, 4)), ("g -= o", (1, 1, 1, 1)), ("g -= c", (0, 0, 0, 0)),
    ("g *= o", (2, 2, 2, 2)), ("g *= c", (4, 4, 4, 4)), ("g *= 3", (6, 6, 6, 6)), ("g *= v", (4, 4, 4, 4)),
    ("g /= o", (2, 2, 2, 2)), ("g /= c", (1, 1, 1, 1)), ("g /= 2", (1, 1, 1, 1)), ("g /= v", (1, 1, 1, 1)),
])
def test_in_place_forms_keep_the_receiver(statement, expected):
    g = _grid((2, 2, 2, 2))
    names = {"g": g, "o": _grid((1, 1, 1, 1)), "c": Color(2, 2, 2, 2), "v": _channel_grid([2] * 4)}
    exec(statement, names)
    assert names["g"] is g and set(elements(g)) == {expected}


@pytest.mark.parametrize("grid_cls, color_cls, channel_cls", GRIDS)
@pytest.mark.parametrize("name", ["__truediv__", "__div__"])
def test_division_names(grid_cls, color_cls, channel_cls, name):
    g = grid_cls(color_cls(8, 8, 8, 8), 1, 2)
    assert set(elements(getattr(g, name)(2))) == {(4, 4, 4, 4)}
    assert getattr(g, name.replace("__", "__i", 1))(2) is g
    assert not hasattr(grid_cls, "__rtruediv__")


def _zero_divisors():
    zero_channel = _grid((1, 1, 1, 1))
    zero_channel[1, 1] = (1, 1, 0, 1)
    return [0, _channel_grid([1, 1, 0, 1]), Color(1, 0, 1, 1), zero_channel]


@pytest.mark.parametrize("divisor", _zero_divisors(), ids=["value", "channel grid", "color", "grid"])
def test_byte_division_by_zero_leaves_self_unchanged(divisor):
    g = _grid((4, 4, 4, 4))
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        g / divisor
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        g /= divisor
    assert set(elements(g)) == {(4, 4, 4, 4)}


def test_float_division_by_zero_is_ieee():
    g = _grid((1, 0, -1, 1), cls=FGrid, color=FColor)
    q = elements(g / 0.0)[0]
    assert q[0] == math.inf and math.isnan(q[1]) and q[2] == -math.inf
    z = FColor(0, 0, 0, 0)
    assert elements(g / z)[0][3] == math.inf


@pytest.mark.parametrize("operation", [
    lambda a, b: a + b, lambda a, b: a - b, lambda a, b: a * b, lambda a, b: a / b,
    lambda a, b: a == b, lambda a, b: a != b,
])
def test_lengths_must_match(operation):
    a, b = _grid((1, 1, 1, 1), 3, 2), _grid((1, 1, 1, 1), 2, 3)
    with raises_exactly(IndexError, MISMATCH):
        operation(a, b)


@pytest.mark.parametrize("statement", ["a += b", "a -= b", "a *= b", "a /= b", "a *= v", "a /= v"])
def test_failing_in_place_form_leaves_self(statement):
    a = _grid((5, 5, 5, 5), 3, 2)
    names = {"a": a, "b": _grid((1, 1, 1, 1), 2, 3), "v": _channel_grid([1] * 6, 2, 3)}
    with raises_exactly(IndexError, MISMATCH):
        exec(statement, names)
    assert set(elements(a)) == {(5, 5, 5, 5)}


def test_comparisons_give_int_grids():
    a = numbered(Grid, Color, 2, 2)
    b = numbered(Grid, Color, 2, 2)
    b[1, 1] = (0, 0, 0, 0)
    eq, ne = a == b, a != b
    assert type(eq) is vexel.IntArray2D and cells(eq) == [1, 1, 1, 0] and cells(ne) == [0, 0, 0, 1]
    assert cells(a == Color(0, 0, 0, 1)) == [1, 0, 0, 0]
    assert cells(a != Color(0, 0, 0, 1)) == [0, 1, 1, 1]


def test_nan_channels_are_unequal_to_themselves():
    g = FGrid(2, 1)
    g[1, 0] = (1, float("nan"), 1, 1)
    assert cells(g == g) == [1, 0] and cells(g != g) == [0, 1]


@pytest.mark.parametrize("grid_cls, color_cls, channel_cls", GRIDS)
def test_channel_views(grid_cls, color_cls, channel_cls):
    g = numbered(grid_cls, color_cls, 3, 2)
    for k, name in enumerate("rgba"):
        view = getattr(g, name)
        assert type(view) is channel_cls and view.size() == (3, 2)
        assert cells(view) == [e[k] for e in elements(g)]
    g.b[2, 1] = 99
    assert g.item(2, 1).b == 99 and g.item(2, 1).g == 1


def test_view_sees_in_place_changes_and_outlives_the_grid():
    g = _grid((3, 1, 1, 1))
    red = g.r
    g *= 2
    assert cells(red) == [6] * 4
    del g
    red[0, 0] = 1
    assert red.item(0, 0) == 1


def test_own_red_view_as_operand_squares_red():
    g = numbered(Grid, Color, 3, 2)
    g[2, 1] = (5, 2, 3, 4)
    g *= g.r
    assert channels(g.item(2, 1)) == (25, 10, 15, 20)
    assert channels(g.item(1, 0)) == (1, 0, 10, 1)


def test_views_of_a_region_copy_are_independent():
    g = numbered(Grid, Color, 3, 2)
    part = g[0:2, :]
    part.r[0, 0] = 50
    assert g.item(0, 0).r == 0


def test_properties_are_read_only():
    g = _grid((1, 1, 1, 1))
    with pytest.raises(AttributeError):
        g.r = vexel.UnsignedCharArray2D(2, 2)
    assert set(elements(g)) == {(1, 1, 1, 1)}
