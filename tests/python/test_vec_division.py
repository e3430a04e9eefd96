"""Division of the vectors of every family by vectors, numbers, tuples and
lists, and of numbers and sequences by vectors: the zero guards of each form,
the in-place form and its errors, and the Python 3 names."""

import pytest

import vexel
from conftest import raises_exactly
from vector_families import (int_class,
    CONVERSION_ERRORS, INF, assert_vec, comps, float_classes, integer_classes, value_classes, with_item)

DIVISION_BY_ZERO = "Division by zero"


def _divide(v, d):
    return v / d


def _divide_in_place(v, d):
    v /= d
    return v


VALUE_FORMS = [_divide, lambda v, d: v.__div__(d), lambda v, d: v.__truediv__(d)]
IN_PLACE_FORMS = [_divide_in_place, lambda v, d: v.__idiv__(d), lambda v, d: v.__itruediv__(d)]
REFLECTED_FORMS = [lambda v, n: n / v, lambda v, n: v.__rdiv__(n), lambda v, n: v.__rtruediv__(n)]
FORM_IDS = ["operator", "div", "truediv"]


def ones(family):
    return (1,) * family.dimension


# --- integer classes: every zero divisor is refused ---------------------------

ZERO_DIVISORS = {
    "0": lambda f, cls: 0,
    "False": lambda f, cls: False,
    "own class": lambda f, cls: cls(*with_item(f, ones(f), 1, 0)),
    "int class": lambda f, cls: int_class(f)(*with_item(f, ones(f), -1, 0)),
    "float class truncating to 0": lambda f, cls: f.classes["f"](*with_item(f, ones(f), 1, 0.5)),
    "double class truncating to 0": lambda f, cls: f.classes["d"](*with_item(f, ones(f), 0, -0.9)),
    "tuple": lambda f, cls: with_item(f, ones(f), 1, 0),
    "list": lambda f, cls: list(with_item(f, ones(f), -1, 0)),
}


@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("form", VALUE_FORMS, ids=FORM_IDS)
@pytest.mark.parametrize("divisor", list(ZERO_DIVISORS.values()), ids=list(ZERO_DIVISORS))
def test_integer_division_by_zero_is_refused(family, cls, form, divisor):
    items = family.items(6, 8, 10, 12)
    v = cls(*items)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(v, divisor(family, cls))
    assert comps(family, v) == items


IN_PLACE_ZERO_DIVISORS = {
    "0": lambda f: 0,
    "0.5": lambda f: 0.5,
    "-0.0": lambda f: -0.0,
    "False": lambda f: False,
    "int class": lambda f: int_class(f)(*with_item(f, ones(f), 1, 0)),
    "float class truncating to 0": lambda f: f.classes["f"](*with_item(f, ones(f), 0, 0.9)),
    "double class": lambda f: f.classes["d"](*with_item(f, ones(f), -1, 0)),
    "tuple": lambda f: with_item(f, ones(f), 1, 0),
    "tuple truncating to 0": lambda f: with_item(f, ones(f), -1, -0.5),
    "list": lambda f: list(with_item(f, ones(f), 0, 0)),
    "list truncating to 0": lambda f: list(with_item(f, ones(f), 0, 0.99)),
}


@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("form", IN_PLACE_FORMS, ids=FORM_IDS)
@pytest.mark.parametrize("divisor", list(IN_PLACE_ZERO_DIVISORS.values()),
                         ids=list(IN_PLACE_ZERO_DIVISORS))
def test_integer_in_place_division_by_zero_is_refused_and_writes_nothing(family, cls, form, divisor):
    items = family.items(6, 8, 10, 12)
    v = cls(*items)
    alias = v
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(v, divisor(family))
    assert v is alias
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("form", REFLECTED_FORMS, ids=FORM_IDS)
@pytest.mark.parametrize("dividend", ["6", "(6, ...)", "[6, ...]", "0", "(0, ...)"])
def test_integer_reflected_division_by_a_zero_component_is_refused(family, cls, form, dividend):
    n = family.dimension
    dividend = {"6": 6, "(6, ...)": (6,) * n, "[6, ...]": [6] * n, "0": 0, "(0, ...)": (0,) * n}[dividend]
    items = family.items(1, 0, 3, 4)
    v = cls(*items)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(v, dividend)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", integer_classes())
