"""Making a Vec3 value: from nothing, one number, three numbers, a tuple, a
list or another vector, with narrowing to the integer element types and the
exact errors of the constructor."""

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, BAD_CONSTRUCTOR, CONVERSION_ERRORS, FLOAT_CLASSES, I32_MAX, I32_MIN, INF,
    INTEGER_CLASSES, NAN, OTHER_TYPE_CLASSES, TUPLE_OF_3, LyingList, LyingTuple, V3c, V3d, V3f,
    V3i, V3s, assert_vec, comps, f32, name_of)

LIST_OF_3 = "list must have length of 3"


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_no_argument_gives_the_zero_vector(cls):
    assert_vec(cls(), cls, (0, 0, 0))


# One number goes to all three components. Per class: V3c, V3s, V3i, V3f, V3d.
@pytest.mark.parametrize("number, expected", [
    (7, (7, 7, 7, 7.0, 7.0)),
    (True, (1, 1, 1, 1.0, 1.0)),
    (-1, (255, -1, -1, -1.0, -1.0)),
    (2.9, (2, 2, 2, f32(2.9), 2.9)),
    (-7.9, (249, -7, -7, f32(-7.9), -7.9)),
    (-0.5, (0, 0, 0, -0.5, -0.5)),
    (300.5, (44, 300, 300, 300.5, 300.5)),
    (40000, (64, -25536, 40000, 40000.0, 40000.0)),
    (2 ** 24 + 1, (1, 1, 2 ** 24 + 1, 2.0 ** 24, 2.0 ** 24 + 1)),
    (2 ** 24 + 3, (3, 3, 2 ** 24 + 3, 2.0 ** 24 + 4, 2.0 ** 24 + 3)),   # ties to even
    (2147483647.9, (255, -1, I32_MAX, 2.0 ** 31, 2147483647.9)),
    # past the 32-bit intermediate: V3s and V3i read its most negative value
    (3000000000.0, (0, 0, I32_MIN, 3e9, 3e9)),
    (4294967297.0, (1, 0, I32_MIN, 2.0 ** 32, 4294967297.0)),
    # past the 64-bit intermediate of V3c, and the values without an integer
    (10 ** 20, (0, 0, I32_MIN, f32(1e20), 1e20)),
    (1e30, (0, 0, I32_MIN, f32(1e30), 1e30)),
    (INF, (0, 0, I32_MIN, INF, INF)),
    (-INF, (0, 0, I32_MIN, -INF, -INF)),
    (NAN, (0, 0, I32_MIN, NAN, NAN)),
])
def test_one_number_narrows_into_every_component(number, expected):
    for cls, value in zip(ALL_CLASSES, expected):
        assert_vec(cls(number), cls, (value,) * 3)


@pytest.mark.parametrize("args, expected", [
    ((1.9, -1, 256), (1, 255, 0)),
    ((300, 0, 0), (44, 0, 0)),
    ((1.5, 2, 3), (1, 2, 3)),
    ((-7.9, 511, NAN), (249, 255, 0)),
])
def test_three_numbers_narrow_each_component_into_V3c(args, expected):
    assert_vec(V3c(*args), V3c, expected)


@pytest.mark.parametrize("cls, args, expected", [
    (V3s, (40000, -40000, 7.9), (-25536, 25536, 7)),
    (V3s, (1e10, -32768.5, INF), (0, -32768, 0)),
    (V3i, (3000000000.0, -7.9, True), (I32_MIN, -7, 1)),
    (V3i, (I32_MAX, I32_MIN, -0.0), (I32_MAX, I32_MIN, 0)),
    (V3f, (0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3f, (2 ** 24 + 1, 1e-50, -1e300), (2.0 ** 24, 0.0, -INF)),
    (V3d, (0.1, 0.2, 0.3), (0.1, 0.2, 0.3)),
    (V3d, (2 ** 53 + 1, False, -0.0), (2.0 ** 53, 0.0, -0.0)),
])
def test_three_numbers(cls, args, expected):
    assert_vec(cls(*args), cls, expected)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("args", [
    (1, "a", 3), ("a", 1, 2), (1, 2, None), (V3f(), 1, 2), ((1,), 2, 3), (1, 2, [3]),
])
def test_three_arguments_that_are_not_numbers(cls, args):
    with raises_exactly(vexel.LogicExc, BAD_CONSTRUCTOR):
        cls(*args)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source", [(1, 2, 3), [1, 2, 3], (True, 2, 3), [True, 2, 3],
                                    LyingTuple((1, 2, 3, 4), 3), LyingList([1, 2, 3, 4], 3)])
def test_tuple_or_list_of_three(cls, source):
    assert_vec(cls(source), cls, (1, 2, 3))


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_float_sequence_items_are_rounded_to_the_element_type(cls):
    round_ = f32 if cls is V3f else float
    for source in [(0.1, -2.5, 1e-50), [0.1, -2.5, 1e-50]]:
        assert_vec(cls(source), cls, (round_(0.1), -2.5, round_(1e-50)))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source, text", [
    ((), TUPLE_OF_3), ((1, 2), TUPLE_OF_3), ((1, 2, 3, 4), TUPLE_OF_3), (((1, 2, 3),), TUPLE_OF_3),
    (LyingTuple((1, 2, 3), 2), TUPLE_OF_3),
    ([], LIST_OF_3), ([1, 2], LIST_OF_3), ([1, 2, 3, 4], LIST_OF_3),
    (LyingList([1, 2, 3], 4), LIST_OF_3),
])
def test_sequence_of_another_length(cls, source, text):
    with raises_exactly(vexel.LogicExc, text):
        cls(source)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_length_is_compared_by_python_equality(cls):
    assert_vec(cls(LyingTuple((4, 5, 6), 3.0)), cls, (4, 5, 6))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source", [LyingTuple((1, 2), 3), LyingTuple((), 3),
                                    LyingList([1], 3)])
