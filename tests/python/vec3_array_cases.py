"""Shared facts and builders of the Vec3 array tests: each test table runs
over both array classes, described by a Kind."""

import collections
import math
import struct

import vexel

Kind = collections.namedtuple("Kind", "array vector base code")

KINDS = [
    Kind(vexel.V3fArray, vexel.V3f, vexel.FloatArray, "f"),
    Kind(vexel.V3dArray, vexel.V3d, vexel.DoubleArray, "d"),
]

DIMENSIONS = "Array dimensions passed into function do not match"
IN_PLACE_DIMENSIONS = "Dimensions of source do not match destination"
TUPLE_OF_3 = "tuple of length 3 expected"
NAN = float("nan")
INF = float("inf")


def kind_id(kind):
    return kind.array.__name__


def make(kind, items):
    """A new array of the vectors given as 3-tuples."""
    array = kind.array(len(items))
    for i, item in enumerate(items):
        array[i] = tuple(item)
    return array


def make_base(kind, items):
    array = kind.base(len(items))
    for i, item in enumerate(items):
        array[i] = item
    return array


def int_array(items):
    array = vexel.IntArray(len(items))
    for i, item in enumerate(items):
        array[i] = item
    return array


def masked(kind, items, mask):
    """A masked reference to a new array of items, and that array."""
    source = make(kind, items)
    return source[int_array(mask)], source


def tuples(array):
    """The elements of a vector array as 3-tuples of Python floats."""
    return [tuple(array[i]) for i in range(len(array))]


def values(array):
    return [array[i] for i in range(len(array))]


def bits(kind, value):
    """The bit pattern of value in the element type: equal bits are the same
    value, NaN and signed zeros included."""
    if isinstance(value, (int, float)):
        return struct.pack(kind.code, value)
    return tuple(struct.pack(kind.code, c) for c in value)


def same(a, b):
    """Component-wise equality that takes NaN to equal NaN."""
    return all(x == y or (math.isnan(x) and math.isnan(y)) for x, y in zip(a, b))
