"""Construction, indexing, slicing, assignment and selection of the array classes."""

import pytest

import vexel
from conftest import (PRIMITIVE_ARRAYS, int_array, needs_plain_allocator, raises_exactly,
                      values)

DIMENSIONS = "Dimensions of source do not match destination"
BAD_SLICE = "Slice extraction produced invalid start, end, or length indices"


def five():
    return int_array([10, 11, 12, 13, 14])


# --- construction -----------------------------------------------------------

@pytest.mark.parametrize("cls, default, sample", [
    (vexel.BoolArray, False, True),
    (vexel.SignedCharArray, 0, -5),
    (vexel.UnsignedCharArray, 0, 250),
    (vexel.ShortArray, 0, -300),
    (vexel.UnsignedShortArray, 0, 65000),
    (vexel.IntArray, 0, -70000),
    (vexel.UnsignedIntArray, 0, 4000000000),
    (vexel.FloatArray, 0.0, 5.5),
    (vexel.DoubleArray, 0.0, 0.1),
])
def test_constructors_fill_and_elements_are_plain_numbers(cls, default, sample):
    assert values(cls(3)) == [default] * 3
    filled = cls(sample, 2)
    assert values(filled) == [sample, sample]
    assert type(filled[1]) is type(sample)
    assert len(cls(sample, 0)) == 0


def test_copy_constructor_shares_storage():
    a = vexel.IntArray(4)
    b = vexel.IntArray(a)
    b[0] = 5
    assert a[0] == 5


def test_copy_of_masked_reference_stays_masked():
    a = five()
    m = a[int_array([0, 1, 0, 1, 0])]
    copy = vexel.IntArray(m)
    assert len(copy) == 2
    copy[1] = -1
    assert a[3] == -1


@pytest.mark.parametrize("args, error", [
    ((-1,), OverflowError),         # a negative length fails the conversion
    ((2 ** 64,), OverflowError),
    (("3",), TypeError),
    ((None,), TypeError),
    ((1, 2, 3), TypeError),
    ((1.5, 2), TypeError),          # an int element takes no float
])
def test_constructor_refuses_bad_arguments(args, error):
    with pytest.raises(error):
        vexel.IntArray(*args)


@pytest.mark.parametrize("length", [2 ** 62, 2 ** 63 - 1, 2 ** 63])
def test_lengths_whose_size_overflows_raise_memory_error(length):
    with pytest.raises(MemoryError):
        vexel.IntArray(length)


@needs_plain_allocator
def test_lengths_beyond_memory_raise_memory_error():
    with pytest.raises(MemoryError):
        vexel.UnsignedCharArray(2 ** 62)
    with pytest.raises(MemoryError):
        vexel.DoubleArray(1.0, 2 ** 55)


@pytest.mark.parametrize("cls", PRIMITIVE_ARRAYS)
def test_class_and_constructor_docstrings(cls):
    assert cls.__name__ == cls.__name__
    docs = cls.__init__.__doc__
    for text in ("construct an array of the specified length initialized to the default value for the type",
                 "construct an array with the same values as the given array",
                 "construct an array of the specified length initialized to the specified default value"):
        assert text in docs
    assert "->" not in docs  # no generated signatures


@pytest.mark.parametrize("cls, doc", [
    (vexel.BoolArray, "Fixed length array of bool"),
    (vexel.SignedCharArray, "Fixed length array of signed chars"),
    (vexel.UnsignedCharArray, "Fixed length array of unsigned chars"),
    (vexel.ShortArray, "Fixed length array of shorts"),
    (vexel.UnsignedShortArray, "Fixed length array of unsigned shorts"),
    (vexel.IntArray, "Fixed length array of ints"),
    (vexel.UnsignedIntArray, "Fixed length array of unsigned ints"),
    (vexel.FloatArray, "Fixed length array of floats"),
    (vexel.DoubleArray, "Fixed length array of doubles"),
])
def test_class_docstrings(cls, doc):
    assert cls.__doc__ == doc


# --- reading ----------------------------------------------------------------

@pytest.mark.parametrize("index, expected", [(0, 10), (4, 14), (-1, 14), (-5, 10), (True, 11),
                                             (False, 10)])
def test_integer_index_reads_one_element(index, expected):
    assert five()[index] == expected


@pytest.mark.parametrize("index", [5, -6, 2 ** 63, -2 ** 63 - 1, 2 ** 100, -2 ** 100])
def test_index_out_of_range(index):
    with raises_exactly(IndexError, "Index out of range"):
        five()[index]


def test_every_index_of_an_empty_array_is_out_of_range():
    for index in (0, -1):
        with raises_exactly(IndexError, "Index out of range"):
            vexel.IntArray(0)[index]
    assert len(vexel.IntArray(0)[:]) == 0


