"""Sums, differences, products and negation of Vec3 values with vectors,
numbers, tuples and lists; which overload takes which operand; wrap-around of
the integer classes; the in-place forms keep the receiver object."""

import operator

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, CONVERSION_ERRORS, FLOAT_CLASSES, I32_MAX, I32_MIN, INTEGER_CLASSES,
    OTHER_TYPE_CLASSES, TUPLE_OF_3, V3c, V3d, V3f, V3i, V3s, assert_vec, comps, f32, fitted,
    name_of)

VALUE_OPS = {"+": operator.add, "-": operator.sub, "*": operator.mul}
IN_PLACE_OPS = {"+": operator.iadd, "-": operator.isub, "*": operator.imul}


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("op, expected", [("+", (5, 7, 9)), ("-", (-3, -3, -3)),
                                          ("*", (4, 10, 18))])
def test_with_a_vector_of_the_same_class(cls, op, expected):
    a, b = cls(1, 2, 3), cls(4, 5, 6)
    assert_vec(VALUE_OPS[op](a, b), cls, fitted(cls, expected))
    assert comps(a) == (1, 2, 3) and comps(b) == (4, 5, 6)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("other", OTHER_TYPE_CLASSES, ids=name_of)
@pytest.mark.parametrize("op, expected", [("+", (5, 7, 9)), ("-", (-3, -3, -3)),
                                          ("*", (4, 10, 18))])
def test_with_a_vector_of_another_element_type_the_result_has_the_class_of_self(
        cls, other, op, expected):
    assert_vec(VALUE_OPS[op](cls(1, 2, 3), other(4, 5, 6)), cls, fitted(cls, expected))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("call, expected", [
    (lambda v: v + 5, (6, 7, 8)),
    (lambda v: 5 + v, (6, 7, 8)),
    (lambda v: v - 5, (-4, -3, -2)),
    (lambda v: 5 - v, (4, 3, 2)),
    (lambda v: v * 5, (5, 10, 15)),
    (lambda v: 5 * v, (5, 10, 15)),
    (lambda v: v + True, (2, 3, 4)),
    (lambda v: 0 - v, (-1, -2, -3)),
], ids=["v+s", "s+v", "v-s", "s-v", "v*s", "s*v", "v+True", "0-v"])
def test_with_a_number(cls, call, expected):
    v = cls(1, 2, 3)
    assert_vec(call(v), cls, fitted(cls, expected))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("seq", [tuple, list], ids=name_of)
@pytest.mark.parametrize("call, expected", [
    (lambda v, t: v + t, (2, 3, 4)),
    (lambda v, t: t + v, (2, 3, 4)),
    (lambda v, t: v - t, (0, 1, 2)),
    (lambda v, t: t - v, (0, -1, -2)),
], ids=["v+t", "t+v", "v-t", "t-v"])
def test_with_a_tuple_or_a_list(cls, seq, call, expected):
    v = cls(1, 2, 3)
    assert_vec(call(v, seq((1, 1, 1))), cls, fitted(cls, expected))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("operand", [(1, 2), [1, 2, 3, 4], (), [], ((1, 2, 3),)])
@pytest.mark.parametrize("call", [
    lambda v, t: v + t, lambda v, t: t + v, lambda v, t: v - t, lambda v, t: t - v,
], ids=["v+t", "t+v", "v-t", "t-v"])
def test_sequence_of_another_length(cls, operand, call):
    with raises_exactly(vexel.LogicExc, TUPLE_OF_3):
        call(cls(1, 2, 3), operand)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("operand", [(1, "a", 3), [None, 1, 1], (1, 1, 10 ** 400)])
@pytest.mark.parametrize("call", [
    lambda v, t: v + t, lambda v, t: t + v, lambda v, t: v - t, lambda v, t: t - v,
], ids=["v+t", "t+v", "v-t", "t-v"])
def test_sequence_item_that_does_not_convert(cls, operand, call):
    with pytest.raises(CONVERSION_ERRORS):
        call(cls(1, 2, 3), operand)


