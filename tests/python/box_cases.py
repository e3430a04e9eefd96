"""The box classes as the box tests see them: one row a class, with its
corner class, point array class, box array class and the element type's
extreme values."""

import collections

import vexel

Box = collections.namedtuple("Box", "cls corner points array dimension letter lowest largest")

LIMITS = {
    "s": (-32768, 32767),
    "i": (-2 ** 31, 2 ** 31 - 1),
    "f": (-3.4028234663852886e+38, 3.4028234663852886e+38),
    "d": (-1.7976931348623157e+308, 1.7976931348623157e+308),
}


def _row(dimension, letter):
    name = "%d%s" % (dimension, letter)
    return Box(getattr(vexel, "Box" + name), getattr(vexel, "V" + name),
               getattr(vexel, "V%sArray" % name, None), getattr(vexel, "Box%sArray" % name),
               dimension, letter, *LIMITS[letter])


BOXES = [_row(d, c) for d in (2, 3) for c in "sifd"]
BOX3 = [b for b in BOXES if b.dimension == 3]
BOX2 = [b for b in BOXES if b.dimension == 2]
INTEGER = [b for b in BOXES if b.letter in "si"]
FLOAT = [b for b in BOXES if b.letter in "fd"]


def box_id(box):
    return box.cls.__name__


def v(box, *values):
    """A corner of box's class from the first `dimension` values."""
    return box.corner(*values[: box.dimension])


def make(box, low, high):
    return box.cls(v(box, *low), v(box, *high))


def corners(b):
    """The corners of a box object as two tuples."""
    return tuple(b.min()), tuple(b.max())


def points(box, items):
    """A point array of box's corner type holding the items."""
    a = box.points(len(items))
    for i, item in enumerate(items):
        a[i] = tuple(item[: box.dimension])
    return a


def flags(int_array):
    return [int_array[i] for i in range(len(int_array))]
