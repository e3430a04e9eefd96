"""Sums, differences, products and negation of the vectors of every family
with vectors, numbers, tuples and lists; which overload takes which operand;
the in-place forms keep the receiver object."""

import operator

import pytest

import vexel
from conftest import raises_exactly
from vector_families import (int_class,
    CONVERSION_ERRORS, assert_vec, comps, fitted, float_classes, integer_classes, per_class, value_classes,
    with_item)

VALUE_OPS = {"+": operator.add, "-": operator.sub, "*": operator.mul}
IN_PLACE_OPS = {"+": operator.iadd, "-": operator.isub, "*": operator.imul}
COMPONENTWISE = {"+": lambda a, b: a + b, "-": lambda a, b: a - b, "*": lambda a, b: a * b}


def expected_of(family, cls, op, a, b):
    return fitted(cls, tuple(COMPONENTWISE[op](x, y) for x, y in zip(a, b)))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(VALUE_OPS))
def test_with_a_vector_of_the_same_class(family, cls, op):
    a_items, b_items = family.items(1, 2, 3, 4), family.items(4, 5, 6, 7)
    a, b = cls(*a_items), cls(*b_items)
    assert_vec(family, VALUE_OPS[op](a, b), cls, expected_of(family, cls, op, a_items, b_items))
    assert comps(family, a) == a_items and comps(family, b) == b_items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(VALUE_OPS))
def test_with_a_vector_of_another_element_type_the_result_has_the_class_of_self(family, cls, op):
    a_items, b_items = family.items(1, 2, 3, 4), family.items(4, 5, 6, 7)
    for other in family.other_type_classes():
        assert_vec(family, VALUE_OPS[op](cls(*a_items), other(*b_items)), cls,
                   expected_of(family, cls, op, a_items, b_items))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("call, scalar_op", [
    (lambda v: v + 5, lambda a: a + 5),
    (lambda v: 5 + v, lambda a: a + 5),
    (lambda v: v - 5, lambda a: a - 5),
    (lambda v: 5 - v, lambda a: 5 - a),
    (lambda v: v * 5, lambda a: a * 5),
    (lambda v: 5 * v, lambda a: a * 5),
    (lambda v: v + True, lambda a: a + 1),
    (lambda v: 0 - v, lambda a: -a),
], ids=["v+s", "s+v", "v-s", "s-v", "v*s", "s*v", "v+True", "0-v"])
def test_with_a_number(family, cls, call, scalar_op):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    assert_vec(family, call(v), cls, fitted(cls, tuple(scalar_op(a) for a in items)))
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("seq", [tuple, list], ids=["tuple", "list"])
@pytest.mark.parametrize("call, component_op", [
    (lambda v, t: v + t, lambda a: a + 1),
    (lambda v, t: t + v, lambda a: a + 1),
    (lambda v, t: v - t, lambda a: a - 1),
    (lambda v, t: t - v, lambda a: 1 - a),
], ids=["v+t", "t+v", "v-t", "t-v"])
def test_with_a_tuple_or_a_list(family, cls, seq, call, component_op):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    assert_vec(family, call(v, seq((1,) * family.dimension)), cls,
               fitted(cls, tuple(component_op(a) for a in items)))
    assert comps(family, v) == items


SEQUENCE_FORMS = [lambda v, t: v + t, lambda v, t: t + v, lambda v, t: v - t, lambda v, t: t - v]
SEQUENCE_FORM_IDS = ["v+t", "t+v", "v-t", "t-v"]


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_operand", [
    lambda f: tuple(range(1, f.dimension)), lambda f: list(range(1, f.dimension + 2)), lambda f: (),
    lambda f: [], lambda f: (f.items(1, 2, 3, 4),),
], ids=["tuple one short", "list one long", "()", "[]", "nested"])
@pytest.mark.parametrize("call", SEQUENCE_FORMS, ids=SEQUENCE_FORM_IDS)
def test_sequence_of_another_length(family, cls, make_operand, call):
    with raises_exactly(vexel.LogicExc, family.tuple_length):
        call(family.vec(cls, 1, 2, 3, 4), make_operand(family))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_operand", [
    lambda f: with_item(f, (1,) * f.dimension, 1, "a"), lambda f: list(with_item(f, (1,) * f.dimension, 0, None)),
    lambda f: with_item(f, (1,) * f.dimension, -1, 10 ** 400),
], ids=["str", "None", "too large"])
@pytest.mark.parametrize("call", SEQUENCE_FORMS, ids=SEQUENCE_FORM_IDS)
def test_sequence_item_that_does_not_convert(family, cls, make_operand, call):
    with pytest.raises(CONVERSION_ERRORS):
        call(family.vec(cls, 1, 2, 3, 4), make_operand(family))


# Rows: the element type, the position of the item, the item, the sequence.
@pytest.mark.parametrize("family, cls, position, bad, seq", per_class([
    ("c", 0, 300, tuple), ("c", 0, -1, list), ("c", 0, 1.5, tuple),
    ("s", 1, 40000, tuple), ("s", -1, 2.0, list),
    ("i", 0, 2 ** 31, tuple), ("i", 0, 0.5, list),
]))
def test_integer_sequence_items_are_converted_strictly(family, cls, position, bad, seq):
    operand = seq(with_item(family, (0,) * family.dimension, position, bad))
    with pytest.raises(CONVERSION_ERRORS):
        family.vec(cls, 1, 2, 3, 4) + operand
    with pytest.raises(CONVERSION_ERRORS):
        operand - family.vec(cls, 1, 2, 3, 4)


@pytest.mark.parametrize("family, cls", float_classes())
def test_float_negation_gives_negative_zero(family, cls):
    assert_vec(family, -family.vec(cls, 0, 1, 2, 3), cls, family.items(-0.0, -1.0, -2.0, -3.0))


