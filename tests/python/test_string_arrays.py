"""StringArray and WstringArray: construction, reading, slicing, assignment and comparison."""

import pytest

import vexel
from conftest import int_array, needs_plain_allocator, raises_exactly

STRING_ARRAYS = [vexel.StringArray, vexel.WstringArray]
DIMENSIONS = "Dimensions of source do not match destination"
MASKED_DIMENSIONS = "Dimensions of source data do not match destination either masked or unmasked"
BAD_SLICE = "Slice extraction produced invalid start, end, or length indices"

# Text beyond ASCII: two-byte, three-byte and four-byte UTF-8, and a null.
SAMPLES = ["héllo", "日本語", "\U0001F600 smile", "a\0b", ""]


def make(cls, items):
    a = cls(len(items))
    for i, s in enumerate(items):
        a[i] = s
    return a


@pytest.fixture(params=STRING_ARRAYS, ids=lambda cls: cls.__name__)
def cls(request):
    return request.param


@pytest.fixture
def abc(cls):
    return make(cls, ["a", "b", "c"])


# --- construction -----------------------------------------------------------

def test_constructors(cls):
    assert list(cls(3)) == ["", "", ""]
    assert list(cls("x", 2)) == ["x", "x"]
    assert len(cls("a", 0)) == 0
    assert len(cls(0)) == 0


@pytest.mark.parametrize("args, error", [
    ((), TypeError),
    (("a",), TypeError),
    ((3, "a"), TypeError),
    ((1.5,), TypeError),
    ((None,), TypeError),
    (("a", 2, 3), TypeError),
    ((-1,), OverflowError),
    ((2 ** 64,), OverflowError),
    (("a", -1), OverflowError),
])
def test_constructor_refuses_bad_arguments(cls, args, error):
    with pytest.raises(error):
        cls(*args)


@pytest.mark.parametrize("length", [2 ** 62, 2 ** 63, 2 ** 64 - 1])
def test_lengths_whose_size_overflows_raise_memory_error(cls, length):
    with pytest.raises(MemoryError):
        cls(length)
    with pytest.raises(MemoryError):
        cls("x", length)


@needs_plain_allocator
def test_lengths_beyond_memory_raise_memory_error(cls):
    with pytest.raises(MemoryError):
        cls(2 ** 61)


def test_only_the_string_array_members_are_bound(cls):
    for name in ("ifelse", "reduce", "stringTable", "createFromRawArray", "__iadd__"):
        assert not hasattr(cls, name), name
    assert not issubclass(cls, vexel.IntArray)


# --- reading ------------------------------------------------------------------

@pytest.mark.parametrize("index, expected", [(0, "a"), (2, "c"), (-1, "c"), (-3, "a"), (True, "b")])
def test_integer_index_reads_one_string(abc, index, expected):
    assert abc[index] == expected
    assert type(abc[index]) is str


@pytest.mark.parametrize("index", [3, -4, 2 ** 63, -2 ** 63 - 1, 2 ** 100, -2 ** 100])
def test_index_out_of_range(abc, index):
    with raises_exactly(IndexError, "Index out of range"):
        abc[index]


def test_every_index_of_an_empty_array_is_out_of_range(cls):
    for index in (0, -1):
        with raises_exactly(IndexError, "Index out of range"):
            cls(0)[index]


def test_iteration_yields_every_string_and_stops(abc):
    assert list(abc) == ["a", "b", "c"]


@pytest.mark.parametrize("index", [1.0, "1", None, (1,), [1]])
def test_non_integer_index_is_not_a_slice(abc, index):
    with raises_exactly(TypeError, "Object is not a slice"):
        abc[index]


def test_mask_index_is_not_a_slice(abc):
    with raises_exactly(TypeError, "Object is not a slice"):
        abc[int_array([1, 0, 1])]


@pytest.mark.parametrize("text", SAMPLES)
def test_text_round_trips(cls, text):
    a = cls(text, 2)
    a[1] = text + "!"
    assert list(a) == [text, text + "!"]
    assert list(a == text) == [1, 0]


def test_narrow_array_refuses_text_utf8_cannot_hold():
    a = make(vexel.StringArray, ["a", "b"])
    with pytest.raises(UnicodeEncodeError):
        a[0] = "\ud800"
    assert list(a) == ["a", "b"]


# --- slicing ------------------------------------------------------------------