def test_sequence_whose_len_overstates_raises_the_item_access_error(cls, source):
    with pytest.raises(IndexError):
        cls(source)


class FailingLen(tuple):
    def __len__(self):
        raise ZeroDivisionError("no length here")


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_error_of_len_passes_through(cls):
    with raises_exactly(ZeroDivisionError, "no length here"):
        cls(FailingLen((1, 2, 3)))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source", [(1, "a", 3), ["a", 2, 3], (1, 2, None), [1, 2, (3,)],
                                    (10 ** 400, 0, 0)])
def test_sequence_item_that_does_not_convert_raises_the_conversion_error(cls, source):
    with pytest.raises(CONVERSION_ERRORS):
        cls(source)


# The items are converted strictly to the integer type: no narrowing.
@pytest.mark.parametrize("cls, source", [
    (V3c, (300, 0, 0)), (V3c, [0, -1, 0]), (V3c, (1.5, 2, 3)), (V3c, [1, 2, 3.0]),
    (V3s, (40000, 0, 0)), (V3s, [0, 0, -32769]), (V3s, (2.9, 0, 0)),
    (V3i, (2 ** 31, 0, 0)), (V3i, [I32_MIN - 1, 0, 0]), (V3i, (1.5, 0, 0)), (V3i, [NAN, 0, 0]),
])
def test_integer_sequence_items_are_not_narrowed(cls, source):
    with pytest.raises(CONVERSION_ERRORS):
        cls(source)


@pytest.mark.parametrize("cls, source", [
    (V3c, (0, 255, 7)), (V3s, [-32768, 32767, 0]), (V3i, (I32_MIN, I32_MAX, -1)),
])
def test_integer_sequence_items_at_the_limits_of_the_type(cls, source):
    assert_vec(cls(source), cls, tuple(source))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source", ["abc", "5", b"123", None, {}, {1, 2, 3}, object(), 1j,
                                    range(3), V3c(1, 2, 3), V3s(1, 2, 3)])
def test_one_argument_of_no_accepted_kind(cls, source):
    with raises_exactly(vexel.LogicExc, BAD_CONSTRUCTOR):
        cls(source)


@pytest.mark.parametrize("cls, source, expected", [
    (V3c, V3i(257, -1, 1000), (1, 255, 232)),
    (V3c, V3f(-1.5, 2.5, 255.9), (255, 2, 255)),
    (V3c, V3d(256.5, -0.9, 1e30), (0, 0, 0)),
    (V3s, V3i(70000, -1, 5), (4464, -1, 5)),
    (V3s, V3d(-32768.9, 32767.9, 1e12), (-32768, 32767, 0)),
    (V3i, V3i(1, 2, 3), (1, 2, 3)),
    (V3i, V3d(1e10, 0, 0), (I32_MIN, 0, 0)),
    (V3i, V3f(NAN, INF, -INF), (I32_MIN, I32_MIN, I32_MIN)),
    (V3i, V3d(-7.9, 7.9, -2147483648.5), (-7, 7, I32_MIN)),
    (V3f, V3d(0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3f, V3i(2 ** 24 + 1, 2 ** 24 + 3, -7), (2.0 ** 24, 2.0 ** 24 + 4, -7.0)),
    (V3f, V3f(0.5, -1.5, 3), (0.5, -1.5, 3.0)),
    (V3d, V3f(0.1, 0.2, 0.3), (f32(0.1), f32(0.2), f32(0.3))),
    (V3d, V3i(I32_MIN, I32_MAX, 0), (float(I32_MIN), float(I32_MAX), 0.0)),
    (V3d, V3d(0.1, -0.0, 1e300), (0.1, -0.0, 1e300)),
])
def test_another_vector(cls, source, expected):
    before = comps(source)
    assert_vec(cls(source), cls, expected)
    assert_vec(source, type(source), before)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("source_cls", OTHER_TYPE_CLASSES, ids=name_of)
def test_the_three_vector_classes_are_accepted_by_every_class(cls, source_cls):
    assert_vec(cls(source_cls(1, 2, 3)), cls, (1, 2, 3))


@pytest.mark.parametrize("cls", OTHER_TYPE_CLASSES, ids=name_of)
def test_construction_from_the_own_class_is_an_independent_copy(cls):
    v = cls(1, 2, 3)
    w = cls(v)
    assert w is not v
    w.x = 9
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("base", OTHER_TYPE_CLASSES, ids=name_of)
def test_an_object_of_a_python_subclass_is_read_as_its_base(cls, base):
    sub = type("Sub", (base,), {})
    assert_vec(cls(sub(4, 5, 6)), cls, (4, 5, 6))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("call", [
    lambda cls: cls(1, 2),
    lambda cls: cls(1, 2, 3, 4),
    lambda cls: cls(x=1),
    lambda cls: cls(1, y=2, z=3),
    lambda cls: cls((1, 2, 3), 0),
])
def test_other_argument_counts_and_keywords(cls, call):
    with pytest.raises(TypeError):
        call(cls)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("args", [(10 ** 400,), (1, 10 ** 400, 3), (-10 ** 400, 0, 0)])
def test_a_number_too_large_for_a_double_is_refused(cls, args):
    with pytest.raises((OverflowError, vexel.LogicExc)):
        cls(*args)


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
def test_integer_components_are_python_ints(cls):
    v = cls(1.9, 2, 3)
    assert [type(c) for c in comps(v)] == [int, int, int]
