"""Slice reads, slice assignment, mask selection and conversion copies reach
the same elements whatever the array's layout: a dense array, a masked
reference, or a component view (stride 3), each checked against a list."""

import random

import pytest

import vexel
from conftest import values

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
