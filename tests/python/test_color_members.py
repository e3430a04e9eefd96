"""The color members beside arithmetic: ordering, equality, channel indices,
setValue and getValue, text forms, limits, copies."""

import copy
import math

import pytest

import vexel
from color_cases import (
    COLOR_CLASSES, FLOAT_CLASSES, NAN, Color3c, Color3f, Color4c, Color4f, channels, width)
from conftest import raises_exactly


def _orderings(a, b):
    return (a < b, a <= b, a > b, a >= b)


@pytest.mark.parametrize("a, b, expected", [
    (Color4f(1, 2, 3, 4), Color4f(1, 2, 3, 5), (True, True, False, False)),
    (Color4f(1, 2, 3, 5), Color4f(1, 2, 3, 4), (False, False, True, True)),
    (Color4f(1, 2, 3, 4), Color4f(1, 2, 3, 4), (False, True, False, True)),
    (Color4f(1, 5, 0, 0), Color4f(2, 4, 0, 0), (False, False, False, False)),
    (Color3c(1, 5, 1), Color3c(2, 4, 1), (False, False, False, False)),
    (Color3c(1, 2, 3), Color3c(1, 2, 3), (False, True, False, True)),
    (Color3c(0, 0, 0), Color3c(0, 0, 1), (True, True, False, False)),
    (Color3f(NAN, 1, 1), Color3f(NAN, 1, 1), (False, False, False, False)),
    (Color3f(NAN, 1, 1), Color3f(2, 2, 2), (False, False, False, False)),
    (Color4f(0, 0, 0, NAN), Color4f(1, 1, 1, 1), (False, False, False, False)),
])
def test_channel_wise_ordering(a, b, expected):
    assert _orderings(a, b) == expected


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_ordering_takes_a_color_of_the_same_class_only(cls):
    c = cls(*[1] * width(cls))
    with pytest.raises(TypeError):
        c < tuple([2] * width(cls))


@pytest.mark.parametrize("a, b, equal", [
    (Color3c(1, 2, 3), Color3c(1, 2, 3), True),
    (Color3c(1, 2, 3), Color3c(1, 2, 4), False),
    (Color4f(0.0, 1, 1, 1), Color4f(-0.0, 1, 1, 1), True),
    (Color4f(NAN, 1, 1, 1), Color4f(NAN, 1, 1, 1), False),
    (Color4c(1, 2, 3, 4), Color4c(1, 2, 3, 5), False),
])
def test_equality(a, b, equal):
    assert (a == b) is equal and (a != b) is (not equal)


@pytest.mark.parametrize("index, channel", [(-4, "r"), (-3, "g"), (-2, "b"), (-1, "a"),
                                            (0, "r"), (1, "g"), (2, "b"), (3, "a")])
def test_color4_indices(index, channel):
    c = Color4c(1, 2, 3, 4)
    assert c[index] == getattr(c, channel)
    c[index] = 7
    assert getattr(c, channel) == 7
    assert len(c) == 4


@pytest.mark.parametrize("index", [4, -5, 2**63, -2**64])
def test_color4_index_out_of_range(index):
    c = Color4f(1, 2, 3, 4)
    with raises_exactly(IndexError, "Index out of range"):
        c[index]
    with raises_exactly(IndexError, "Index out of range"):
        c[index] = 1.0
    assert channels(c) == (1.0, 2.0, 3.0, 4.0)


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_set_value_forms(cls):
    n = width(cls)
    c = cls()
    c.setValue(*range(1, n + 1))
    assert channels(c) == tuple(range(1, n + 1))
    c.setValue(cls(*[5] * n))
    assert channels(c) == (5,) * n
    c.setValue(tuple([6] * n))
    assert channels(c) == (6,) * n


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_set_value_with_a_bad_item_leaves_the_color(cls):
    n = width(cls)
    c = cls(*[1] * n)
    items = [2] * n
    items[2] = "x"
    with pytest.raises(TypeError):
        c.setValue(tuple(items))
    assert channels(c) == (1,) * n


def test_get_value_writes_into_the_argument():
    destination = Color4c()
    assert Color4c(1, 2, 3, 4).getValue(destination) is None
    assert channels(destination) == (1, 2, 3, 4)


@pytest.mark.parametrize("c, text, representation", [
    (Color3c(1, 2, 3), "Color3c(1, 2, 3)", "Color3c(1, 2, 3)"),
    (Color3f(0.1, 0.5, 1.0), "Color3f(0.1, 0.5, 1)", "Color3f(0.100000001, 0.5, 1)"),
    (Color4c(1, 2, 3, 255), "Color4c(1, 2, 3, 255)", "Color4c(1, 2, 3, 255)"),
    (Color4f(0.1, 0.2, 0.3, 1.0), "Color4f(0.1, 0.2, 0.3, 1)",
     "Color4f(0.100000001, 0.200000003, 0.300000012, 1)"),
])
def test_text_forms(c, text, representation):
    assert str(c) == text and repr(c) == representation


def test_text_names_the_bound_class_not_the_subclass():
    class Mine(Color3c):
        pass
    assert str(Mine(1, 2, 3)) == "Color3c(1, 2, 3)"


@pytest.mark.parametrize("cls, epsilon, largest, smallest_value, smallest", [
    (Color3c, 1, 255, 0, 1), (Color4c, 1, 255, 0, 1),
    (Color3f, 2.0**-23, 3.4028234663852886e38, -3.4028234663852886e38, 2.0**-126),
    (Color4f, 2.0**-23, 3.4028234663852886e38, -3.4028234663852886e38, 2.0**-126),
])
def test_limits_on_the_class_and_on_an_object(cls, epsilon, largest, smallest_value, smallest):
    for owner in (cls, cls()):
        assert (owner.baseTypeEpsilon(), owner.baseTypeMax(), owner.baseTypeMin(),
                owner.baseTypeSmallest()) == (epsilon, largest, smallest_value, smallest)
        assert owner.dimensions() == width(cls)


@pytest.mark.parametrize("cls", COLOR_CLASSES)
@pytest.mark.parametrize("make_copy", [copy.copy, copy.deepcopy])
def test_copies_are_independent(cls, make_copy):
    c = cls(*[1] * width(cls))
    d = make_copy(c)
    assert d == c and d is not c
    d.r = 9
    assert c.r == 1


@pytest.mark.parametrize("cls, name, text", [
    (Color3c, "hsv2rgb", "C.hsv2rgb() -- returns a new color which is C converted from RGB to HSV"),
    (Color4f, "rgb2hsv", "C.rgb2hsv() -- returns a new color which is C converted from HSV to RGB"),
    (Color3f, "negate", "component-wise multiplication by -1"),
    (Color4c, "dimensions", "dimensions() number of dimensions in the color"),
])
def test_docstrings_begin_with_the_kept_texts(cls, name, text):
    assert getattr(cls, name).__doc__.lstrip("\n").startswith(text)


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_set_value_docstring(cls):
    assert cls.setValue.__doc__.lstrip("\n").startswith("C1.setValue(C2)\nC1.setValue(a,b,c) -- set C1's  elements")
