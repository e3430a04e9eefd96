"""Vec3 values as sequences of three numbers, their component properties,
setValue and copies, the product with a tuple of one or three numbers, and
tuple operands whose __len__ does not tell the truth."""

import copy
import operator

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, BAD_IN_PLACE_DIVISOR, COMPARE_TUPLE, CONVERSION_ERRORS, DIVISION_TUPLE,
    I32_MAX, I32_MIN, INTEGER_CLASSES, TUPLE_OF_3, LyingList, LyingTuple, V3c,
    V3d, V3f, V3i, V3s, assert_vec, comps, f32, fitted, name_of)

OUT_OF_RANGE = "Index out of range"
TUPLE_OF_1_OR_3 = "tuple must have length of 1 or 3"

# --- sequence protocol ----------------------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_length_and_reading_by_index(cls):
    v = cls(4, 5, 6)
    assert len(v) == 3
    element = int if cls in INTEGER_CLASSES else float
    for index, expected in [(0, 4), (1, 5), (2, 6), (-1, 6), (-2, 5), (-3, 4), (True, 5)]:
        assert v[index] == expected
        assert type(v[index]) is element


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("index", [3, -4, 100, 2 ** 31, 2 ** 63, -2 ** 63 - 1, 2 ** 100, -2 ** 100])
def test_index_out_of_range(cls, index):
    v = cls(4, 5, 6)
    with raises_exactly(IndexError, OUT_OF_RANGE):
        v[index]
    with raises_exactly(IndexError, OUT_OF_RANGE):
        v[index] = 1
    assert comps(v) == (4, 5, 6)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("index", [1.0, "0", None, slice(0, 2), (0,), V3i(0, 0, 0)])
def test_index_that_is_not_an_int(cls, index):
    v = cls(4, 5, 6)
    with pytest.raises(TypeError):
        v[index]
    with pytest.raises(TypeError):
        v[index] = 1
    assert comps(v) == (4, 5, 6)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_writing_by_index_changes_the_object_in_place(cls):
    v = cls(4, 5, 6)
    alias = v
    v[1] = 9
    v[-1] = 7
    v[-3] = True
    assert v is alias
    assert_vec(v, cls, (1, 9, 7))


@pytest.mark.parametrize("cls, value", [
    (V3c, 256), (V3c, -1), (V3c, 1.5), (V3s, 32768), (V3s, -32769), (V3s, 2.0),
    (V3i, 2 ** 31), (V3i, I32_MIN - 1), (V3i, 0.5), (V3f, 10 ** 400), (V3d, -10 ** 400),
    *[(cls, bad) for cls in ALL_CLASSES for bad in ("1", None, (1,), [1])],
])
def test_written_value_must_convert_to_the_element_type(cls, value):
    v = cls(4, 5, 6)
    with pytest.raises(CONVERSION_ERRORS):
        v[0] = value
    # the value is converted before the index is tested
    with pytest.raises(CONVERSION_ERRORS):
        v[7] = value
    assert comps(v) == (4, 5, 6)


@pytest.mark.parametrize("cls, value, stored", [
    (V3f, 0.1, f32(0.1)), (V3f, 2 ** 24 + 1, 2.0 ** 24), (V3d, 0.1, 0.1), (V3d, -0.0, -0.0),
    (V3c, 255, 255), (V3s, -32768, -32768), (V3i, I32_MAX, I32_MAX),
])
def test_written_value_is_stored_in_the_element_type(cls, value, stored):
    v = cls(4, 5, 6)
    v[2] = value
    assert_vec(v, cls, (4, 5, stored))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_iteration_and_unpacking(cls):
    v = cls(1, 2, 3)
    assert list(v) == [1, 2, 3]
    x, y, z = v
    assert (x, y, z) == (1, 2, 3)
    assert tuple(v) == (1, 2, 3)


# --- properties, setValue, copies ----------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_component_properties_read_and_write(cls):
    v = cls(1, 2, 3)
    v.x, v.y, v.z = 7, 8, 9
    assert_vec(v, cls, (7, 8, 9))
    assert (v[0], v[1], v[2]) == (7, 8, 9)


@pytest.mark.parametrize("cls, value", [(V3c, 300), (V3c, -1), (V3s, 1 << 15), (V3i, 1.5),
                                        (V3i, 2 ** 40), (V3f, "a"), (V3d, None), (V3c, "1")])
