"""Equality and ordering of Vec3 values with vectors and tuples, and the
tolerance comparisons equalWithAbsError and equalWithRelError."""

import operator

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, COMPARE_TUPLE, CONVERSION_ERRORS, FLOAT_CLASSES, INTEGER_CLASSES, NAN,
    OTHER_TYPE_CLASSES, LyingTuple, V3c, V3d, V3f, V3i, V3s, name_of)

ORDERINGS = {"<": operator.lt, "<=": operator.le, ">": operator.gt, ">=": operator.ge}


def _other_classes(cls):
    return [c for c in ALL_CLASSES if c is not cls]


# --- equality -----------------------------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("operand, equal", [
    ((1, 2, 3), True), ((1, 2, 4), False), ((0, 2, 3), False), ((True, 2, 3), True),
    (LyingTuple((1, 2, 3, 9), 3), True),
])
def test_equality_with_a_tuple(cls, operand, equal):
    v = cls(1, 2, 3)
    assert (v == operand) is equal
    assert (v != operand) is not equal
    assert (operand == v) is equal
    assert (operand != v) is not equal


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("other, equal", [((1, 2, 3), True), ((1, 2, 4), False),
                                          ((3, 2, 1), False)])
def test_equality_of_two_vectors_of_the_class(cls, other, equal):
    assert (cls(1, 2, 3) == cls(*other)) is equal
    assert (cls(1, 2, 3) != cls(*other)) is not equal


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("operand", [(1, 2), (), (1, 2, 3, 4), LyingTuple((1, 2, 3), 2)])
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_equality_with_a_tuple_of_another_length(cls, operand, op):
    with raises_exactly(vexel.LogicExc, COMPARE_TUPLE):
        op(cls(1, 2, 3), operand)
    with raises_exactly(vexel.LogicExc, COMPARE_TUPLE):
        op(operand, cls(1, 2, 3))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_equality_with_a_tuple_whose_len_overstates(cls, op):
    with pytest.raises(IndexError):
        op(cls(1, 2, 3), LyingTuple((1, 2), 3))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_no_equality_with_lists_or_other_classes_falls_back_to_identity(cls):
    v = cls(1, 2, 3)
    for operand in [[1, 2, 3]] + [c(1, 2, 3) for c in _other_classes(cls)]:
        assert (v == operand) is False
        assert (v != operand) is True
        assert (operand == v) is False


@pytest.mark.parametrize("cls, operand", [
    (V3i, (1.5, 2, 3)), (V3i, (1, "2", 3)), (V3i, (1, 2, 2 ** 31)),
    (V3c, (300, 2, 3)), (V3c, (-1, 2, 3)), (V3s, (1, 40000, 3)), (V3s, (1, 2, 3.0)),
    (V3f, (1, None, 3)), (V3d, (1, 2, "3")),
])
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_tuple_items_go_through_the_conversion_to_the_element_type(cls, operand, op):
    with pytest.raises(CONVERSION_ERRORS):
        op(cls(1, 2, 3), operand)


@pytest.mark.parametrize("cls, equal", [(V3f, True), (V3d, False)])
def test_tuple_items_are_rounded_to_the_element_type(cls, equal):
    assert (cls(1, 2, 3) == (1, 2, 3.00000001)) is equal
    assert (cls(1, 2, 3) != (1, 2, 3.00000001)) is not equal


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_nan_is_never_equal(cls):
    v = cls(NAN, 0, 0)
    assert (v == (NAN, 0, 0)) is False
    assert (v != (NAN, 0, 0)) is True
    assert (v == cls(NAN, 0, 0)) is False
    assert (v != cls(NAN, 0, 0)) is True
    assert (v == v) is False


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_negative_zero_equals_zero(cls):
    assert cls(-0.0, 0, 0) == cls(0, 0, 0)
    assert cls(-0.0, 0, 0) == (0, 0, 0)


# --- ordering -----------------------------------------------------------------

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("a, b, results", [
    # results for <, <=, >, >=
    ((1, 2, 3), (1, 2, 4), (True, True, False, False)),
    ((1, 2, 3), (1, 2, 3), (False, True, False, True)),
    ((1, 2, 4), (1, 2, 3), (False, False, True, True)),
    ((1, 5, 0), (2, 0, 0), (False, False, False, False)),
    ((0, 0, 0), (1, 2, 3), (True, True, False, False)),
    ((3, 3, 3), (3, 4, 5), (True, True, False, False)),
])
def test_ordering_is_a_componentwise_partial_order(cls, a, b, results):
    v = cls(*a)
    for op, expected in zip(ORDERINGS.values(), results):
        assert op(v, b) is expected
        assert op(v, cls(*b)) is expected


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_tuple_on_the_left_is_reflected(cls):
    v = cls(1, 2, 3)
    assert ((0, 0, 0) < v) is True
    assert ((0, 0, 0) >= v) is False
    assert ((1, 2, 3) <= v) is True
    assert ((5, 5, 5) > v) is True


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_ordering_reads_three_items_of_a_tuple_and_ignores_its_length(cls):
    v = cls(1, 2, 3)
    assert (v > (0, 0, 0, 99)) is True
    assert (v <= LyingTuple((1, 2, 3), 7)) is True
    for operand in [(0, 0), (), LyingTuple((1,), 3)]:
        with pytest.raises(IndexError):
            v > operand


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("op", list(ORDERINGS), ids=list(ORDERINGS))
def test_ordering_with_an_operand_that_is_no_vector_of_the_class_nor_a_tuple(cls, op):
    v = cls(1, 2, 3)
    operands = [[2, 3, 4], 5, None, "abc", 2.5] + [c(2, 3, 4) for c in _other_classes(cls)]
    for operand in operands:
        with raises_exactly(vexel.LogicExc, f"invalid parameters passed to operator {op}"):
            ORDERINGS[op](v, operand)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("op, reflected", [("<", ">"), ("<=", ">="), (">", "<"), (">=", "<=")])
