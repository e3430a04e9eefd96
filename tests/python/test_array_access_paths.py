"""Slice reads, slice assignment, mask selection and conversion copies reach
the same elements whatever the array's layout: a dense array, a masked
reference, or a component view (stride 3), each checked against a list."""

import random
import sys

import pytest

import vexel
from conftest import int_array, values

LENGTH = 40

SLICES = [
    slice(None),
    slice(None, None, 2),
    slice(None, None, -1),
    slice(5, 33, 3),
    slice(31, 4, -4),
    slice(7, 7),
    slice(-6, None),
]


def numbers(n, seed):
    rng = random.Random(seed)
    return [float(rng.randrange(-500, 500)) / 4 for _ in range(n)]


class Layout:
    """An array of the given elements in one layout, and the whole storage
    it lives in, so that a write can be checked everywhere."""

    def __init__(self, kind, elements):
        n = len(elements)
        if kind == "dense":
            self.array = vexel.FloatArray(n)
            for k, x in enumerate(elements):
                self.array[k] = x
            self.storage = lambda: values(self.array)
            self.chosen = list(range(n))
        elif kind == "masked":
            base = vexel.FloatArray(-1.0, 2 * n + 1)
            mask = vexel.IntArray(0, 2 * n + 1)
            self.chosen = [2 * k + 1 for k in range(n)]
            for k, j in enumerate(self.chosen):
                mask[j] = 1
                base[j] = elements[k]
            self.array = base[mask]
            self.storage = lambda: values(base)
        else:
            vectors = vexel.V3fArray(vexel.V3f(-1, -2, -3), n)
            self.array = vectors.y
            for k, x in enumerate(elements):
                self.array[k] = x
            self.storage = lambda: [c for v in vectors for c in (v.x, v.y, v.z)]
            self.chosen = [3 * k + 1 for k in range(n)]
        self.model = self.storage()

    def expect_elements(self, elements):
        for k, j in enumerate(self.chosen):
            self.model[j] = elements[k]
        return self.model


LAYOUTS = ["dense", "masked", "view"]


@pytest.mark.parametrize("kind", LAYOUTS)
@pytest.mark.parametrize("index", SLICES, ids=str)
def test_slice_read(kind, index):
    elements = numbers(LENGTH, 1)
    layout = Layout(kind, elements)
    assert values(layout.array[index]) == elements[index]


@pytest.mark.parametrize("kind", LAYOUTS)
@pytest.mark.parametrize("index", SLICES, ids=str)
def test_slice_assignment_of_a_scalar_writes_the_selected_elements_only(kind, index):
    elements = numbers(LENGTH, 2)
    layout = Layout(kind, elements)
    layout.array[index] = 9.5
    elements[index] = [9.5] * len(elements[index])
    assert layout.storage() == layout.expect_elements(elements)


@pytest.mark.parametrize("kind", LAYOUTS)
@pytest.mark.parametrize("source_kind", LAYOUTS)
@pytest.mark.parametrize("index", SLICES, ids=str)
def test_slice_assignment_of_an_array_from_any_layout(kind, source_kind, index):
    elements = numbers(LENGTH, 3)
    layout = Layout(kind, elements)
    count = len(elements[index])
    new = numbers(count, 4)
    source = Layout(source_kind, new)
    layout.array[index] = source.array
    elements[index] = new
    assert layout.storage() == layout.expect_elements(elements)
    assert source.storage() == source.model


def pick_mask(source_kind):
    """A mask over LENGTH elements, itself in the given layout, and the
    indices it picks."""
    picked = [k for k in range(LENGTH) if k % 3 != 1]
    if source_kind == "dense":
        mask = vexel.IntArray(0, LENGTH)
    else:
        base = vexel.IntArray(0, 2 * LENGTH)
        every_other = vexel.IntArray(0, 2 * LENGTH)
        every_other[::2] = 1
        mask = base[every_other]
    for k in picked:
        mask[k] = 7
    return mask, picked


@pytest.mark.parametrize("kind", ["dense", "view"])
@pytest.mark.parametrize("mask_kind", ["dense", "masked"])
def test_mask_selection_and_masked_assignment(kind, mask_kind):
    elements = numbers(LENGTH, 5)
    layout = Layout(kind, elements)
    pick, picked = pick_mask(mask_kind)
    assert values(layout.array[pick]) == [elements[k] for k in picked]
    layout.array[pick] = -0.25
    for k in picked:
        elements[k] = -0.25
    assert layout.storage() == layout.expect_elements(elements)


@pytest.mark.parametrize("kind", ["dense", "view"])
@pytest.mark.parametrize("source_kind", LAYOUTS)
@pytest.mark.parametrize("whole", [True, False], ids=["full-length", "picked-length"])
def test_masked_assignment_of_an_array(kind, source_kind, whole):
    elements = numbers(LENGTH, 7)
    layout = Layout(kind, elements)
    pick, picked = pick_mask("dense")
    new = numbers(LENGTH if whole else len(picked), 8)
    source = Layout(source_kind, new)
    layout.array[pick] = source.array
    for n, k in enumerate(picked):
        elements[k] = new[k] if whole else new[n]
    assert layout.storage() == layout.expect_elements(elements)


