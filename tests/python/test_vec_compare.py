"""Equality and ordering of the vectors of every family with vectors and
tuples, and the operands and errors of the tolerance comparisons
equalWithAbsError and equalWithRelError."""

import operator

import pytest

import vexel
from conftest import raises_exactly
from vector_families import (
    CONVERSION_ERRORS, NAN, LyingTuple, comps, float_classes, letter, per_class, value_classes, with_item,
    with_last)

ORDERINGS = {"<": operator.lt, "<=": operator.le, ">": operator.gt, ">=": operator.ge}
TOLERANCE_METHODS = ["equalWithAbsError", "equalWithRelError"]


def other_classes(family, cls):
    return [c for c in family.classes.values() if c is not cls]


# --- equality -----------------------------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_operand, equal", [
    (lambda f, v: v, True), (lambda f, v: with_last(v, 1), False), (lambda f, v: (0,) + v[1:], False),
    (lambda f, v: (True,) + v[1:], True), (lambda f, v: LyingTuple(v + (9,), f.dimension), True),
], ids=["same", "last differs", "first differs", "True", "len n of n+1"])
def test_equality_with_a_tuple(family, cls, make_operand, equal):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    operand = make_operand(family, items)
    assert (v == operand) is equal
    assert (v != operand) is not equal
    assert (operand == v) is equal
    assert (operand != v) is not equal


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_other, equal", [
    (lambda v: v, True), (lambda v: with_last(v, 1), False), (lambda v: v[::-1], False),
], ids=["same", "last differs", "reversed"])
def test_equality_of_two_vectors_of_the_class(family, cls, make_other, equal):
    items = family.items(1, 2, 3, 4)
    other = make_other(items)
    assert (cls(*items) == cls(*other)) is equal
    assert (cls(*items) != cls(*other)) is not equal


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_equality_with_a_tuple_of_another_length(family, cls, op):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    for operand in [items[:-1], (), items + (n + 1,), LyingTuple(items, n - 1)]:
        with raises_exactly(vexel.LogicExc, family.compare_tuple):
            op(cls(*items), operand)
        with raises_exactly(vexel.LogicExc, family.compare_tuple):
            op(operand, cls(*items))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_equality_with_a_tuple_whose_len_overstates(family, cls, op):
    items = family.items(1, 2, 3, 4)
    with pytest.raises(IndexError):
        op(cls(*items), LyingTuple(items[:-1], family.dimension))


@pytest.mark.parametrize("family, cls", value_classes())
def test_no_equality_with_lists_or_other_classes_falls_back_to_identity(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    for operand in [list(items)] + [c(*items) for c in other_classes(family, cls)]:
        assert (v == operand) is False
        assert (v != operand) is True
        assert (operand == v) is False


# Rows: the element type, the position of the item that does not convert, the item.
@pytest.mark.parametrize("family, cls, position, bad", per_class([
    ("i", 0, 1.5), ("i", 1, "2"), ("i", -1, 2 ** 31), ("c", 0, 300), ("c", 0, -1), ("s", 1, 40000),
    ("s", -1, 3.0), ("f", 1, None), ("d", -1, "3"),
]))
@pytest.mark.parametrize("op", [operator.eq, operator.ne], ids=["==", "!="])
def test_tuple_items_go_through_the_conversion_to_the_element_type(family, cls, position, bad, op):
    items = family.items(1, 2, 3, 4)
    with pytest.raises(CONVERSION_ERRORS):
        op(cls(*items), with_item(family, items, position, bad))


@pytest.mark.parametrize("family, cls, equal", per_class([("f", True), ("d", False)]))
def test_tuple_items_are_rounded_to_the_element_type(family, cls, equal):
    items = family.items(1, 2, 3, 4)
    operand = with_last(items, 0.00000001)
    assert (cls(*items) == operand) is equal
    assert (cls(*items) != operand) is not equal


@pytest.mark.parametrize("family, cls", float_classes())
def test_nan_is_never_equal(family, cls):
    items = family.items(NAN, 0, 0, 0)
    v = cls(*items)
    assert (v == items) is False
    assert (v != items) is True
    assert (v == cls(*items)) is False
    assert (v != cls(*items)) is True
    assert (v == v) is False


@pytest.mark.parametrize("family, cls", float_classes())
def test_negative_zero_equals_zero(family, cls):
    assert family.vec(cls, -0.0, 0, 0, 0) == cls(0)
    assert family.vec(cls, -0.0, 0, 0, 0) == (0,) * family.dimension


# --- ordering -----------------------------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_pair, results", [
    # results for <, <=, >, >=
    (lambda f: (f.items(1, 2, 3, 4), with_last(f.items(1, 2, 3, 4), 1)), (True, True, False, False)),
    (lambda f: (f.items(1, 2, 3, 4), f.items(1, 2, 3, 4)), (False, True, False, True)),
    (lambda f: (with_last(f.items(1, 2, 3, 4), 1), f.items(1, 2, 3, 4)), (False, False, True, True)),
    (lambda f: (f.items(1, 5, 0, 0), f.items(2, 0, 0, 0)), (False, False, False, False)),
    (lambda f: (f.items(0, 0, 0, 0), f.items(1, 2, 3, 4)), (True, True, False, False)),
    (lambda f: (f.items(3, 3, 3, 3), f.items(3, 4, 5, 6)), (True, True, False, False)),
], ids=["last less", "equal", "last greater", "incomparable", "all less", "first equal"])
def test_ordering_is_a_componentwise_partial_order(family, cls, make_pair, results):
    a, b = make_pair(family)
    v = cls(*a)
    for op, expected in zip(ORDERINGS.values(), results):
        assert op(v, b) is expected
        assert op(v, cls(*b)) is expected