@pytest.mark.parametrize("family, cls", value_classes())
def test_negation_returns_a_new_vector(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    n = -v
    assert n is not v
    assert comps(family, v) == items
    assert_vec(family, n, cls, fitted(cls, tuple(-a for a in items)))


# --- operands that no overload takes ------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
@pytest.mark.parametrize("operand", ["abc", None, object(), 1j, {1: 2}],
                         ids=["str", "None", "object", "complex", "dict"])
def test_operands_no_overload_takes_end_in_type_error(family, cls, op, operand):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    with pytest.raises(TypeError):
        op(v, operand)
    with pytest.raises(TypeError):
        op(operand, v)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_the_c_and_s_classes_are_operands_of_their_own_class_only(family, cls, op):
    for c in "cs":
        other = family.classes.get(c)
        if other is None or other is cls:
            continue
        with pytest.raises(TypeError):
            op(family.vec(cls, 1, 2, 3, 4), other(1))


@pytest.mark.parametrize("family, cls", value_classes())
def test_a_list_does_not_multiply(family, cls):
    if family.list_scales:
        pytest.skip("a list of this family scales like a tuple")
    items = family.items(1, 2, 3, 4)
    with pytest.raises(TypeError):
        cls(*items) * list(items)
    with pytest.raises(TypeError):
        list(items) * cls(*items)


@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_a_float_is_not_an_integer_scalar(family, cls, op):
    with pytest.raises(TypeError):
        op(family.vec(cls, 1, 2, 3, 4), 1.5)
    with pytest.raises(TypeError):
        op(1.5, family.vec(cls, 1, 2, 3, 4))


@pytest.mark.parametrize("family, cls, scalar", per_class([
    ("c", 256), ("c", -1), ("s", 32768), ("s", -32769), ("i", 2 ** 31), ("i", -2 ** 31 - 1), ("i", 10 ** 30),
    ("f", 10 ** 400), ("d", -10 ** 400),
]))
@pytest.mark.parametrize("op", list(VALUE_OPS.values()), ids=list(VALUE_OPS))
def test_a_scalar_out_of_range_of_the_element_type_is_refused(family, cls, scalar, op):
    with pytest.raises(CONVERSION_ERRORS):
        op(family.vec(cls, 1, 2, 3, 4), scalar)
    with pytest.raises(CONVERSION_ERRORS):
        op(scalar, family.vec(cls, 1, 2, 3, 4))


# --- in-place forms -----------------------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("op", list(IN_PLACE_OPS))
def test_in_place_with_a_vector_keeps_the_receiver_object(family, cls, op):
    a_items, b_items = family.items(1, 2, 3, 4), family.items(4, 5, 6, 7)
    for other in family.other_type_classes():
        v = cls(*a_items)
        alias = v
        v = IN_PLACE_OPS[op](v, other(*b_items))
        assert v is alias
        assert_vec(family, alias, cls, expected_of(family, cls, op, a_items, b_items))


@pytest.mark.parametrize("family, cls", value_classes())
def test_in_place_product_with_a_number_keeps_the_receiver_object(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    alias = v
    v *= 3
    assert v is alias
    assert_vec(family, alias, cls, tuple(3 * a for a in items))


def in_place_operands_that_do_not_exist():
    rows = []
    for c in "cs":
        rows += [(c, op, f"own {c}") for op in ("+", "-", "*")]
    rows += [("c", "+", "own s"), ("i", "*", "own c")]
    for c in "csifd":
        rows += [(c, op, operand) for op in ("+", "-") for operand in ("1", "tuple", "list")]
        rows += [(c, "*", operand) for operand in ("(2,)", "tuple", "list")]
        rows += [(c, op, "x") for op in ("+", "-", "*")]
    return rows


@pytest.mark.parametrize("family, cls, op, operand", per_class(in_place_operands_that_do_not_exist()))
def test_in_place_forms_that_do_not_exist_raise_type_error_and_change_nothing(family, cls, op, operand):
    n = family.dimension
    if operand.startswith("own "):
        other = family.classes.get(operand[-1])
        if other is None:
            pytest.skip(f"{family.name} has no V{n}{operand[-1]}")
        operand = other(1)
    else:
        operand = {"1": 1, "tuple": (1,) * n, "list": [1] * n, "(2,)": (2,), "x": "x"}[operand]
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    alias = v
    with pytest.raises(TypeError):
        v = IN_PLACE_OPS[op](v, operand)
    assert v is alias
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_plain_sum_with_a_tuple_works_where_the_in_place_one_does_not(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    assert_vec(family, v + (1,) * family.dimension, cls, tuple(a + 1 for a in items))
    with pytest.raises(TypeError):
        v += (1,) * family.dimension


@pytest.mark.parametrize("family, cls", value_classes())
def test_in_place_result_shares_the_value_with_every_name(family, cls):
    v = family.vec(cls, 1, 2, 3, 4)
    names = [v, v]
    v += int_class(family)(1)
    v -= family.vec(family.classes["f"], 0, 0, 1, 1)
    v *= family.classes["d"](2)
    v *= 2
    for w in names:
        assert w is v
        assert_vec(family, w, cls, family.items(8, 12, 12, 16))


@pytest.mark.parametrize("family, cls", value_classes())
def test_in_place_result_of_a_python_subclass_is_the_receiver(family, cls):
    sub = type("Sub", (cls,), {})
    v = family.vec(sub, 1, 2, 3, 4)
    v.tag = "kept"
    alias = v
    v += int_class(family)(1)
    v *= 2
    v /= 2
    assert v is alias and type(v) is sub and v.tag == "kept"
    assert comps(family, v) == family.items(2, 3, 4, 5)
    assert v.negate() is alias and (-v) is not alias