def test_component_property_refuses_a_value_the_type_does_not_take(cls, value):
    v = cls(1, 2, 3)
    for name in "xyz":
        with pytest.raises(CONVERSION_ERRORS):
            setattr(v, name, value)
    assert comps(v) == (1, 2, 3)


def test_V3f_property_rounds_to_single_precision():
    v = V3f()
    v.y = 0.1
    assert v.y == f32(0.1)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_set_value(cls):
    v = cls(1, 2, 3)
    alias = v
    assert v.setValue(4, 5, 6) is None
    assert v is alias
    assert_vec(v, cls, (4, 5, 6))


@pytest.mark.parametrize("cls, args", [
    (V3c, (0, 0, 256)), (V3c, (-1, 0, 0)), (V3s, (0, 40000, 0)), (V3i, (1.5, 0, 0)),
    (V3i, (0, 0, 2 ** 31)), (V3f, (0, "a", 0)), (V3d, (None, 0, 0)), (V3f, (10 ** 400, 0, 0)),
])
def test_set_value_converts_before_it_writes(cls, args):
    v = cls(1, 2, 3)
    with pytest.raises(CONVERSION_ERRORS):
        v.setValue(*args)
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("args", [(), (1, 2), (1, 2, 3, 4), ((1, 2, 3),)])
def test_set_value_takes_three_numbers(cls, args):
    v = cls(1, 2, 3)
    with pytest.raises(TypeError):
        v.setValue(*args)
    assert comps(v) == (1, 2, 3)


def test_V3f_set_value_rounds_to_single_precision():
    v = V3f()
    v.setValue(0.1, 0.2, 2 ** 24 + 1)
    assert comps(v) == (f32(0.1), f32(0.2), 2.0 ** 24)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("make_copy", [copy.copy, copy.deepcopy, lambda v: v.__copy__(),
                                       lambda v: v.__deepcopy__({})],
                         ids=["copy", "deepcopy", "__copy__", "__deepcopy__"])
def test_copies_are_equal_and_independent(cls, make_copy):
    v = cls(1, 2, 3)
    w = make_copy(v)
    assert w is not v
    assert_vec(w, cls, (1, 2, 3))
    w.x = 5
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_deepcopy_inside_a_container(cls):
    v = cls(1, 2, 3)
    box = copy.deepcopy({"a": [v, v]})
    assert box["a"][0] == v and box["a"][0] is not v


# --- product with a tuple -------------------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("t, expected", [((2,), (2, 4, 6)), ((1, 2, 3), (1, 4, 9)),
                                         ((0, 3, 2), (0, 6, 6)), ((True,), (1, 2, 3)),
                                         (LyingTuple((2, 2, 2), 1), (2, 4, 6)),
                                         (LyingTuple((3, 1, 1, 9), 3), (3, 2, 3))])
def test_product_with_a_tuple_on_either_side(cls, t, expected):
    v = cls(1, 2, 3)
    for product in (v * t, t * v, v.__mul__(t), v.__rmul__(t)):
        assert_vec(product, cls, fitted(cls, expected))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("t", [(), (1, 2), (1, 2, 3, 4), LyingTuple((1, 2, 3), 2),
                               LyingTuple((1,), 0)])
def test_product_with_a_tuple_of_another_length(cls, t):
    for call in (lambda: cls(1, 2, 3) * t, lambda: t * cls(1, 2, 3)):
        with raises_exactly(vexel.LogicExc, TUPLE_OF_1_OR_3):
            call()


@pytest.mark.parametrize("cls, v, t, expected", [
    (V3c, (100, 1, 1), (3,), (44, 3, 3)),
    (V3c, (16, 2, 255), (16, 128, 255), (0, 0, 1)),
    (V3s, (20000, 0, 0), (2,), (-25536, 0, 0)),
    (V3s, (-32768, 1, 1), (-1, -1, -1), (-32768, -1, -1)),
    (V3i, (I32_MAX, 65536, 1), (2, 65536, -1), (-2, 0, -1)),
    (V3f, (1, 1, 1), (1 + 2 ** -30,), (1.0, 1.0, 1.0)),
    (V3f, (1, 1, 1), (0.1, 1e-50, 1e300), (f32(0.1), 0.0, float("inf"))),
    (V3d, (1, 1, 1), (1 + 2 ** -30,), (1 + 2 ** -30,) * 3),
])
def test_product_with_a_tuple_in_the_element_type(cls, v, t, expected):
    assert_vec(cls(*v) * t, cls, expected)