@pytest.mark.parametrize("cls, operand", [
    (V3c, (300, 0, 0)), (V3c, [-1, 0, 0]), (V3c, (1.5, 0, 0)),
    (V3s, (0, 40000, 0)), (V3s, [0, 0, 2.0]),
    (V3i, (2 ** 31, 0, 0)), (V3i, [0.5, 0, 0]),
])
def test_integer_sequence_items_are_converted_strictly(cls, operand):
    with pytest.raises(CONVERSION_ERRORS):
        cls(1, 2, 3) + operand
    with pytest.raises(CONVERSION_ERRORS):
        operand - cls(1, 2, 3)


@pytest.mark.parametrize("cls, call, expected", [
    (V3c, lambda: V3c(200, 0, 0) + V3c(100, 0, 0), (44, 0, 0)),
    (V3c, lambda: V3c(1, 2, 3) - 5, (252, 253, 254)),
    (V3c, lambda: 5 - V3c(1, 2, 3), (4, 3, 2)),
    (V3c, lambda: V3c(16, 2, 3) * V3c(16, 2, 3), (0, 4, 9)),
    (V3c, lambda: 2 * V3c(200, 1, 255), (144, 2, 254)),
    (V3c, lambda: V3c(250, 0, 0) + (10, 0, 255), (4, 0, 255)),
    (V3c, lambda: (0, 0, 0) - V3c(1, 2, 3), (255, 254, 253)),
    (V3c, lambda: -V3c(1, 0, 255), (255, 0, 1)),
    (V3s, lambda: V3s(30000, 0, 0) + V3s(30000, 0, 0), (-5536, 0, 0)),
    (V3s, lambda: V3s(200, 0, 0) * V3s(200, 0, 0), (-25536, 0, 0)),
    (V3s, lambda: V3s(-32768, 0, 1) - 1, (32767, -1, 0)),
    (V3s, lambda: 32767 + V3s(1, 0, -32767), (-32768, 32767, 0)),
    (V3s, lambda: -V3s(-32768, 1, 0), (-32768, -1, 0)),
    (V3i, lambda: V3i(I32_MAX, 0, -1) + 1, (I32_MIN, 1, 0)),
    (V3i, lambda: V3i(I32_MIN, 0, 1) - 1, (I32_MAX, -1, 0)),
    (V3i, lambda: V3i(65536, 46341, 1) * V3i(65536, 46341, 1), (0, -2147479015, 1)),
    (V3i, lambda: V3i(I32_MAX, 0, 0) * 2, (-2, 0, 0)),
    (V3i, lambda: [I32_MAX, 0, 0] + V3i(I32_MAX, 0, 0), (-2, 0, 0)),
    (V3i, lambda: -V3i(I32_MIN, 5, 0), (I32_MIN, -5, 0)),
])
def test_integer_results_wrap_around_in_the_element_width(cls, call, expected):
    assert_vec(call(), cls, expected)


