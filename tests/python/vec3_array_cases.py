"""Shared facts and builders of the vector array tests: each test table runs
over the array classes, described by a Kind. VECTOR_ARRAY_KINDS holds the
arrays of every family of the family table; KINDS those of Vec3."""

import collections
import math
import random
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


# --- operands of the vectorized forms ---------------------------------------

LENGTH = 600  # more than two blocks of the fast loops


def tiny_components(kind):
    """Components whose squares leave the normal range of the element type."""
    return (1e-20, 1e-30) if kind.code == "f" else (1e-160, 1e-200)


def random_vectors(kind, seed):
    """Random vectors with, here and there, zero, tiny and non-finite ones."""
    rng = random.Random(seed)
    small, smaller = tiny_components(kind)
    specials = [(0, 0, 0, 0), (-0.0, 0, 0, 0), (small, 0, 0, 0), (small, -small, smaller, small),
                (smaller, 0, 0, 0), (NAN, 1, 2, 3), (INF, 1, 0, 1), (-INF, -INF, 3, INF)]
    items = [tuple(rng.uniform(-10, 10) for _ in range(kind.family.dimension)) for _ in range(LENGTH)]
    for k, special in enumerate(specials):
        items[(k * 97 + seed) % LENGTH] = special
    return make(kind, items)


def other_kind(kind):
    """The other array class of kind's family."""
    return next(k for k in VECTOR_ARRAY_KINDS if k.family is kind.family and k is not kind)


def first_view(a):
    """The view of a's first component."""
    kind = next(k for k in VECTOR_ARRAY_KINDS if k.array is type(a))
    return getattr(a, kind.family.components[0])


def random_numbers(kind, seed):
    rng = random.Random(seed)
    return make_base(kind, [rng.uniform(-4, 4) for _ in range(LENGTH)])


OPERANDS = {
    "vector": lambda kind: vector(kind, 1.5, -2.25, 0.125, 3.5),
    "vectors": lambda kind: random_vectors(kind, 2),
    "number": lambda kind: 2.5,
    "numbers": lambda kind: random_numbers(kind, 3),
}


def element(x, i):
    """Operand x as it meets element i: itself for a scalar."""
    return x[i] if type(x).__name__.endswith("Array") else x