def test_list_on_the_left_reaches_the_reflected_operator(cls, op, reflected):
    with raises_exactly(vexel.LogicExc, f"invalid parameters passed to operator {reflected}"):
        ORDERINGS[op]([1, 2, 3], cls(1, 2, 3))


@pytest.mark.parametrize("cls, results", [(V3f, (False, True, False, True)),
                                          (V3d, (True, True, False, False))])
def test_ordering_rounds_tuple_items_to_the_element_type(cls, results):
    v = cls(1, 2, 3)
    for op, expected in zip(ORDERINGS.values(), results):
        assert op(v, (1, 2, 3.00000001)) is expected


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_ordering_with_nan_is_false(cls):
    for v, w in [((NAN, 0, 0), (1, 1, 1)), ((0, 0, 0), (1, NAN, 1))]:
        for op in ORDERINGS.values():
            assert op(cls(*v), w) is False
            assert op(cls(*v), cls(*w)) is False


@pytest.mark.parametrize("call", [
    lambda: V3c(200, 0, 0) > (100, 0, 0),
    lambda: V3c(255, 255, 255) >= V3c(0, 0, 0),
    lambda: V3s(-1, 0, 0) < (0, 0, 0),
    lambda: V3i(-2 ** 31, 0, 0) < V3i(2 ** 31 - 1, 0, 0),
    lambda: V3s(-32768, -1, 0) <= (32767, 0, 0),
])
def test_integer_ordering_is_unsigned_for_V3c_and_signed_otherwise(call):
    assert call() is True


@pytest.mark.parametrize("cls, operand", [(V3i, (1.5, 2, 3)), (V3c, (300, 0, 0)), (V3c, (-1, 0, 0)),
                                          (V3s, (0, 0, 2 ** 15)), (V3f, ("a", 0, 0))])
def test_ordering_tuple_items_go_through_the_conversion(cls, operand):
    with pytest.raises(CONVERSION_ERRORS):
        cls(1, 2, 3) < operand


# --- tolerance comparisons ----------------------------------------------------

@pytest.mark.parametrize("cls, v, w, e, result", [
    (V3f, (1, 2, 3), (1.05, 2, 3), 0.1, True),
    (V3f, (1, 2, 3), (1.05, 2, 3), 0.01, False),
    (V3d, (1, 2, 3), (1, 2, 2.95), 0.1, True),
    (V3d, (1, 2, 3), (1, 2.5, 3), 0.1, False),
    (V3d, (-1, 0, 0), (1, 0, 0), 2, True),
    (V3d, (1, 0, 0), (-1, 0, 0), 1.5, False),
    (V3i, (1, 2, 3), (1, 2, 4), 0.9, False),      # the tolerance truncates to 0
    (V3i, (1, 2, 3), (1, 2, 4), 1.5, True),       # and to 1
    (V3i, (1, 2, 3), (1, 2, 3), 0, True),
    (V3i, (-5, 0, 0), (5, 0, 0), 10, True),
    (V3s, (-5, 0, 0), (5, 0, 0), 9, False),
    (V3c, (1, 2, 3), (1, 2, 3), 0, True),
    (V3c, (10, 2, 3), (12, 2, 3), 2, True),
    (V3c, (10, 2, 3), (12, 2, 3), True, False),
])
def test_equal_with_abs_error(cls, v, w, e, result):
    assert cls(*v).equalWithAbsError(w, e) is result


