"""Shared facts and builders of the primitive array tests."""

import vexel

INTEGER_CLASSES = [vexel.SignedCharArray, vexel.UnsignedCharArray, vexel.ShortArray,
                   vexel.UnsignedShortArray, vexel.IntArray, vexel.UnsignedIntArray]
FLOAT_CLASSES = [vexel.FloatArray, vexel.DoubleArray]
NUMERIC_CLASSES = INTEGER_CLASSES + FLOAT_CLASSES

DIMENSIONS = "Array dimensions passed into function do not match"
IN_PLACE_DIMENSIONS = "Dimensions of source do not match destination"
DIVISION_BY_ZERO = "Division by zero"


def make(cls, items):
    array = cls(len(items))
    for i, v in enumerate(items):
        array[i] = v
    return array


def masked(cls, items, mask):
    """A masked reference to a new array of items, and that array."""
    source = make(cls, items)
    return source[make(vexel.IntArray, mask)], source
