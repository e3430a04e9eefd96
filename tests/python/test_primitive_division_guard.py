"""Integer division and remainder by zero: refused with MathExc before any
element is written, in every form and for every integer class."""

import operator

import pytest

import vexel
from conftest import raises_exactly, values
from primitive_arrays import DIVISION_BY_ZERO, FLOAT_CLASSES, INTEGER_CLASSES, make, masked

VALUE_FORMS = [operator.truediv, operator.mod,
               lambda a, b: a.__div__(b), lambda a, b: a.__div__(x=b)]
IN_PLACE_FORMS = [operator.itruediv, operator.imod,
                  lambda a, b: a.__idiv__(b), lambda a, b: a.__itruediv__(x=b)]

DIVISORS = [
    lambda cls: 0,
    lambda cls: make(cls, [1, 0, 1]),
    lambda cls: make(cls, [0, 0, 0]),
    lambda cls: masked(cls, [5, 0, 7, 1], [1, 1, 0, 1])[0],
]


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form", VALUE_FORMS)
@pytest.mark.parametrize("divisor", DIVISORS)
def test_value_forms_refuse_a_zero_divisor(cls, form, divisor):
    a = make(cls, [6, 8, 10])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(a, divisor(cls))
    assert values(a) == [6, 8, 10]


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form", IN_PLACE_FORMS)
@pytest.mark.parametrize("divisor", DIVISORS)
def test_in_place_forms_refuse_a_zero_divisor_and_write_nothing(cls, form, divisor):
    a = make(cls, [6, 8, 10])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(a, divisor(cls))
    assert values(a) == [6, 8, 10]


# Each in-place form with what it leaves in [10, 5, 10, 5, 10] when the
# positions 1 and 3 are divided by 2 and 3.
QUOTIENTS, REMAINDERS = [10, 2, 10, 1, 10], [10, 1, 10, 2, 10]
IN_PLACE_RESULTS = list(zip(IN_PLACE_FORMS, [QUOTIENTS, REMAINDERS, QUOTIENTS, QUOTIENTS]))


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form, expected", IN_PLACE_RESULTS)
def test_masked_receiver_with_a_whole_length_divisor_reads_only_the_selected_divisors(cls, form, expected):
    m, source = masked(cls, [10, 5, 10, 5, 10], [0, 1, 0, 1, 0])
    form(m, make(cls, [0, 2, 0, 3, 0]))
    assert values(source) == expected


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form", IN_PLACE_FORMS)
def test_masked_receiver_with_a_whole_length_divisor_holding_a_selected_zero(cls, form):
    m, source = masked(cls, [6, 8, 10, 12], [0, 1, 1, 0])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(m, make(cls, [2, 2, 0, 2]))
    assert values(source) == [6, 8, 10, 12]


EMPTY_FORMS = VALUE_FORMS + IN_PLACE_FORMS


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form", EMPTY_FORMS)
@pytest.mark.parametrize("divisor", [lambda cls: 0, lambda cls: cls(0),
                                     lambda cls: masked(cls, [0, 0], [0, 0])[0]],
                         ids=["zero", "empty array", "empty masked array"])
def test_an_empty_array_divides_nothing_and_refuses_nothing(cls, form, divisor):
    assert len(form(cls(0), divisor(cls))) == 0


@pytest.mark.parametrize("cls", INTEGER_CLASSES)
@pytest.mark.parametrize("form", IN_PLACE_FORMS)
def test_a_masked_reference_selecting_nothing_refuses_no_divisor(cls, form):
    m, source = masked(cls, [6, 8], [0, 0])
    for divisor in (0, make(cls, [0, 0]), cls(0)):
        form(m, divisor)
    assert values(source) == [6, 8]


def test_zero_dividends_and_nonzero_divisors_are_fine():
    a = make(vexel.IntArray, [0, 0])
    assert values(a / 5) == [0, 0]
    assert values(a % make(vexel.IntArray, [3, -3])) == [0, 0]


def test_a_masked_divisor_counts_only_its_selected_elements():
    divisor, _ = masked(vexel.IntArray, [0, 2, 4], [0, 1, 1])
    assert values(make(vexel.IntArray, [8, 8]) / divisor) == [4, 2]


def test_the_error_is_the_math_exception_class():
    assert issubclass(vexel.MathExc, ArithmeticError)
    with pytest.raises(ArithmeticError):
        make(vexel.UnsignedCharArray, [1]) % 0


@pytest.mark.parametrize("cls", FLOAT_CLASSES)
def test_float_division_by_zero_is_not_refused(cls):
    a = make(cls, [1.0, -1.0])
    assert values(a / 0.0) == [float("inf"), float("-inf")]
    a /= make(cls, [0.0, 0.0])
    assert values(a) == [float("inf"), float("-inf")]