@pytest.mark.parametrize("cls, t", [(V3i, (1.5,)), (V3i, (1, 2, 2 ** 31)), (V3c, (256,)),
                                    (V3c, (-1, 1, 1)), (V3s, (1, 1.0, 1)), (V3f, ("a",)),
                                    (V3d, (1, None, 1))])
def test_product_tuple_items_go_through_the_conversion(cls, t):
    with pytest.raises(CONVERSION_ERRORS):
        cls(1, 2, 3) * t
    with pytest.raises(CONVERSION_ERRORS):
        t * cls(1, 2, 3)


# --- tuples and lists whose __len__ lies ---------------------------------------

SEQUENCE_FORMS = {
    "construct": lambda v, t: type(v)(t),
    "+": lambda v, t: v + t,
    "radd": lambda v, t: t + v,
    "-": lambda v, t: v - t,
    "rsub": lambda v, t: t - v,
    "/": lambda v, t: v / t,
    "rdiv": lambda v, t: t / v,
    "/=": operator.itruediv,
    "==": operator.eq,
    "!=": operator.ne,
    "<": operator.lt,
    ">=": operator.ge,
    "*": operator.mul,
    "rmul": lambda v, t: t * v,
    "equalWithAbsError": lambda v, t: v.equalWithAbsError(t, 1),
    "equalWithRelError": lambda v, t: v.equalWithRelError(t, 1),
}
LIST_FORMS = ["construct", "+", "radd", "-", "rsub", "/", "rdiv", "/="]


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("form", list(SEQUENCE_FORMS.values()), ids=list(SEQUENCE_FORMS))
@pytest.mark.parametrize("items", [(), (1,), (1, 2)], ids=["0 items", "1 item", "2 items"])
def test_tuple_shorter_than_its_len_raises_index_error(cls, form, items):
    v = cls(1, 2, 3)
    with pytest.raises(IndexError):
        form(v, LyingTuple(items, 3))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("form", [SEQUENCE_FORMS[name] for name in LIST_FORMS], ids=LIST_FORMS)
@pytest.mark.parametrize("items", [[], [1], [1, 2]], ids=["0 items", "1 item", "2 items"])
def test_list_shorter_than_its_len_raises_index_error(cls, form, items):
    v = cls(1, 2, 3)
    with pytest.raises(IndexError):
        form(v, LyingList(items, 3))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("length", [10 ** 30, -1, "3", 3.5])
def test_len_that_is_not_three(cls, length):
    v = cls(1, 2, 3)
    t = LyingTuple((1, 2, 3), length)
    for call, error, text in [
        (lambda: cls(t), vexel.LogicExc, TUPLE_OF_3),
        (lambda: v + t, vexel.LogicExc, TUPLE_OF_3),
        (lambda: t - v, vexel.LogicExc, TUPLE_OF_3),
        (lambda: v / t, vexel.LogicExc, DIVISION_TUPLE),
        (lambda: t / v, vexel.LogicExc, TUPLE_OF_3),
        (lambda: v == t, vexel.LogicExc, COMPARE_TUPLE),
        (lambda: v * t, vexel.LogicExc, TUPLE_OF_1_OR_3),
        (lambda: v.equalWithAbsError(t, 0), vexel.LogicExc, COMPARE_TUPLE),
        (lambda: operator.itruediv(v, t), vexel.ArgExc, BAD_IN_PLACE_DIVISOR),
    ]:
        with raises_exactly(error, text):
            call()
    assert (v < t) is False and (v <= t) is True
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_len_shorter_than_the_tuple_reads_the_first_three_items(cls):
    t = LyingTuple((2, 4, 6, 0), 3)
    v = cls(2, 4, 6)
    assert_vec(v + t, cls, (4, 8, 12))
    assert_vec(v / t, cls, (1, 1, 1))
    assert v == t
    v /= t
    assert_vec(v, cls, (1, 1, 1))
