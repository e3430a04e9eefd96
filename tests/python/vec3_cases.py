"""Shared facts and helpers of the Vec3 value class tests."""

import array
import math

import vexel

V3c, V3s, V3i, V3f, V3d = vexel.V3c, vexel.V3s, vexel.V3i, vexel.V3f, vexel.V3d

ALL_CLASSES = [V3c, V3s, V3i, V3f, V3d]
INTEGER_CLASSES = [V3c, V3s, V3i]
FLOAT_CLASSES = [V3f, V3d]
# The vector classes that every class reads as an operand of another element type.
OTHER_TYPE_CLASSES = [V3i, V3f, V3d]

I32_MIN = -2 ** 31
I32_MAX = 2 ** 31 - 1
NAN = float("nan")
INF = float("inf")

DIVISION_BY_ZERO = "Division by zero"
NULL_VECTOR = "Cannot normalize null vector."
NOT_ON_AN_AXIS = "Cannot normalize an integer vector unless it is parallel to a principal axis"
BAD_CONSTRUCTOR = "invalid parameters passed to Vec3 constructor"
TUPLE_OF_3 = "tuple must have length of 3"
DIVISION_TUPLE = "Vec3 expects tuple of length 3"
COMPARE_TUPLE = "tuple of length 3 expected"
BAD_IN_PLACE_DIVISOR = "V3 division expects an argumentconvertible to a V3"

# The error Boost.Python's number conversion raises for an item it rejects:
# a TypeError for a wrong kind, an OverflowError for a value out of range.
CONVERSION_ERRORS = (TypeError, OverflowError)


def name_of(value):
    """pytest id of a class parameter; other values keep their default id."""
    return getattr(value, "__name__", None)


def f32(x):
    """x rounded to single precision."""
    return array.array("f", [x])[0]


def fit(cls, n):
    """The integer n reduced to the element width of cls (values of the
    float classes pass unchanged)."""
    bits = {V3c: 8, V3s: 16, V3i: 32}.get(cls)
    if bits is None:
        return n
    n %= 2 ** bits
    if cls is not V3c and n >= 2 ** (bits - 1):
        n -= 2 ** bits
    return n


def fitted(cls, items):
    return tuple(fit(cls, n) for n in items)


def comps(v):
    return (v.x, v.y, v.z)


def same_value(a, b):
    """Equal numbers, NaN equal to NaN, and the sign of a zero kept."""
    if isinstance(a, float) and math.isnan(a):
        return isinstance(b, float) and math.isnan(b)
    if a != b:
        return False
    if a == 0 and isinstance(a, float) and isinstance(b, float):
        return math.copysign(1, a) == math.copysign(1, b)
    return True


def assert_vec(v, cls, expected):
    """v is an object of exactly cls holding the components expected."""
    assert type(v) is cls, f"{type(v).__name__} is not {cls.__name__}"
    got = comps(v)
    assert all(same_value(g, e) for g, e in zip(got, expected)), f"{got} != {tuple(expected)}"
    element = int if cls in INTEGER_CLASSES else float
    assert all(type(g) is element for g in got)


class LyingTuple(tuple):
    """A tuple whose __len__ reports a length it does not have."""

    def __new__(cls, items, length):
        self = super().__new__(cls, items)
        self.length = length
        return self

    def __len__(self):
        return self.length


class LyingList(list):
    def __init__(self, items, length):
        super().__init__(items)
        self.length = length

    def __len__(self):
        return self.length