def test_zero_dividend_is_fine(family, cls):
    zero = (0,) * family.dimension
    assert_vec(family, cls(0) / 5, cls, zero)
    assert_vec(family, 0 / family.vec(cls, 1, 2, 3, 4), cls, zero)
    assert_vec(family, zero / family.vec(cls, 1, 2, 3, 4), cls, zero)


# --- float classes ------------------------------------------------------------

@pytest.mark.parametrize("family, cls", float_classes())
@pytest.mark.parametrize("form", VALUE_FORMS, ids=FORM_IDS)
@pytest.mark.parametrize("make_divisor", [
    lambda f: 0, lambda f: 0.0, lambda f: -0.0, lambda f: False,
    lambda f: with_item(f, f.items(2, 4, 6, 8), 1, 0), lambda f: with_item(f, f.items(2, 4, 6, 8), 1, -0.0),
    lambda f: list(with_item(f, ones(f), 0, 0)),
], ids=["0", "0.0", "-0.0", "False", "tuple with 0", "tuple with -0.0", "list with 0"])
def test_float_division_by_a_zero_number_or_item_is_refused(family, cls, form, make_divisor):
    items = family.items(2, 4, 6, 8)
    v = cls(*items)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(v, make_divisor(family))
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", float_classes())
@pytest.mark.parametrize("form", REFLECTED_FORMS, ids=FORM_IDS)
@pytest.mark.parametrize("dividend", ["2", "0", "tuple", "list of zeros"])
@pytest.mark.parametrize("zero", [0.0, -0.0])
def test_float_reflected_division_by_a_zero_component_is_refused(family, cls, form, dividend, zero):
    dividend = {"2": 2, "0": 0, "tuple": family.items(2, 4, 6, 8),
                "list of zeros": [0] * family.dimension}[dividend]
    v = cls(*with_item(family, family.items(1, 2, 4, 8), 1, zero))
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(v, dividend)


@pytest.mark.parametrize("family, cls", float_classes())
def test_float_in_place_division_by_each_kind(family, cls):
    start = family.items(2, 4, 8, 16)
    v = cls(*start)
    alias = v
    v /= 2
    assert_vec(family, v, cls, tuple(a / 2 for a in start))
    v /= 0.5
    v /= family.items(1, 2, 4, 8)
    v /= [2] * family.dimension
    v /= family.vec(int_class(family), 1, 1, 2, 2)
    v /= family.vec(family.classes["f"], 1, 0.5, 0.25, 0.5)
    v /= family.vec(family.classes["d"], 0.5, 0.5, 1, 2)
    assert v is alias
    assert_vec(family, v, cls, family.items(2.0, 4.0, 2.0, 0.5))


@pytest.mark.parametrize("family, cls", float_classes())
@pytest.mark.parametrize("make_divisor", [
    lambda f: 0, lambda f: 0.0, lambda f: (0,) * f.dimension, lambda f: list(with_item(f, (0,) * f.dimension, 1, -0.0)),
    lambda f: int_class(f)(0), lambda f: f.classes["d"](*with_item(f, (0,) * f.dimension, 1, -0.0)),
], ids=["0", "0.0", "tuple", "list", "int class", "double class"])
def test_float_in_place_division_does_not_test_the_divisor(family, cls, make_divisor):
    v = family.vec(cls, 1, -1, 0, 0)
    v /= make_divisor(family)
    got = comps(family, v)
    assert abs(got[0]) == INF and abs(got[1]) == INF
    assert all(c != c for c in got[2:])