@pytest.mark.parametrize("index", [1.0, (1,), None, "1", [1], vexel.FloatArray(5)])
def test_non_integer_index_is_not_a_slice(index):
    with raises_exactly(TypeError, "Object is not a slice"):
        five()[index]


def test_iteration_stops_at_the_end():
    assert list(five()) == [10, 11, 12, 13, 14]


@pytest.mark.parametrize("key, expected", [
    (slice(1, 4), [11, 12, 13]),
    (slice(None, None, -2), [14, 12, 10]),
    (slice(None, None, -1), [14, 13, 12, 11, 10]),
    (slice(3, 100), [13, 14]),
    (slice(-100, 2), [10, 11]),
    (slice(4, 1), []),
    (slice(2 ** 70, None), []),
])
def test_slices_copy_the_selected_elements(key, expected):
    a = five()
    s = a[key]
    assert type(s) is vexel.IntArray
    assert values(s) == expected
    if expected:
        s[0] = -1
        assert values(a) == [10, 11, 12, 13, 14]


@pytest.mark.parametrize("length, key", [(5, slice(-100, None, -1)), (0, slice(None, None, -1))])
def test_negative_step_starting_before_the_first_element(length, key):
    with raises_exactly(vexel.LogicExc, BAD_SLICE):
        vexel.IntArray(length)[key]


@pytest.mark.parametrize("key, error", [(slice(None, None, 0), ValueError),
                                        (slice("a", None), TypeError),
                                        (slice(1.5, None), TypeError)])
def test_slice_rules_raise_their_own_errors(key, error):
    with pytest.raises(error):
        five()[key]


# --- masked references --------------------------------------------------------

def test_mask_gives_a_reference_that_writes_through():
    a = five()
    m = a[int_array([0, 2, 0, -1, 1])]
    assert len(m) == 3
    assert values(m) == [11, 13, 14]
    m[0] = 99
    assert a[1] == 99
    m[-1] = 77
    assert a[4] == 77


def test_mask_keeps_storage_alive():
    a = five()
    m = a[int_array([1, 0, 0, 0, 1])]
    del a
    assert values(m) == [10, 14]


def test_slicing_a_masked_reference_counts_selected_elements():
    a = vexel.IntArray(10)
    for i in range(10):
        a[i] = i * 10
    m = a[int_array([0, 1, 0, 0, 1, 0, 0, 0, 1, 0])]
    assert values(m[0:2]) == [10, 40]
    full = m[:]
    assert values(full) == [10, 40, 80]
    full[0] = 5
    assert a[1] == 10


def test_all_zero_mask_selects_nothing():
    m = five()[vexel.IntArray(5)]
    assert len(m) == 0
    assert list(m) == []


def test_mask_errors():
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        five()[vexel.IntArray(4)]
    m = five()[vexel.IntArray(1, 5)]
    with raises_exactly(vexel.NoImplExc, "Masking an already-masked FixedArray not supported yet (SQ27000)"):
        m[vexel.IntArray(1, 7)]


def test_mask_reads_a_masked_mask_through_its_selection():
    wide = int_array([5, 0, 5, 1, 0])
    mask = wide[int_array([0, 1, 1, 1, 0])]  # 0, 5, 1
    a = int_array([1, 2, 3])
    assert values(a[mask]) == [2, 3]


# --- assignment ---------------------------------------------------------------

@pytest.mark.parametrize("key, expected", [
    (2, [10, 11, 0, 13, 14]),
    (-1, [10, 11, 12, 13, 0]),
    (slice(1, 4), [10, 0, 0, 0, 14]),
    (slice(None, None, -2), [0, 11, 0, 13, 0]),
    (slice(0, 0), [10, 11, 12, 13, 14]),
])
def test_scalar_assignment_through_index_or_slice(key, expected):
    a = five()
    a[key] = 0
    assert values(a) == expected


def test_scalar_assignment_through_a_slice_of_a_masked_reference():
    a = five()
    m = a[int_array([1, 0, 1, 0, 1])]
    m[1:] = 0
    assert values(a) == [10, 11, 0, 13, 0]


@pytest.mark.parametrize("key, value, error, text", [
    (5, 1, IndexError, "Index out of range"),
    (2 ** 64, 1, IndexError, "Index out of range"),
    (None, 1, TypeError, "Object is not a slice"),
    (1.0, 1, TypeError, "Object is not a slice"),
    (slice(-100, None, -1), 1, vexel.LogicExc, BAD_SLICE),
])
def test_bad_assignments_change_nothing(key, value, error, text):
    a = five()
    with raises_exactly(error, text):
        a[key] = value
    assert values(a) == [10, 11, 12, 13, 14]


@pytest.mark.parametrize("cls, value", [
    (vexel.IntArray, 2.5), (vexel.IntArray, "1"), (vexel.IntArray, 2 ** 40),
    (vexel.ShortArray, 40000), (vexel.UnsignedCharArray, -1), (vexel.UnsignedIntArray, -1),
    (vexel.FloatArray, "x"), (vexel.DoubleArray, None),
])
def test_values_the_element_type_cannot_hold_are_refused(cls, value):
    a = cls(3)
    with pytest.raises((TypeError, OverflowError)):
        a[0] = value
    assert values(a) == [cls(3)[0]] * 3