@pytest.mark.parametrize("family, cls", value_classes())
def test_tuple_on_the_left_is_reflected(family, cls):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    assert ((0,) * n < v) is True
    assert ((0,) * n >= v) is False
    assert (items <= v) is True
    assert ((5,) * n > v) is True


@pytest.mark.parametrize("family, cls", value_classes())
def test_ordering_reads_n_items_of_a_tuple_and_ignores_its_length(family, cls):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    if family.ordering_tuple:
        for operand in [(0,) * n + (99,), LyingTuple(items, 7), (0,) * (n - 1), ()]:
            for op in ORDERINGS.values():
                with raises_exactly(vexel.LogicExc, family.ordering_tuple):
                    op(v, operand)
        with pytest.raises(IndexError):
            v > LyingTuple((1,), n)
        return
    assert (v > (0,) * n + (99,)) is True
    assert (v <= LyingTuple(items, 7)) is True
    for operand in [(0,) * (n - 1), (), LyingTuple((1,), n)]:
        with pytest.raises(IndexError):
            v > operand


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(ORDERINGS), ids=list(ORDERINGS))
def test_ordering_with_an_operand_that_is_no_vector_of_the_class_nor_a_tuple(family, cls, op):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    greater = family.items(2, 3, 4, 5)
    operands = [list(greater), 5, None, "abc", 2.5] + [c(*greater) for c in other_classes(family, cls)]
    for operand in operands:
        with raises_exactly(vexel.LogicExc, f"invalid parameters passed to operator {op}"):
            ORDERINGS[op](v, operand)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op, reflected", [("<", ">"), ("<=", ">="), (">", "<"), (">=", "<=")])
def test_list_on_the_left_reaches_the_reflected_operator(family, cls, op, reflected):
    items = family.items(1, 2, 3, 4)
    with raises_exactly(vexel.LogicExc, f"invalid parameters passed to operator {reflected}"):
        ORDERINGS[op](list(items), cls(*items))


@pytest.mark.parametrize("family, cls, results", per_class([
    ("f", (False, True, False, True)), ("d", (True, True, False, False)),
]))
def test_ordering_rounds_tuple_items_to_the_element_type(family, cls, results):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    for op, expected in zip(ORDERINGS.values(), results):
        assert op(v, with_last(items, 0.00000001)) is expected


@pytest.mark.parametrize("family, cls", float_classes())
def test_ordering_with_nan_is_false(family, cls):
    for v, w in [(family.items(NAN, 0, 0, 0), (1,) * family.dimension),
                 ((0,) * family.dimension, family.items(1, NAN, 1, 1))]:
        for op in ORDERINGS.values():
            assert op(cls(*v), w) is False
            assert op(cls(*v), cls(*w)) is False