# --- errors of the sequence forms ---------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_divisor", [
    lambda n: tuple(range(1, n)), lambda n: list(range(1, n + 2)), lambda n: (), lambda n: [],
    lambda n: (0,) * (n - 1),
], ids=["tuple one short", "list one long", "()", "[]", "zeros one short"])
def test_division_by_a_sequence_of_another_length(family, cls, make_divisor):
    with raises_exactly(vexel.LogicExc, family.division_tuple):
        family.vec(cls, 1, 2, 3, 4) / make_divisor(family.dimension)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_dividend", [
    lambda n: tuple(range(1, n)), lambda n: list(range(1, n + 2)), lambda n: (),
], ids=["tuple one short", "list one long", "()"])
def test_reflected_division_of_a_sequence_of_another_length(family, cls, make_dividend):
    # the length is tested before the zero components of self
    with raises_exactly(vexel.LogicExc, family.tuple_length):
        make_dividend(family.dimension) / cls(0)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_sequence", [
    lambda f: with_item(f, (0,) * f.dimension, 1, "a"), lambda f: list(with_item(f, (0,) * f.dimension, 1, None)),
    lambda f: with_item(f, (0,) * f.dimension, 0, "x"),
], ids=["tuple", "list", "first item"])
def test_items_are_converted_before_any_zero_test(family, cls, make_sequence):
    sequence = make_sequence(family)
    with pytest.raises(CONVERSION_ERRORS):
        family.vec(cls, 2, 4, 6, 8) / sequence
    with pytest.raises(CONVERSION_ERRORS):
        sequence / cls(0)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_divisor", [
    lambda f: "abc", lambda f: None, lambda f: tuple(range(1, f.dimension)), lambda f: list(range(1, f.dimension)),
    lambda f: tuple(range(1, f.dimension + 2)), lambda f: list(with_item(f, ones(f), 1, "a")),
    lambda f: {}, lambda f: object(),
    *[lambda f, c=c: f.vec(f.classes[c], 1, 1, 1, 1) if c in f.classes and not f.divides_by_own_class else "abc"
      for c in "cs"],
], ids=["str", "None", "short tuple", "short list", "long tuple", "list with a str", "dict", "object",
        "c class", "s class"])
def test_in_place_division_by_an_unreadable_operand(family, cls, make_divisor):
    items = family.items(2, 4, 6, 8)
    v = cls(*items)
    alias = v
    with raises_exactly(vexel.ArgExc, family.in_place_divisor):
        v /= make_divisor(family)
    assert v is alias
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("position, others", [(1, 1), (0, 0)])
def test_in_place_division_by_a_tuple_with_a_non_number_raises_the_conversion_error(family, cls, position, others):
    items = family.items(2, 4, 6, 8)
    v = cls(*items)
    with pytest.raises(TypeError):
        v /= with_item(family, (others,) * family.dimension, position, "a")
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("divisor", [10 ** 400, -10 ** 400])
def test_in_place_division_by_a_number_too_large_for_a_double(family, cls, divisor):
    items = family.items(2, 4, 6, 8)
    v = cls(*items)
    with pytest.raises((OverflowError, vexel.ArgExc)):
        v /= divisor
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_division_names(family, cls):
    items = family.items(4, 8, 12, 16)
    v = cls(*items)
    for name in ("__div__", "__truediv__"):
        assert_vec(family, getattr(v, name)(2), cls, tuple(a // 2 for a in items))
        assert getattr(v, name)("x") is NotImplemented
    for name in ("__rdiv__", "__rtruediv__"):
        assert_vec(family, getattr(v, name)(48), cls, tuple(48 // a for a in items))
    for name in ("__idiv__", "__itruediv__"):
        w = cls(*items)
        assert getattr(w, name)(4) is w
        assert_vec(family, w, cls, tuple(a // 4 for a in items))


@pytest.mark.parametrize("family, cls", value_classes())
def test_floor_division_is_not_bound(family, cls):
    with pytest.raises(TypeError):
        family.vec(cls, 4, 8, 12, 16) // 2