@pytest.mark.parametrize("call, cls, expected", [
    # the operand is converted to the element type of self first
    (lambda: V3c(1, 2, 3) + V3f(300.7, 0, 0), V3c, (45, 2, 3)),
    (lambda: V3c(1, 2, 3) - V3d(-1.9, 1e30, 0), V3c, (2, 2, 3)),
    (lambda: V3c(1, 1, 1) * V3i(257, -1, 256), V3c, (1, 255, 0)),
    (lambda: V3s(1, 0, 0) + V3i(70000, 0, 0), V3s, (4465, 0, 0)),
    (lambda: V3i(1, 2, 3) + V3d(1.9, -1.9, 1e10), V3i, (2, 1, I32_MIN + 3)),
    (lambda: V3i(1, 1, 1) * V3f(2.9, -2.9, float("nan")), V3i, (2, -2, I32_MIN)),
    (lambda: V3f(1, 1, 1) * V3d(1e-50, 1, 1), V3f, (0.0, 1.0, 1.0)),
    (lambda: V3f(1, 0, 0) + V3d(2 ** -30, 0, 0), V3f, (1.0, 0.0, 0.0)),
    (lambda: V3d(1, 0, 0) + V3f(2 ** -30, 0, 0), V3d, (1 + 2 ** -30, 0.0, 0.0)),
    (lambda: V3f(1, 2, 3) * V3i(2, 2, 2), V3f, (2.0, 4.0, 6.0)),
    (lambda: V3d(0, 0, 0) + V3i(I32_MIN, I32_MAX, 0), V3d, (float(I32_MIN), float(I32_MAX), 0.0)),
    # a scalar is converted to the element type of self first
    (lambda: V3f(1, 1, 1) * (1 + 2 ** -30), V3f, (1.0, 1.0, 1.0)),
    (lambda: V3d(1, 1, 1) * (1 + 2 ** -30), V3d, (1 + 2 ** -30,) * 3),
    (lambda: V3f(1, 1, 1) + 0.1, V3f, (f32(1 + f32(0.1)),) * 3),
    (lambda: (0.1, 0, 0) + V3f(1, 0, 0), V3f, (f32(1 + f32(0.1)), 0.0, 0.0)),
    (lambda: V3f(0, 0, 0) + 1e300, V3f, (float("inf"),) * 3),
])
def test_conversion_of_the_operand(call, cls, expected):
    assert_vec(call(), cls, expected)


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_float_negation_gives_negative_zero(cls):
    assert_vec(-cls(0, 1, 2), cls, (-0.0, -1.0, -2.0))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_negation_returns_a_new_vector(cls):
    v = cls(1, 2, 3)
    n = -v
    assert n is not v
    assert comps(v) == (1, 2, 3)
    assert_vec(n, cls, fitted(cls, (-1, -2, -3)))


# --- operands that no overload takes ------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
@pytest.mark.parametrize("operand", ["abc", None, object(), 1j, {1: 2}],
                         ids=["str", "None", "object", "complex", "dict"])
def test_operands_no_overload_takes_end_in_type_error(cls, op, operand):
    v = cls(1, 2, 3)
    with pytest.raises(TypeError):
        op(v, operand)
    with pytest.raises(TypeError):
        op(operand, v)
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls, other", [(cls, other) for cls in ALL_CLASSES
                                        for other in (V3c, V3s) if other is not cls])
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_V3c_and_V3s_are_operands_of_their_own_class_only(cls, other, op):
    with pytest.raises(TypeError):
        op(cls(1, 2, 3), other(1, 1, 1))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_a_list_does_not_multiply(cls):
    with pytest.raises(TypeError):
        cls(1, 2, 3) * [1, 2, 3]
    with pytest.raises(TypeError):
        [1, 2, 3] * cls(1, 2, 3)


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_a_float_is_not_an_integer_scalar(cls, op):
    with pytest.raises(TypeError):
        op(cls(1, 2, 3), 1.5)
    with pytest.raises(TypeError):
        op(1.5, cls(1, 2, 3))


@pytest.mark.parametrize("cls, scalar", [(V3c, 256), (V3c, -1), (V3s, 32768), (V3s, -32769),
                                         (V3i, 2 ** 31), (V3i, -2 ** 31 - 1), (V3i, 10 ** 30),
                                         (V3f, 10 ** 400), (V3d, -10 ** 400)])
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_a_scalar_out_of_range_of_the_element_type_is_refused(cls, scalar, op):
    with pytest.raises(CONVERSION_ERRORS):
        op(cls(1, 2, 3), scalar)
    with pytest.raises(CONVERSION_ERRORS):
        op(scalar, cls(1, 2, 3))


# --- in-place forms -----------------------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("other", OTHER_TYPE_CLASSES, ids=name_of)
@pytest.mark.parametrize("op, expected", [("+", (5, 7, 9)), ("-", (-3, -3, -3)),
                                          ("*", (4, 10, 18))])
