"""The one-dimensional color arrays and their channel views: view class and
length, write-through, life after the array, slices and masks."""

import gc

import pytest

import vexel
from conftest import int_array, values

ARRAYS = [
    (vexel.C3cArray, vexel.Color3c, vexel.UnsignedCharArray, "rgb"),
    (vexel.C3fArray, vexel.Color3f, vexel.FloatArray, "rgb"),
    (vexel.C4cArray, vexel.Color4c, vexel.UnsignedCharArray, "rgba"),
    (vexel.C4fArray, vexel.Color4f, vexel.FloatArray, "rgba"),
]
VIEWS = [(a, c, v, name) for a, c, v, names in ARRAYS for name in names]


def _filled(array_cls, color_cls, names, n):
    a = array_cls(n)
    for i in range(n):
        a[i] = color_cls(*[10 * i + k for k in range(len(names))])
    return a


@pytest.mark.parametrize("array_cls, color_cls, view_cls, names", ARRAYS)
def test_default_elements_are_zero(array_cls, color_cls, view_cls, names):
    a = array_cls(4)
    assert len(a) == 4 and all(a[i] == color_cls(*[0] * len(names)) for i in range(4))


@pytest.mark.parametrize("array_cls, color_cls, view_cls, name", VIEWS)
def test_view_class_length_and_values(array_cls, color_cls, view_cls, name):
    names = "rgba" if "4" in array_cls.__name__ else "rgb"
    a = _filled(array_cls, color_cls, names, 5)
    view = getattr(a, name)
    assert type(view) is view_cls and len(view) == 5
    assert values(view) == [getattr(a[i], name) for i in range(5)]


@pytest.mark.parametrize("array_cls, color_cls, view_cls, name", VIEWS)
def test_view_writes_through_and_outlives_the_array(array_cls, color_cls, view_cls, name):
    names = "rgba" if "4" in array_cls.__name__ else "rgb"
    a = _filled(array_cls, color_cls, names, 3)
    view = getattr(a, name)
    view[1] = 7
    assert getattr(a[1], name) == 7
    others = [n for n in names if n != name]
    assert [getattr(a[1], n) for n in others] == [10 + names.index(n) for n in others]
    keep = a[2]
    del a, keep
    gc.collect()
    view[2] = 9
    assert view[2] == 9 and view[1] == 7


def test_slice_assignment_through_a_view_sets_every_alpha():
    a = vexel.C4fArray(3)
    a.a[:] = 0.5
    assert [a[i].a for i in range(3)] == [0.5] * 3


def test_view_of_a_slice_refers_to_the_slice():
    a = _filled(vexel.C3cArray, vexel.Color3c, "rgb", 4)
    s = a[1:3]
    s.r[0] = 99
    assert a[1].r == 10 and s[0].r == 99


@pytest.mark.parametrize("array_cls, color_cls, view_cls, name", VIEWS)
def test_view_of_a_masked_array_follows_the_selection(array_cls, color_cls, view_cls, name):
    names = "rgba" if "4" in array_cls.__name__ else "rgb"
    a = _filled(array_cls, color_cls, names, 6)
    masked = a[int_array([0, 1, 0, 0, 1, 1])]
    view = getattr(masked, name)
    k = names.index(name)
    assert len(view) == 3 and values(view) == [10 + k, 40 + k, 50 + k]
    view[1] = 3
    assert getattr(a[4], name) == 3 and getattr(a[2], name) == 20 + k


@pytest.mark.parametrize("array_cls, color_cls, view_cls, name", VIEWS)
def test_views_of_empty_arrays_are_empty(array_cls, color_cls, view_cls, name):
    names = "rgba" if "4" in array_cls.__name__ else "rgb"
    assert len(getattr(array_cls(0), name)) == 0
    none_selected = _filled(array_cls, color_cls, names, 3)[int_array([0, 0, 0])]
    assert len(getattr(none_selected, name)) == 0


def test_properties_are_read_only():
    a = vexel.C3fArray(2)
    with pytest.raises(AttributeError):
        a.r = vexel.FloatArray(2)
    a.r[:] = 1.5
    with pytest.raises(AttributeError):
        a.r *= 2.0
    assert [a[i].r for i in range(2)] == [3.0, 3.0]


def test_arrays_have_no_arithmetic_but_their_views_do():
    a = _filled(vexel.C3cArray, vexel.Color3c, "rgb", 3)
    with pytest.raises(TypeError):
        a + a
    total = a.r + a.g
    assert values(total) == [1, 21, 41]
    total[0] = 100
    assert a[0].r == 0


def test_array_docstrings():
    assert vexel.C3cArray.__doc__ == "Fixed length array of Veriv::Color3"
    assert vexel.C4fArray.__doc__ == "Fixed length array of VERIV_NAMESPACE::Color4"


def test_element_reference_writes_into_the_array():
    a = vexel.C4cArray(2)
    e = a[1]
    e.g = 42
    assert a[1].g == 42