@pytest.mark.parametrize("cls, v, w, e, result", [
    (V3f, (100, 0, 0), (101, 0, 0), 0.02, True),
    (V3f, (100, 0, 0), (101, 0, 0), 0.005, False),
    (V3f, (0, 0, 0), (0, 0, 1e-30), 0.5, False),   # the bound is relative to self
    (V3d, (1, 0, 0), (2, 0, 0), 0.6, False),
    (V3d, (2, 0, 0), (1, 0, 0), 0.6, True),
    (V3d, (0, 0, 0), (0, 0, 0), 0, True),
    (V3i, (10, 0, 0), (11, 0, 0), 1, True),
    (V3i, (10, 0, 0), (11, 0, 0), 0.5, False),
    (V3s, (10, 20, 0), (12, 21, 0), 1, True),
    (V3c, (0, 1, 0), (0, 1, 1), 5, False),
])
def test_equal_with_rel_error(cls, v, w, e, result):
    assert cls(*v).equalWithRelError(w, e) is result


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("other", OTHER_TYPE_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["equalWithAbsError", "equalWithRelError"])
def test_tolerance_comparison_reads_the_three_vector_classes(cls, other, method):
    v = cls(1, 2, 3)
    assert getattr(v, method)(other(1, 2, 3), 0) is True
    assert getattr(v, method)(other(1, 2, 5), 0) is False
    sub = type("Sub", (other,), {})
    assert getattr(v, method)(sub(1, 2, 3), 0) is True


@pytest.mark.parametrize("call, result", [
    (lambda: V3i(1, 2, 3).equalWithAbsError(V3f(1.9, 2, 3), 0), True),
    (lambda: V3i(1, 2, 3).equalWithAbsError(V3d(1, 2, 3.9999), 0), True),
    (lambda: V3c(1, 2, 3).equalWithAbsError(V3i(257, 258, 259), 0), True),
    (lambda: V3s(0, 0, 0).equalWithAbsError(V3d(1e10, 0, 0), 0), True),
    (lambda: V3f(1, 0, 0).equalWithAbsError(V3d(1 + 2 ** -30, 0, 0), 0), True),
    (lambda: V3d(1, 0, 0).equalWithAbsError(V3d(1 + 2 ** -30, 0, 0), 0), False),
    (lambda: V3f(1, 0, 0).equalWithAbsError((1, 0, 0), 1e-50), True),
])
def test_the_vector_and_the_tolerance_are_converted_to_the_element_type(call, result):
    assert call() is result


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["equalWithAbsError", "equalWithRelError"])
def test_tolerance_comparison_errors(cls, method):
    v = cls(1, 2, 3)
    invalid = f"invalid parameters passed to {method}"
    compare = getattr(v, method)
    for w in [[1, 2, 3], 5, None, "abc"] + [c(1, 2, 3) for c in (V3c, V3s)]:
        with raises_exactly(vexel.LogicExc, invalid):
            compare(w, 1)
    for e in ["x", None, (1,), [1]]:
        with raises_exactly(vexel.LogicExc, invalid):
            compare((1, 2, 3), e)
        with raises_exactly(vexel.LogicExc, invalid):
            compare(V3i(1, 2, 3), e)
    # the vector is judged before the tolerance
    with raises_exactly(vexel.LogicExc, invalid):
        compare([1, 2, 3], "x")
    for w in [(1, 2), (), (1, 2, 3, 4), LyingTuple((1, 2, 3), 4)]:
        with raises_exactly(vexel.LogicExc, COMPARE_TUPLE):
            compare(w, 1)
        with raises_exactly(vexel.LogicExc, COMPARE_TUPLE):
            compare(w, "x")
    with pytest.raises(IndexError):
        compare(LyingTuple((1,), 3), 1)
    assert (v.x, v.y, v.z) == (1, 2, 3)


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
def test_tolerance_comparison_refuses_its_own_class_for_V3c_and_V3s(cls):
    v = cls(1, 2, 3)
    if cls is V3i:
        assert v.equalWithAbsError(cls(1, 2, 3), 0) is True
        return
    for method in ("equalWithAbsError", "equalWithRelError"):
        with raises_exactly(vexel.LogicExc, f"invalid parameters passed to {method}"):
            getattr(v, method)(cls(1, 2, 3), 0)


@pytest.mark.parametrize("cls, w", [(V3i, (1.5, 2, 3)), (V3c, (1, 2, 256)), (V3s, (1, 2, -40000)),
                                    (V3f, (1, "2", 3))])
def test_tolerance_tuple_items_go_through_the_conversion(cls, w):
    with pytest.raises(CONVERSION_ERRORS):
        cls(1, 2, 3).equalWithAbsError(w, 1)


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["equalWithAbsError", "equalWithRelError"])
def test_tolerance_comparison_with_nan_fails(cls, method):
    assert getattr(cls(NAN, 0, 0), method)((NAN, 0, 0), 1e30) is False
    assert getattr(cls(1, 0, 0), method)((1, 0, 0), NAN) is False


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["equalWithAbsError", "equalWithRelError"])
@pytest.mark.parametrize("args", [(), ((1, 2, 3),), ((1, 2, 3), 1, 2)], ids=["0", "1", "3"])
def test_tolerance_comparison_takes_two_arguments(cls, method, args):
    with pytest.raises(TypeError):
        getattr(cls(1, 2, 3), method)(*args)
