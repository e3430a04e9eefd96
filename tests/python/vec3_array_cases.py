"""Shared facts and builders of the vector array tests: each test table runs
over the array classes, described by a Kind. VECTOR_ARRAY_KINDS holds the
arrays of every family of the family table; KINDS those of Vec3."""

import collections
import math
import struct

import vexel
from vector_families import FAMILIES, VEC3

Kind = collections.namedtuple("Kind", "array vector base code family")

# The array of the base type of each element type.
BASE_ARRAYS = {"c": vexel.UnsignedCharArray, "s": vexel.ShortArray, "i": vexel.IntArray,
               "f": vexel.FloatArray, "d": vexel.DoubleArray}

VECTOR_ARRAY_KINDS = [Kind(array, family.classes[c], BASE_ARRAYS[c], c, family)
                      for family in FAMILIES for c, array in family.arrays.items()]
KINDS = [kind for kind in VECTOR_ARRAY_KINDS if kind.family is VEC3]

DIMENSIONS = "Array dimensions passed into function do not match"
IN_PLACE_DIMENSIONS = "Dimensions of source do not match destination"
TUPLE_OF_3 = "tuple of length 3 expected"
NAN = float("nan")
INF = float("inf")


def kind_id(kind):
    return kind.array.__name__


def cut(kind, item):
    """The first n components of item, n the dimension of kind's vectors."""
    return tuple(item)[: kind.family.dimension]


def vector(kind, *components):
    """A vector of kind's element class from its first n components."""
    return kind.vector(*cut(kind, components))


def make(kind, items):
    """A new array of the vectors given as tuples (cut to the dimension)."""
    array = kind.array(len(items))
    for i, item in enumerate(items):
        array[i] = cut(kind, item)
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
    """The elements of a vector array as tuples of Python numbers."""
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