def test_in_place_with_a_vector_keeps_the_receiver_object(cls, other, op, expected):
    v = cls(1, 2, 3)
    alias = v
    v = IN_PLACE_OPS[op](v, other(4, 5, 6))
    assert v is alias
    assert_vec(alias, cls, fitted(cls, expected))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_in_place_product_with_a_number_keeps_the_receiver_object(cls):
    v = cls(1, 2, 3)
    alias = v
    v *= 3
    assert v is alias
    assert_vec(alias, cls, (3, 6, 9))


@pytest.mark.parametrize("cls, start, call, expected", [
    (V3c, (200, 1, 2), lambda v: operator.iadd(v, V3i(100, 255, 254)), (44, 0, 0)),
    (V3c, (1, 2, 3), lambda v: operator.isub(v, V3f(2.9, 300.5, 0)), (255, 214, 3)),
    (V3c, (100, 1, 1), lambda v: operator.imul(v, 3), (44, 3, 3)),
    (V3s, (20000, 1, 1), lambda v: operator.imul(v, 2), (-25536, 2, 2)),
    (V3s, (0, 0, 0), lambda v: operator.isub(v, V3i(32769, 0, 0)), (32767, 0, 0)),
    (V3i, (I32_MAX, 1, 1), lambda v: operator.iadd(v, V3i(1, 0, 0)), (I32_MIN, 1, 1)),
    (V3i, (1, 1, 1), lambda v: operator.imul(v, V3d(1e10, -0.5, 7.9)), (I32_MIN, 0, 7)),
    (V3f, (1, 1, 1), lambda v: operator.imul(v, 1 + 2 ** -30), (1.0, 1.0, 1.0)),
    (V3f, (1, 0, 0), lambda v: operator.iadd(v, V3d(0.1, 0, 0)), (f32(1 + f32(0.1)), 0.0, 0.0)),
])
def test_in_place_results(cls, start, call, expected):
    v = cls(*start)
    r = call(v)
    assert r is v
    assert_vec(v, cls, expected)


@pytest.mark.parametrize("cls, op, operand", [
    (V3c, "+", V3c(1, 1, 1)), (V3c, "-", V3c(1, 1, 1)), (V3c, "*", V3c(1, 1, 1)),
    (V3s, "+", V3s(1, 1, 1)), (V3s, "-", V3s(1, 1, 1)), (V3s, "*", V3s(1, 1, 1)),
    (V3c, "+", V3s(1, 1, 1)), (V3i, "*", V3c(1, 1, 1)),
    *[(cls, op, operand) for cls in ALL_CLASSES for op in ("+", "-")
      for operand in (1, (1, 1, 1), [1, 1, 1])],
    *[(cls, "*", operand) for cls in ALL_CLASSES for operand in ((2,), (1, 1, 1), [1, 1, 1])],
    *[(cls, op, "x") for cls in ALL_CLASSES for op in ("+", "-", "*")],
])
def test_in_place_forms_that_do_not_exist_raise_type_error_and_change_nothing(cls, op, operand):
    v = cls(1, 2, 3)
    alias = v
    with pytest.raises(TypeError):
        v = IN_PLACE_OPS[op](v, operand)
    assert v is alias
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_plain_sum_with_a_tuple_works_where_the_in_place_one_does_not(cls):
    v = cls(1, 2, 3)
    assert_vec(v + (1, 1, 1), cls, (2, 3, 4))
    with pytest.raises(TypeError):
        v += (1, 1, 1)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_in_place_result_shares_the_value_with_every_name(cls):
    v = cls(1, 2, 3)
    names = [v, v]
    v += V3i(1, 1, 1)
    v -= V3f(0, 0, 1)
    v *= V3d(2, 2, 2)
    v *= 2
    for w in names:
        assert w is v
        assert_vec(w, cls, (8, 12, 12))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_in_place_result_of_a_python_subclass_is_the_receiver(cls):
    sub = type("Sub", (cls,), {})
    v = sub(1, 2, 3)
    v.tag = "kept"
    alias = v
    v += V3i(1, 1, 1)
    v *= 2
    v /= 2
    assert v is alias and type(v) is sub and v.tag == "kept"
    assert comps(v) == (2, 3, 4)
    assert v.negate() is alias and (-v) is not alias
