"""Shared facts and builders of the vector array tests: each test table runs
over the array classes, described by a Kind. VECTOR_ARRAY_KINDS holds the
arrays of every family of the family table; KINDS those of Vec3;
INTEGER_ARRAY_KINDS the integer arrays of every family, those the shared
tables leave to the family's own tests included."""

import collections
import math
import random
import struct

import pytest

import vexel
from vector_families import FAMILIES, VEC3

Kind = collections.namedtuple("Kind", "array vector base code family")

# The array of the base type of each element type.
BASE_ARRAYS = {"c": vexel.UnsignedCharArray, "s": vexel.ShortArray, "i": vexel.IntArray,
               "f": vexel.FloatArray, "d": vexel.DoubleArray}

VECTOR_ARRAY_KINDS = [Kind(array, family.classes[c], BASE_ARRAYS[c], c, family)
                      for family in FAMILIES for c, array in family.arrays.items()]
KINDS = [kind for kind in VECTOR_ARRAY_KINDS if kind.family is VEC3]
INTEGER_ARRAY_KINDS = [Kind(array, family.classes[c], BASE_ARRAYS[c], c, family)
                       for family in FAMILIES for c, array in {**family.arrays, **family.integer_arrays}.items()
                       if c in "csi"]

DIMENSIONS = "Array dimensions passed into function do not match"
IN_PLACE_DIMENSIONS = "Dimensions of source do not match destination"
TUPLE_OF_3 = "tuple of length 3 expected"
NAN = float("nan")
INF = float("inf")


def kind_id(kind):
    return kind.array.__name__


def cut(kind, item):
    """The first n components of item, n the dimension of kind's vectors; of
    an integer kind, integers as the element type keeps them (-1 is 255 in
    an unsigned char vector)."""
    item = tuple(item)[: kind.family.dimension]
    if kind.code in INTEGER_RANGES:
        return tuple(wrapped(kind, c) if isinstance(c, int) else c for c in item)
    return item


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


# The struct format of each element type.
STRUCT_FORMATS = {"c": "B", "s": "h", "i": "i", "f": "f", "d": "d"}

# The value range of the integer element types.
INTEGER_RANGES = {"c": (0, 2 ** 8 - 1), "s": (-2 ** 15, 2 ** 15 - 1), "i": (-2 ** 31, 2 ** 31 - 1)}


def is_integer_kind(kind):
    return kind.code in INTEGER_RANGES


def bits(kind, value):
    """The bit pattern of value in the element type: equal bits are the same
    value, NaN and signed zeros included."""
    code = STRUCT_FORMATS[kind.code]
    if isinstance(value, (int, float)):
        return struct.pack(code, value)
    components = tuple(value)
    return struct.pack(code * len(components), *components)


def requires_ieee(kind):
    """Skips a case about IEEE values (NaN, infinities, signed zeros,
    rounding) for an integer kind."""
    if is_integer_kind(kind):
        pytest.skip("integer arrays have no NaN, infinities or signed zeros")


def wrapped(kind, n):
    """The integer n as the element type of kind keeps it."""
    low, high = INTEGER_RANGES[kind.code]
    return (n - low) % (high - low + 1) + low


def same(a, b):
    """Component-wise equality that takes NaN to equal NaN."""
    return all(x == y or (math.isnan(x) and math.isnan(y)) for x, y in zip(a, b))


# --- operands of the vectorized forms ---------------------------------------

LENGTH = 600  # more than two blocks of the fast loops


def tiny_components(kind):
    """Components whose squares leave the normal range of the element type."""
    return (1e-20, 1e-30) if kind.code == "f" else (1e-160, 1e-200)


def random_integer(kind, rng):
    """A nonzero component of an integer kind: small ones, whose sums and
    products wrap all the same, -1 and the extremes among them."""
    low, high = INTEGER_RANGES[kind.code]
    n = rng.choice([rng.randint(low, high), rng.randint(-300, 300), -1, low, high])
    return wrapped(kind, n) or 1


def random_vectors(kind, seed):
    """Random vectors with, here and there, zero, tiny and non-finite ones;
    of an integer kind, wrapping values without a zero component (any of them
    may divide). The items are drawn once for each
    element type, dimension and seed; each call makes a new array of them."""
    key = (kind.code, kind.family.dimension, seed)
    if key not in _DRAWN_ITEMS:
        _DRAWN_ITEMS[key] = _draw_vector_items(kind, seed)
    return make(kind, _DRAWN_ITEMS[key])