@pytest.mark.parametrize("family, cls, position, bad", per_class([
    ("i", 0, 1.5), ("c", 0, 300), ("c", 0, -1), ("s", -1, 2 ** 15), ("f", 0, "a"),
]))
def test_ordering_tuple_items_go_through_the_conversion(family, cls, position, bad):
    with pytest.raises(CONVERSION_ERRORS):
        family.vec(cls, 1, 2, 3, 4) < with_item(family, (0,) * family.dimension, position, bad)


# --- tolerance comparisons: operands and errors -------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", TOLERANCE_METHODS)
def test_tolerance_comparison_reads_the_int_float_and_double_classes(family, cls, method):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    for other in family.other_type_classes():
        assert getattr(v, method)(other(*items), 0) is True
        assert getattr(v, method)(other(*with_last(items, 2)), 0) is False
        sub = type("Sub", (other,), {})
        assert getattr(v, method)(sub(*items), 0) is True


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", TOLERANCE_METHODS)
def test_tolerance_comparison_errors(family, cls, method):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    invalid = f"invalid parameters passed to {method}"
    compare = getattr(v, method)
    unread = [family.classes[c](*items) for c in "cs" if c in family.classes and not
              (family.reads_own_class and family.classes[c] is cls)]
    for w in [list(items), 5, None, "abc"] + unread:
        with raises_exactly(vexel.LogicExc, invalid):
            compare(w, 1)
    for e in ["x", None, (1,), [1]]:
        with raises_exactly(vexel.LogicExc, invalid):
            compare(items, e)
        with raises_exactly(vexel.LogicExc, invalid):
            compare(family.classes["i"](*items), e)
    # the vector is judged before the tolerance
    with raises_exactly(vexel.LogicExc, invalid):
        compare(list(items), "x")
    for w in [items[:-1], (), items + (n + 1,), LyingTuple(items, n + 1)]:
        with raises_exactly(vexel.LogicExc, family.compare_tuple):
            compare(w, 1)
        with raises_exactly(vexel.LogicExc, family.compare_tuple):
            compare(w, "x")
    with pytest.raises(IndexError):
        compare(LyingTuple((1,), n), 1)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes("csi"))
@pytest.mark.parametrize("method", TOLERANCE_METHODS)
def test_tolerance_comparison_refuses_its_own_class_unless_it_is_int_float_or_double(family, cls, method):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    if letter(cls) == "i" or family.reads_own_class:
        assert getattr(v, method)(cls(*items), 0) is True
        return
    with raises_exactly(vexel.LogicExc, f"invalid parameters passed to {method}"):
        getattr(v, method)(cls(*items), 0)


@pytest.mark.parametrize("family, cls, position, bad", per_class([
    ("i", 0, 1.5), ("c", -1, 256), ("s", -1, -40000), ("f", 1, "2"),
]))
def test_tolerance_tuple_items_go_through_the_conversion(family, cls, position, bad):
    items = family.items(1, 2, 3, 4)
    with pytest.raises(CONVERSION_ERRORS):
        cls(*items).equalWithAbsError(with_item(family, items, position, bad), 1)


@pytest.mark.parametrize("family, cls", float_classes())
@pytest.mark.parametrize("method", TOLERANCE_METHODS)
def test_tolerance_comparison_with_nan_fails(family, cls, method):
    assert getattr(family.vec(cls, NAN, 0, 0, 0), method)(family.items(NAN, 0, 0, 0), 1e30) is False
    assert getattr(family.vec(cls, 1, 0, 0, 0), method)(family.items(1, 0, 0, 0), NAN) is False


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", TOLERANCE_METHODS)
@pytest.mark.parametrize("count", [0, 1, 3])
def test_tolerance_comparison_takes_two_arguments(family, cls, method, count):
    items = family.items(1, 2, 3, 4)
    args = [(), (items,), (items, 1, 2)][[0, 1, 3].index(count)]
    with pytest.raises(TypeError):
        getattr(cls(*items), method)(*args)
