"""Zero divisors of the vector arrays of every family: an integer array
refuses a zero number, a vector with a zero component or an array holding
such an element with MathExc "Division by zero" before anything is written;
a float array divides them to IEEE values."""

import math

import pytest

import vexel
from conftest import raises_exactly
from vector_array_cases import (INTEGER_ARRAY_KINDS, VECTOR_ARRAY_KINDS, int_array, is_integer_kind, kind_id, make,
                                make_base, masked, tuples, vector)

DIVISION_BY_ZERO = "Division by zero"
FLOAT_KINDS = [k for k in VECTOR_ARRAY_KINDS if not is_integer_kind(k)]
ITEMS = [(6, 8, 10, 12), (14, 16, 18, 20), (22, 24, 26, 28)]


def twos(kind):
    """A divisor that changes every element of ITEMS: a quotient written
    before the zero divisor is found shows."""
    return (2,) * kind.family.dimension


def zero_last(kind):
    """A divisor whose only zero is its last component: a test that stops one
    component short lets it through."""
    return twos(kind)[:-1] + (0,)


def bad_last(kind, length):
    """An array of vector divisors whose only bad element is the last one."""
    return make(kind, [twos(kind)] * (length - 1) + [zero_last(kind)])


# Each form divides an array of ITEMS by a divisor with one zero, at a
# position the form uses.
FORMS = [
    ("/ 0", lambda k, a: a / 0),
    ("__div__ 0", lambda k, a: a.__div__(0)),
    ("/ vector", lambda k, a: a / vector(k, *zero_last(k))),
    ("/ vectors", lambda k, a: a / bad_last(k, 3)),
    ("/ numbers", lambda k, a: a / make_base(k, [2, 2, 0])),
    ("/ masked numbers", lambda k, a: a / make_base(k, [2, 1, 0, 2])[int_array([1, 0, 1, 1])]),
    ("/= 0", lambda k, a: a.__itruediv__(0)),
    ("__idiv__ vector", lambda k, a: a.__idiv__(vector(k, *zero_last(k)))),
    ("/= vector", lambda k, a: a.__itruediv__(vector(k, *zero_last(k)))),
    ("/= vectors", lambda k, a: a.__itruediv__(bad_last(k, 3))),
    ("/= numbers", lambda k, a: a.__itruediv__(make_base(k, [2, 2, 0]))),
    ("masked / vector", lambda k, a: a[int_array([1, 0, 1])] / vector(k, *zero_last(k))),
    ("masked /= vector", lambda k, a: a[int_array([1, 0, 1])].__itruediv__(vector(k, *zero_last(k)))),
    ("masked /= selected vectors", lambda k, a: a[int_array([1, 0, 1])].__itruediv__(bad_last(k, 2))),
    ("masked /= whole-length vectors", lambda k, a: a[int_array([1, 0, 1])].__itruediv__(bad_last(k, 3))),
    ("masked /= whole-length numbers",
     lambda k, a: a[int_array([1, 0, 1])].__itruediv__(make_base(k, [2, 2, 0]))),
]
FORM_IDS = [name for name, _ in FORMS]


@pytest.mark.parametrize("kind", INTEGER_ARRAY_KINDS, ids=kind_id)
@pytest.mark.parametrize("name, form", FORMS, ids=FORM_IDS)
def test_integer_zero_divisors_raise_with_nothing_written(kind, name, form):
    a = make(kind, ITEMS)
    before = tuples(a)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(kind, a)
    assert tuples(a) == before


@pytest.mark.parametrize("kind", INTEGER_ARRAY_KINDS, ids=kind_id)
@pytest.mark.parametrize("divisor", [
    lambda k: make(k, [twos(k), zero_last(k), twos(k)]),
    lambda k: make_base(k, [2, 0, 2]),
], ids=["vectors", "numbers"])
def test_masked_in_place_division_by_a_whole_length_divisor_skips_the_unselected_zero(kind, divisor):
    m, source = masked(kind, ITEMS, [1, 0, 1])
    result = m.__itruediv__(divisor(kind))
    assert result is m
    expected = tuples(make(kind, ITEMS))
    for i in (0, 2):
        expected[i] = tuple(c // 2 for c in expected[i])
    assert tuples(source) == expected


# Divisors that would be refused if any element were divided by them.
EMPTY_DIVISORS = [
    ("0", lambda k: 0),
    ("vector", lambda k: vector(k, *zero_last(k))),
    ("vectors", lambda k: make(k, [])),
    ("numbers", lambda k: make_base(k, [])),
]
EMPTY_FORMS = [
    ("/", lambda a, d: a / d),
    ("__div__", lambda a, d: a.__div__(d)),
    ("/=", lambda a, d: a.__itruediv__(d)),
    ("__idiv__", lambda a, d: a.__idiv__(d)),
]


@pytest.mark.parametrize("kind", INTEGER_ARRAY_KINDS, ids=kind_id)
@pytest.mark.parametrize("form_name, form", EMPTY_FORMS, ids=[name for name, _ in EMPTY_FORMS])
@pytest.mark.parametrize("divisor_name, divisor", EMPTY_DIVISORS, ids=[name for name, _ in EMPTY_DIVISORS])
def test_an_empty_array_divides_nothing_and_refuses_nothing(kind, form_name, form, divisor_name, divisor):
    assert len(form(kind.array(0), divisor(kind))) == 0


@pytest.mark.parametrize("kind", INTEGER_ARRAY_KINDS, ids=kind_id)
def test_a_masked_reference_selecting_nothing_refuses_no_divisor(kind):
    m, source = masked(kind, ITEMS, [0, 0, 0])
    for divisor in (0, vector(kind, *zero_last(kind)), bad_last(kind, 3), make_base(kind, [0, 0, 0]),
                    make(kind, []), make_base(kind, [])):
        m.__itruediv__(divisor)
    assert tuples(source) == tuples(make(kind, ITEMS))


@pytest.mark.parametrize("kind", FLOAT_KINDS, ids=kind_id)
@pytest.mark.parametrize("name, form", FORMS, ids=FORM_IDS)
def test_float_zero_divisors_give_infinities(kind, name, form):
    result = form(kind, make(kind, ITEMS))
    assert any(math.isinf(c) for item in tuples(result) for c in item)