@pytest.mark.parametrize("key, expected", [
    (slice(1, 3), ["b", "c"]),
    (slice(None, None, -1), ["e", "d", "c", "b", "a"]),
    (slice(None, None, 2), ["a", "c", "e"]),
    (slice(-2, None), ["d", "e"]),
    (slice(0, 0), []),
    (slice(10, 20), []),
])
def test_slices_are_new_arrays_of_the_selection(cls, key, expected):
    s = make(cls, ["a", "b", "c", "d", "e"])[key]
    assert type(s) is cls
    assert list(s) == expected


def test_slice_is_independent_of_its_source(abc):
    s = abc[1:3]
    s[0] = "z"
    abc[2] = "y"
    assert list(abc) == ["a", "b", "y"]
    assert list(s) == ["z", "c"]


@pytest.mark.parametrize("length, key", [(5, slice(-100, None, -1)), (0, slice(None, None, -1))])
def test_negative_step_starting_before_the_first_element(cls, length, key):
    with raises_exactly(vexel.LogicExc, BAD_SLICE):
        cls("a", length)[key]


def test_zero_step_raises_the_slice_error(abc):
    with pytest.raises(ValueError):
        abc[::0]


# --- assignment of one string -------------------------------------------------

@pytest.mark.parametrize("key, expected", [
    (1, ["a", "n", "c"]),
    (-1, ["a", "b", "n"]),
    (True, ["a", "n", "c"]),
    (slice(0, 2), ["n", "n", "c"]),
    (slice(None, None, -2), ["n", "b", "n"]),
    (slice(0, 0), ["a", "b", "c"]),
])
def test_string_assignment_through_index_or_slice(abc, key, expected):
    abc[key] = "n"
    assert list(abc) == expected


def test_overwritten_elements_read_their_last_string(cls):
    a = cls("a", 3)
    a[1] = "b"
    a[1] = "c"
    assert list(a) == ["a", "c", "a"]


@pytest.mark.parametrize("key, error, text", [
    (3, IndexError, "Index out of range"),
    (2 ** 64, IndexError, "Index out of range"),
    (None, TypeError, "Object is not a slice"),
    (1.0, TypeError, "Object is not a slice"),
    (vexel.FloatArray(3), TypeError, "Object is not a slice"),   # a mask is an IntArray
    (slice(-100, None, -1), vexel.LogicExc, BAD_SLICE),
])
def test_bad_string_assignments_change_nothing(abc, key, error, text):
    with raises_exactly(error, text):
        abc[key] = "n"
    assert list(abc) == ["a", "b", "c"]


@pytest.mark.parametrize("value", [5, None, 1.5, ["n"]])
def test_values_that_are_not_strings_are_refused(abc, value):
    with pytest.raises(TypeError):
        abc[0] = value
    with pytest.raises(TypeError):
        abc[int_array([1, 1, 1])] = value
    assert list(abc) == ["a", "b", "c"]


def test_arrays_of_the_other_width_are_refused():
    narrow = make(vexel.StringArray, ["a", "b"])
    wide = make(vexel.WstringArray, ["c", "d"])
    with pytest.raises(TypeError):
        narrow[0:2] = wide
    with pytest.raises(TypeError):
        wide[int_array([1, 1])] = narrow
    assert list(narrow) == ["a", "b"]
    assert list(wide) == ["c", "d"]


@pytest.mark.parametrize("mask, expected", [
    ([1, 0, 1], ["z", "b", "z"]),
    ([0, -2, 0], ["a", "z", "c"]),
    ([0, 0, 0], ["a", "b", "c"]),
])
def test_string_assignment_through_a_mask(abc, mask, expected):
    abc[int_array(mask)] = "z"
    assert list(abc) == expected


def test_mask_is_read_through_its_own_selection(abc):
    wide = int_array([1, 0, 0, 1, 1])
    abc[wide[int_array([1, 1, 0, 0, 1])]] = "z"   # the mask reads 1, 0, 1
    assert list(abc) == ["z", "b", "z"]


@pytest.mark.parametrize("mask_length", [2, 4, 0])
def test_string_assignment_through_a_mask_of_another_length(abc, mask_length):
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        abc[int_array([1] * mask_length)] = "z"
    assert list(abc) == ["a", "b", "c"]


# --- assignment from another array --------------------------------------------

@pytest.mark.parametrize("key, source, expected", [
    (slice(0, 2), ["x", "y"], ["x", "y", "c"]),
    (slice(None, None, -1), ["x", "y", "z"], ["z", "y", "x"]),
    (1, ["x"], ["a", "x", "c"]),
    (slice(1, 1), [], ["a", "b", "c"]),
])
def test_array_assignment_through_index_or_slice(cls, abc, key, source, expected):
    abc[key] = make(cls, source)
    assert list(abc) == expected


