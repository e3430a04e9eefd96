"""Masked and strided operands, the two length rules with their messages, and
the in-place operators that return their receiver."""

import operator

import pytest

import vexel
from conftest import raises_exactly, values
from primitive_arrays import DIMENSIONS, IN_PLACE_DIMENSIONS, NUMERIC_CLASSES, make, masked

IntArray = vexel.IntArray


def test_masked_operand_is_read_through_its_mask_into_a_dense_result():
    m, _ = masked(IntArray, [10, 11, 12, 13, 14, 15], [0, 1, 0, 1, 1, 0])
    result = m + make(IntArray, [1, 2, 3])
    assert values(result) == [12, 15, 17]
    assert len(result) == 3


def test_two_masks_each_select_their_own_elements():
    a, _ = masked(IntArray, [1, 2, 3, 4], [1, 0, 0, 1])
    b, _ = masked(IntArray, [10, 20, 30, 40], [0, 1, 1, 0])
    assert values(a + b) == [21, 34]
    assert values(a < b) == [1, 1]


def test_masked_operand_with_a_scalar_and_negation():
    m, _ = masked(vexel.FloatArray, [1.0, 2.0, 3.0], [1, 0, 1])
    assert values(m * 2.0) == [2.0, 6.0]
    assert values(-m) == [-1.0, -3.0]
    assert values(10.0 - m) == [9.0, 7.0]


def test_results_share_storage_with_no_operand():
    a = make(IntArray, [1, 2])
    b = a + 0
    b[0] = 99
    assert values(a) == [1, 2]


@pytest.mark.parametrize("left, right", [
    (lambda: make(IntArray, [1, 2, 3]), lambda: make(IntArray, [1, 2])),
    (lambda: make(IntArray, [1, 2]), lambda: make(IntArray, [1, 2, 3])),
    # a masked reference does not match an array of its unmasked length
    (lambda: masked(IntArray, [1, 2, 3], [1, 0, 1])[0], lambda: make(IntArray, [1, 2, 3])),
])
@pytest.mark.parametrize("op", [operator.add, operator.sub, operator.mul, operator.truediv,
                                operator.mod, operator.eq, operator.ne, operator.lt, operator.ge])
def test_value_operators_need_equal_lengths(left, right, op):
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        op(left(), right())


def test_empty_arrays_give_empty_results():
    empty = IntArray(0)
    assert len(empty + empty) == 0
    assert len(-empty) == 0
    assert len(empty == 3) == 0


# --- in place ------------------------------------------------------------------

IN_PLACE = [operator.iadd, operator.isub, operator.imul, operator.itruediv, operator.imod]


@pytest.mark.parametrize("op", IN_PLACE)
@pytest.mark.parametrize("operand", [lambda: 3, lambda: make(IntArray, [3, 3, 3])])
def test_in_place_operators_return_the_receiver_itself(op, operand):
    a = make(IntArray, [7, 8, 9])
    alias = a
    a = op(a, operand())
    assert a is alias
    assert values(a) == values(op(make(IntArray, [7, 8, 9]), operand()))


@pytest.mark.parametrize("cls", NUMERIC_CLASSES)
@pytest.mark.parametrize("name", ["__iadd__", "__isub__", "__imul__", "__idiv__",
                                  "__itruediv__"])
def test_every_in_place_name_returns_self(cls, name):
    a = make(cls, [4, 6])
    assert getattr(a, name)(2) is a
    assert getattr(a, name)(x=make(cls, [1, 1])) is a


@pytest.mark.parametrize("cls, name", [(vexel.IntArray, "__imod__"), (vexel.FloatArray, "__ipow__")])
def test_mod_and_pow_in_place_return_self(cls, name):
    a = make(cls, [4, 6])
    assert getattr(a, name)(2) is a
    assert getattr(a, name)(make(cls, [1, 1])) is a


def test_in_place_change_is_seen_through_shared_storage():
    a = make(IntArray, [1, 2, 3])
    copy = IntArray(a)
    a += 10
    assert values(copy) == [11, 12, 13]


@pytest.mark.parametrize("mask, operand, expected", [
    # a masked receiver takes an operand of its own length ...
    ([0, 1, 0, 1, 0], [10, 20], [0, 11, 2, 23, 4]),
    # ... or of the whole array's, read at each selected position
    ([0, 1, 0, 1, 0], [10, 20, 30, 40, 50], [0, 21, 2, 43, 4]),
    ([1, 1, 1, 1, 1], [10, 20, 30, 40, 50], [10, 21, 32, 43, 54]),
    ([0, 0, 0, 0, 0], [], [0, 1, 2, 3, 4]),
    ([0, 0, 0, 0, 0], [9, 9, 9, 9, 9], [0, 1, 2, 3, 4]),
    ([0, 1, 0, 1, 0], [1, 1, 1], None),
    ([0, 1, 0, 1, 0], [1, 1, 1, 1], None),
])
def test_in_place_length_rule_of_a_masked_receiver(mask, operand, expected):
    m, source = masked(IntArray, [0, 1, 2, 3, 4], mask)
    if expected is None:
        with raises_exactly(vexel.ArgExc, IN_PLACE_DIMENSIONS):
            m += make(IntArray, operand)
        assert values(source) == [0, 1, 2, 3, 4]
    else:
        m += make(IntArray, operand)
        assert values(source) == expected


def test_masked_operand_of_the_whole_length_is_read_through_its_own_mask():
    m, source = masked(IntArray, [0, 1, 2, 3, 4], [0, 1, 0, 1, 0])
    arg, _ = masked(IntArray, [9, 10, 9, 20, 30, 40, 9, 50], [0, 1, 0, 1, 1, 1, 0, 1])
    m += arg
    assert values(source) == [0, 21, 2, 43, 4]


@pytest.mark.parametrize("target, operand", [
    ([1, 2, 3], lambda: make(IntArray, [1, 1, 1, 1])),
    ([1, 2, 3], lambda: make(IntArray, [1, 1])),
    # only the selected count of a masked operand counts
    ([1, 2, 3, 4, 5], lambda: masked(IntArray, [1, 2, 3, 4, 5], [0, 1, 0, 1, 0])[0]),
])
@pytest.mark.parametrize("op", IN_PLACE)
def test_in_place_length_errors_change_nothing(target, operand, op):
    a = make(IntArray, target)
    with raises_exactly(vexel.ArgExc, IN_PLACE_DIMENSIONS):
        op(a, operand())
    assert values(a) == target


def test_in_place_on_itself_and_on_a_mask_of_itself():
    a = make(IntArray, [1, 2, 3])
    a += a
    assert values(a) == [2, 4, 6]
    m = a[make(IntArray, [1, 0, 1])]
    m += a
    assert values(a) == [4, 4, 12]


def test_scalar_in_place_forms_never_fail_on_length():
    empty = IntArray(0)
    empty += 1
    assert len(empty) == 0
    m, source = masked(IntArray, [1, 2, 3], [0, 1, 1])
    m *= 10
    assert values(source) == [1, 20, 30]