@pytest.mark.parametrize("kind", LAYOUTS)
@pytest.mark.parametrize("other_kind", LAYOUTS + ["scalar"])
def test_ifelse_takes_each_element_from_its_side(kind, other_kind):
    elements, others = numbers(LENGTH, 9), numbers(LENGTH, 10)
    layout = Layout(kind, elements)
    other = 0.5 if other_kind == "scalar" else Layout(other_kind, others).array
    choice = vexel.IntArray(0, LENGTH)
    for k in range(0, LENGTH, 4):
        choice[k] = 1
    expected = [elements[k] if k % 4 == 0 else (0.5 if other_kind == "scalar" else others[k])
                for k in range(LENGTH)]
    assert values(layout.array.ifelse(choice, other)) == expected


@pytest.mark.parametrize("kind", LAYOUTS)
def test_conversion_copy_reads_every_element_in_order(kind):
    elements = numbers(LENGTH, 6)
    layout = Layout(kind, elements)
    assert values(vexel.DoubleArray(layout.array)) == elements
    assert values(vexel.IntArray(layout.array)) == [int(x) for x in elements]


# Views whose elements lie more than one element apart in their storage,
# each made over four elements with distinct values, and a maker of the
# view's elements.
def _component_view(array_cls, value_cls, width, name):
    def make():
        a = array_cls(4)
        for i in range(4):
            a[i] = value_cls(*[10 * i + k for k in range(width)])
        return a, getattr(a, name)
    return make


def _box_corner_view(name):
    def make():
        a = vexel.Box3fArray(4)
        for i in range(4):
            a[i] = (vexel.V3f(i, i, i), vexel.V3f(10 + i, 10 + i, 10 + i))
        return a, getattr(a, name)
    return make


STRIDED_VIEWS = {
    "V2f.y": (_component_view(vexel.V2fArray, vexel.V2f, 2, "y"), float),
    "V3f.x": (_component_view(vexel.V3fArray, vexel.V3f, 3, "x"), float),
    "V3i.z": (_component_view(vexel.V3iArray, vexel.V3i, 3, "z"), int),
    "V4d.w": (_component_view(vexel.V4dArray, vexel.V4d, 4, "w"), float),
    "C3c.g": (_component_view(vexel.C3cArray, vexel.Color3c, 3, "g"), int),
    "C4f.a": (_component_view(vexel.C4fArray, vexel.Color4f, 4, "a"), float),
    "Quatf.x": (_component_view(vexel.QuatfArray, vexel.Quatf, 4, "x"), float),
    "Box3f.min": (_box_corner_view("min"), lambda x: vexel.V3f(x, x, x)),
    "Box3f.max": (_box_corner_view("max"), lambda x: vexel.V3f(x, x, x)),
}

# Steps that no run of two elements can take: the product of such a step
# and the view's stride does not fit in a signed machine word.
HUGE_STEPS = [
    slice(None, None, 2 ** 62),
    slice(None, None, -2 ** 62),
    slice(2, None, 2 ** 62),
    slice(-2, None, -2 ** 62),
    slice(None, None, sys.maxsize),
    slice(None, None, -sys.maxsize),
    slice(5, None, 2 ** 62),
]


def _elements(view):
    return [view[i] for i in range(len(view))]


@pytest.mark.parametrize("view", STRIDED_VIEWS, ids=str)
@pytest.mark.parametrize("index", HUGE_STEPS, ids=str)
def test_huge_steps_over_strided_views(view, index):
    make, element = STRIDED_VIEWS[view]
    owner, v = make()
    expected = _elements(v)
    assert _elements(v[index]) == expected[index]

    owner, v = make()
    v[index] = element(7)
    for k in range(4)[index]:
        expected[k] = element(7)
    assert _elements(v) == expected

    owner, v = make()
    source = v[index]
    for k in range(len(source)):
        source[k] = element(9)
    v[index] = source
    for k in range(4)[index]:
        expected[k] = element(9)
    assert _elements(v) == expected


@pytest.mark.parametrize("view", ["V3f.x", "Box3f.min"])
@pytest.mark.parametrize("index", HUGE_STEPS[:2], ids=str)
def test_huge_steps_over_a_masked_strided_view(view, index):
    make, element = STRIDED_VIEWS[view]
    owner, v = make()
    picked = v[int_array([0, 1, 0, 1])]
    expected = _elements(picked)
    assert _elements(picked[index]) == expected[index]
    picked[index] = element(5)
    for k in range(2)[index]:
        expected[k] = element(5)
    assert _elements(picked) == expected
