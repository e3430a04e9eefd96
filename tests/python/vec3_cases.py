"""Shared facts and helpers of the Vec3 value class tests."""

import vector_families
import vexel
from vector_families import (  # noqa: F401
    CONVERSION_ERRORS, I32_MAX, I32_MIN, INF, NAN, VEC3, LyingList, LyingTuple, f32, fit, fitted, name_of, same_value)

V3c, V3s, V3i, V3f, V3d = vexel.V3c, vexel.V3s, vexel.V3i, vexel.V3f, vexel.V3d

ALL_CLASSES = [V3c, V3s, V3i, V3f, V3d]
INTEGER_CLASSES = [V3c, V3s, V3i]
FLOAT_CLASSES = [V3f, V3d]
# The vector classes that every class reads as an operand of another element type.
OTHER_TYPE_CLASSES = [V3i, V3f, V3d]

DIVISION_BY_ZERO = "Division by zero"
NULL_VECTOR = "Cannot normalize null vector."
NOT_ON_AN_AXIS = "Cannot normalize an integer vector unless it is parallel to a principal axis"
BAD_CONSTRUCTOR = "invalid parameters passed to Vec3 constructor"
TUPLE_OF_3 = "tuple must have length of 3"
DIVISION_TUPLE = "Vec3 expects tuple of length 3"
COMPARE_TUPLE = "tuple of length 3 expected"
BAD_IN_PLACE_DIVISOR = "V3 division expects an argumentconvertible to a V3"

def comps(v):
    return (v.x, v.y, v.z)


def assert_vec(v, cls, expected):
    """v is an object of exactly cls holding the components expected."""
    vector_families.assert_vec(VEC3, v, cls, expected)