_DRAWN_ITEMS = {}


def _draw_vector_items(kind, seed):
    rng = random.Random(seed)
    dimension = kind.family.dimension
    if is_integer_kind(kind):
        return [tuple(random_integer(kind, rng) for _ in range(dimension)) for _ in range(LENGTH)]
    small, smaller = tiny_components(kind)
    specials = [(0, 0, 0, 0), (-0.0, 0, 0, 0), (small, 0, 0, 0), (small, -small, smaller, small),
                (smaller, 0, 0, 0), (NAN, 1, 2, 3), (INF, 1, 0, 1), (-INF, -INF, 3, INF)]
    items = [tuple(rng.uniform(-10, 10) for _ in range(dimension)) for _ in range(LENGTH)]
    for k, special in enumerate(specials):
        items[(k * 97 + seed) % LENGTH] = special
    return items


def other_kind(kind):
    """The other array class of kind's family."""
    return next(k for k in VECTOR_ARRAY_KINDS if k.family is kind.family and k is not kind)


def first_view(a):
    """The view of a's first component."""
    kind = next(k for k in VECTOR_ARRAY_KINDS if k.array is type(a))
    return getattr(a, kind.family.components[0])


def normalizable_vectors(kind, seed):
    """Random vectors that every element type normalizes: of the short and
    int kinds, vectors along a principal axis (and zero ones)."""
    if kind.code not in "si":
        return random_vectors(kind, seed)
    rng = random.Random(seed)
    n = kind.family.dimension
    items = []
    for _ in range(LENGTH):
        item = [0] * n
        item[rng.randrange(n)] = rng.choice([0, random_integer(kind, rng)])
        items.append(tuple(item))
    return make(kind, items)


def random_numbers(kind, seed):
    rng = random.Random(seed)
    if is_integer_kind(kind):
        return make_base(kind, [random_integer(kind, rng) for _ in range(LENGTH)])
    return make_base(kind, [rng.uniform(-4, 4) for _ in range(LENGTH)])


def operand_vector(kind):
    if is_integer_kind(kind):
        return vector(kind, 3, wrapped(kind, -5), 7, wrapped(kind, -2))
    return vector(kind, 1.5, -2.25, 0.125, 3.5)


OPERANDS = {
    "vector": operand_vector,
    "vectors": lambda kind: random_vectors(kind, 2),
    "number": lambda kind: 3 if is_integer_kind(kind) else 2.5,
    "numbers": lambda kind: random_numbers(kind, 3),
}


def element(x, i):
    """Operand x as it meets element i: itself for a scalar."""
    return x[i] if type(x).__name__.endswith("Array") else x


# --- vector forms with an array operand ---------------------------------------

def random_items(kind, seed, length=50):
    rng = random.Random(seed)
    if is_integer_kind(kind):
        return [tuple(random_integer(kind, rng) for _ in range(kind.family.dimension)) for _ in range(length)]
    return [tuple(rng.uniform(-10, 10) for _ in range(kind.family.dimension)) for _ in range(length)]


def check_operand_form(kind, array_form, vector_form, result_class):
    """array_form(v, a, f) of a vector v with a vector array a and a base-type
    array f gives element i exactly as vector_form(v, a[i], f[i]) does, in an
    array (result_class "array") or a base-type array ("base")."""
    v = operand_vector(kind) if is_integer_kind(kind) else vector(kind, 1.25, -3.5, 7.0, 0.5)
    a = make(kind, random_items(kind, 1))
    f = make_base(kind, [e[0] for e in random_items(kind, 2)])
    result = array_form(v, a, f)
    assert type(result) is (kind.array if result_class == "array" else kind.base)
    assert len(result) == 50
    for i in range(50):
        assert bits(kind, result[i]) == bits(kind, vector_form(v, a[i], f[i])), i


def check_empty_operand_form(kind, array_form, result_class):
    result = array_form(vector(kind, 1, 2, 3, 4), kind.array(0), kind.base(0))
    assert len(result) == 0
    assert type(result) is (kind.array if result_class == "array" else kind.base)