def test_scalar_assignment_through_a_mask():
    a = five()
    a[int_array([1, 0, 0, 3, 0])] = 0
    assert values(a) == [0, 11, 12, 0, 14]


@pytest.mark.parametrize("mask_length", [3, 10])
def test_scalar_mask_assignment_on_a_masked_reference_sets_every_selected_element(mask_length):
    a = vexel.IntArray(1, 10)
    m = a[int_array([0, 1, 0, 1, 0, 0, 0, 0, 1, 0])]
    m[vexel.IntArray(mask_length)] = 7  # the entries are not read
    assert values(a) == [1, 7, 1, 7, 1, 1, 1, 1, 7, 1]


def test_scalar_mask_assignment_length_errors():
    a = vexel.IntArray(1, 10)
    m = a[int_array([0, 1, 0, 1, 0, 0, 0, 0, 1, 0])]
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        m[vexel.IntArray(4)] = 7
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        a[vexel.IntArray(3)] = 7
    assert values(a) == [1] * 10


@pytest.mark.parametrize("key, source, expected", [
    (slice(0, 2), [1, 2], [1, 2, 12, 13, 14]),
    (slice(None, None, -1), [1, 2, 3, 4, 5], [5, 4, 3, 2, 1]),
    (3, [7], [10, 11, 12, 7, 14]),
])
def test_array_assignment_through_index_or_slice(key, source, expected):
    a = five()
    a[key] = int_array(source)
    assert values(a) == expected


def test_array_assignment_from_itself_copies_element_by_element():
    a = five()
    a[1:] = a[:4]
    assert values(a) == [10, 10, 11, 12, 13]
    b = five()
    b[::-1] = b  # later steps see the writes of earlier ones
    assert values(b) == [10, 11, 12, 11, 10]


@pytest.mark.parametrize("key, length", [(slice(0, 2), 3), (slice(0, 2), 1), (0, 2)])
def test_array_assignment_of_the_wrong_length(key, length):
    a = five()
    with raises_exactly(IndexError, DIMENSIONS):
        a[key] = vexel.IntArray(length)
    assert values(a) == [10, 11, 12, 13, 14]


@pytest.mark.parametrize("source, expected", [
    ([1, 2, 3, 4, 5], [1, 11, 3, 13, 14]),   # positional
    ([1, 2], [1, 11, 2, 13, 14]),            # compact
])
def test_array_assignment_through_a_mask(source, expected):
    a = five()
    a[int_array([1, 0, 1, 0, 0])] = int_array(source)
    assert values(a) == expected


@pytest.mark.parametrize("make, mask, source, text", [
    (lambda: five(), [1, 0, 1, 0, 0], 3,
     "Dimensions of source data do not match destination either masked or unmasked"),
    (lambda: five(), [1, 0, 1, 0], 2, DIMENSIONS),
    (lambda: five()[vexel.IntArray(1, 5)], [1, 1, 1, 1, 1], 5,
     "We don't support setting item masks for masked reference arrays."),
])
def test_array_assignment_through_a_mask_errors(make, mask, source, text):
    a = make()
    before = values(a)
    with raises_exactly(vexel.ArgExc, text):
        a[int_array(mask)] = vexel.IntArray(source)
    assert values(a) == before


# --- selection and length -----------------------------------------------------

def test_ifelse_picks_per_element():
    a = five()
    choice = int_array([1, 0, 0, 2, 0])
    assert values(a.ifelse(choice, 0)) == [10, 0, 0, 13, 0]
    assert values(a.ifelse(choice, int_array([1, 2, 3, 4, 5]))) == [10, 2, 3, 13, 5]
    assert values(a.ifelse(vexel.IntArray(5), -1)) == [-1] * 5
    assert values(a) == [10, 11, 12, 13, 14]


def test_ifelse_on_a_masked_reference_gives_a_new_unmasked_array():
    a = five()
    m = a[int_array([1, 0, 1, 0, 1])]
    r = m.ifelse(int_array([0, 1, 0]), 0)
    assert values(r) == [0, 12, 0]
    r[1] = 5
    assert a[2] == 12


@pytest.mark.parametrize("call", [
    lambda a: a.ifelse(vexel.IntArray(4), 0),
    lambda a: a.ifelse(vexel.IntArray(5), vexel.IntArray(4)),
    lambda a: a.ifelse(vexel.IntArray(4), vexel.IntArray(5)),
])
def test_ifelse_length_errors(call):
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        call(five())


def test_len_of_masked_reference_counts_selected_elements():
    assert len(five()[int_array([0, 1, 1, 0, 0])]) == 2
