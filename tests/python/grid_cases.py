"""Helpers of the color grid tests."""

import vexel

GRIDS = [(vexel.Color4cArray2D, vexel.Color4c, vexel.UnsignedCharArray2D),
         (vexel.Color4fArray2D, vexel.Color4f, vexel.FloatArray2D)]


def channels(c):
    return (c.r, c.g, c.b, c.a)


def numbered(grid_cls, color_cls, nx, ny):
    """Element (x, y) holds (x, y, 10 * x + y, 1)."""
    g = grid_cls(nx, ny)
    for y in range(ny):
        for x in range(nx):
            g[x, y] = (x, y, 10 * x + y, 1)
    return g


def elements(g):
    """All elements, y outer, x inner, as channel tuples."""
    nx, ny = g.size()
    return [channels(g.item(x, y)) for y in range(ny) for x in range(nx)]


def cells(g):
    """All elements of a primitive grid, y outer, x inner."""
    nx, ny = g.size()
    return [g.item(x, y) for y in range(ny) for x in range(nx)]


def mask(nx, ny, selected):
    m = vexel.IntArray2D(nx, ny)
    for x, y in selected:
        m[x, y] = 1
    return m
