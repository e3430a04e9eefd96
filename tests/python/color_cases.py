"""Helpers shared by the color tests."""

import math

import vexel

NAN = float("nan")
INF = float("inf")
DIVISION_BY_ZERO = "Division by zero"

Color3c, Color3f, Color4c, Color4f = vexel.Color3c, vexel.Color3f, vexel.Color4c, vexel.Color4f
COLOR_CLASSES = [Color3c, Color3f, Color4c, Color4f]
BYTE_CLASSES = [Color3c, Color4c]
FLOAT_CLASSES = [Color3f, Color4f]


def channels(c):
    """The channels of a color, in order."""
    names = "rgba" if isinstance(c, (Color4c, Color4f)) else "rgb"
    return tuple(getattr(c, n) for n in names)


def width(cls):
    return cls.dimensions()


def color(cls, *values):
    """A color of cls from the first width(cls) values."""
    return cls(*values[:width(cls)])


def same(a, b):
    """Channel tuples equal, NaN equal to NaN."""
    return len(a) == len(b) and all(x == y or (math.isnan(x) and math.isnan(y)) for x, y in zip(a, b))
