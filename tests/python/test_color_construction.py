"""Construction of the color classes: numbers into channels by the narrowing
rule, no scaling between channel types, tuple and list forms."""

import pytest

import vexel
from color_cases import (
    BYTE_CLASSES, COLOR_CLASSES, NAN, Color3c, Color3f, Color4c, Color4f, channels, width)
from conftest import raises_exactly


@pytest.mark.parametrize("cls, args, expected", [
    (Color3c, (300, -1, 256), (44, 255, 0)),
    (Color3c, (2.9, -1.5, 300.7), (2, 255, 44)),
    (Color3c, (1e30,), (0, 0, 0)),
    (Color3c, (NAN,), (0, 0, 0)),
    (Color3c, (-1e30, 2.0**63, -2.0**63), (0, 0, 0)),
    (Color3c, (7,), (7, 7, 7)),
    (Color3f, (7,), (7.0, 7.0, 7.0)),
    (Color3f, (1, 2, 3), (1.0, 2.0, 3.0)),
    (Color3c, (), (0, 0, 0)),
    (Color4c, (300, -1, 0, 256), (44, 255, 0, 0)),
    (Color4c, (255.9, -1.5, 0.5, 1.0), (255, 255, 0, 1)),
    (Color4c, (300,), (44, 44, 44, 44)),
    (Color4f, (), (0.0, 0.0, 0.0, 0.0)),
    (Color4f, (1, 2, 3, 4), (1.0, 2.0, 3.0, 4.0)),
])
def test_numbers_become_channels(cls, args, expected):
    assert channels(cls(*args)) == expected


@pytest.mark.parametrize("source, cls, expected", [
    (Color3c(255, 128, 0), Color3f, (255.0, 128.0, 0.0)),
    (Color3f(0.5, 1.0, 254.9), Color3c, (0, 1, 254)),
    (Color3f(300.5, -1.5, NAN), Color3c, (44, 255, 0)),
    (vexel.V3f(1.5, 2.5, 3.5), Color3c, (1, 2, 3)),
    (vexel.V3d(1e30, -1, 2), Color3c, (0, 255, 2)),
    (vexel.V3i(300, -1, 5), Color3c, (44, 255, 5)),
    (vexel.V3i(300, -1, 5), Color3f, (300.0, -1.0, 5.0)),
    (Color4f(0.5, 0.5, 0.5, 1.0), Color4c, (0, 0, 0, 1)),
    (Color4c(255, 128, 0, 255), Color4f, (255.0, 128.0, 0.0, 255.0)),
])
def test_other_classes_convert_without_scaling(source, cls, expected):
    assert channels(cls(source)) == expected


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_copy_construction_makes_an_independent_color(cls):
    a = cls(*range(1, width(cls) + 1))
    b = cls(a)
    b.r = 9
    assert a.r == 1


@pytest.mark.parametrize("cls, form", [(c, f) for c in COLOR_CLASSES for f in (tuple, list)])
def test_sequence_forms_read_each_item(cls, form):
    items = form(range(1, width(cls) + 1))
    assert channels(cls(items)) == tuple(range(1, width(cls) + 1))


@pytest.mark.parametrize("cls, items, text", [
    (Color3c, (1, 2), "Color3 expects tuple of length 3"),
    (Color3f, (1, 2, 3, 4), "Color3 expects tuple of length 3"),
    (Color3c, [1, 2], "Color3 expects list of length 3"),
    (Color4c, (1, 2, 3), "Color4 expects tuple of length 4"),
    (Color4f, (1, 2, 3, 4, 5), "Color4 expects tuple of length 4"),
    (Color4f, [1, 2, 3], "Color4 expects list of length 4"),
])
def test_sequence_of_wrong_length(cls, items, text):
    with raises_exactly(vexel.LogicExc, text):
        cls(items)


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_item_that_does_not_convert_raises_the_conversion_error(cls):
    items = [1] * width(cls)
    items[1] = "x"
    with pytest.raises(TypeError):
        cls(tuple(items))


@pytest.mark.parametrize("cls", BYTE_CLASSES)
def test_first_failing_item_gives_the_error(cls):
    items = [1] * width(cls)
    items[0], items[2] = 256, "x"
    with pytest.raises(OverflowError):
        cls(tuple(items))


@pytest.mark.parametrize("cls, args", [(Color3f, (1, 2)), (Color4f, (1, 2, 3)), (Color3c, ("a",))])
def test_no_form_matches(cls, args):
    with pytest.raises(TypeError):
        cls(*args)


def test_color3_derives_from_its_vector_class():
    c = Color3c(1, 2, 3)
    assert isinstance(c, vexel.V3c) and isinstance(Color3f(), vexel.V3f)
    assert (c.x, c.y, c.z) == (1, 2, 3) and c.dot(vexel.V3c(1, 1, 1)) == 6
    assert not isinstance(Color4c(), vexel.V3c)