def test_array_assignment_carries_strings_across_tables(cls):
    # "b" is number 1 in the source's table and number 2 in the target's.
    target = make(cls, ["a", "b"])
    target[0:2] = make(cls, ["b", "a"])
    assert list(target) == ["b", "a"]


def test_array_assignment_from_itself_reads_each_element_just_before_writing(cls, abc):
    abc[::-1] = abc
    assert list(abc) == ["a", "b", "a"]


@pytest.mark.parametrize("key, length", [(slice(0, 2), 3), (slice(0, 2), 1), (0, 2), (slice(0, 0), 1)])
def test_array_assignment_of_the_wrong_length(cls, abc, key, length):
    with raises_exactly(IndexError, DIMENSIONS):
        abc[key] = cls("x", length)
    assert list(abc) == ["a", "b", "c"]


@pytest.mark.parametrize("key, error, text", [
    (3, IndexError, "Index out of range"),
    (1.0, TypeError, "Object is not a slice"),
])
def test_array_assignment_through_a_bad_index(cls, abc, key, error, text):
    with raises_exactly(error, text):
        abc[key] = cls("x", 1)
    assert list(abc) == ["a", "b", "c"]


@pytest.mark.parametrize("source, expected", [
    (["x", "y", "z"], ["x", "b", "z"]),   # as long as the array: positional
    (["x", "y"], ["x", "b", "y"]),        # as long as the selection: in order
])
def test_array_assignment_through_a_mask(cls, abc, source, expected):
    abc[int_array([1, 0, 1])] = make(cls, source)
    assert list(abc) == expected


@pytest.mark.parametrize("mask, length, error, text", [
    ([1, 0, 1], 1, IndexError, MASKED_DIMENSIONS),
    ([1, 0, 1], 4, IndexError, MASKED_DIMENSIONS),
    ([1, 0], 3, vexel.ArgExc, DIMENSIONS),
    ([1, 0, 1, 0], 2, vexel.ArgExc, DIMENSIONS),
])
def test_array_assignment_through_a_mask_errors(cls, abc, mask, length, error, text):
    with raises_exactly(error, text):
        abc[int_array(mask)] = cls("x", length)
    assert list(abc) == ["a", "b", "c"]


# --- comparison ---------------------------------------------------------------

@pytest.mark.parametrize("compare, expected", [
    (lambda a: a == "b", [0, 1, 0, 1]),
    (lambda a: a != "b", [1, 0, 1, 0]),
    (lambda a: "b" == a, [0, 1, 0, 1]),
    (lambda a: "b" != a, [1, 0, 1, 0]),
    (lambda a: a == "q", [0, 0, 0, 0]),
    (lambda a: a != "q", [1, 1, 1, 1]),
    (lambda a: "q" == a, [0, 0, 0, 0]),
    (lambda a: "q" != a, [1, 1, 1, 1]),
])
def test_comparison_with_a_string(cls, compare, expected):
    a = make(cls, ["a", "b", "c", "b"])
    result = compare(a)
    assert type(result) is vexel.IntArray
    assert list(result) == expected


def test_arrays_with_different_tables_compare_by_content(cls):
    # "a" is number 1 in x's table and number 2 in y's.
    x = make(cls, ["a", "b", "a", "c"])
    y = make(cls, ["b", "b", "a", "a"])
    assert list(x == y) == [0, 1, 1, 0]
    assert list(x != y) == [1, 0, 0, 1]
    assert list(x == x) == [1, 1, 1, 1]


@pytest.mark.parametrize("other", [5, None, vexel.IntArray(2)])
def test_comparison_with_other_objects_is_not_element_wise(cls, other):
    # No overload takes them: Python falls back to identity.
    a = cls(2)
    assert (a == other) is False
    assert (a != other) is True


def test_narrow_and_wide_arrays_never_compare_element_wise():
    narrow = vexel.StringArray("a", 2)
    wide = vexel.WstringArray("a", 2)
    assert (narrow == wide) is False
    assert (wide != narrow) is True


def test_comparison_of_empty_arrays(cls):
    assert list(cls(0) == cls(0)) == []
    assert list(cls(0) != "a") == []


def test_comparison_of_arrays_of_different_lengths(cls):
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        cls(2) == cls(3)
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        cls(2) != cls(0)
