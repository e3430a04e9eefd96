"""Arithmetic of the color classes: byte channels modulo 256 with truncating,
checked division; float channels IEEE; receivers handed back by the
in-place forms."""

import math

import pytest

import vexel
from color_cases import (
    BYTE_CLASSES, COLOR_CLASSES, DIVISION_BY_ZERO, FLOAT_CLASSES, INF, Color3c, Color3f, Color4c, Color4f,
    channels, width)
from conftest import raises_exactly


@pytest.mark.parametrize("expression, expected", [
    (lambda: Color3c(200, 100, 16) + Color3c(100, 200, 20), (44, 44, 36)),
    (lambda: Color3c(10, 30, 255) - 20, (246, 10, 235)),
    (lambda: -Color3c(0, 1, 255), (0, 255, 1)),
    (lambda: Color3c(16, 2, 3) * Color3c(20, 128, 1), (64, 0, 3)),
    (lambda: Color3c(7, 9, 255) / 2, (3, 4, 127)),
    (lambda: (1, 2, 3) - Color3c(2, 2, 2), (255, 0, 1)),
    (lambda: 10 / Color3c(3, 4, 20), (3, 2, 0)),
    (lambda: Color3c(1, 2, 3) * (2, 3, 4), (2, 6, 12)),
    (lambda: (2, 3, 4) * Color3c(1, 2, 3), (2, 6, 12)),
    (lambda: Color3c(1, 2, 3) + (255, 255, 255), (0, 1, 2)),
    (lambda: 5 + Color3c(1, 2, 3), (6, 7, 8)),
    (lambda: Color4c(200, 100, 3, 7) + 100, (44, 200, 103, 107)),
    (lambda: Color4c(1, 0, 0, 0) - 2, (255, 254, 254, 254)),
    (lambda: -Color4c(1, 0, 0, 0), (255, 0, 0, 0)),
    (lambda: Color4c(7, 9, 255, 4) / 2, (3, 4, 127, 2)),
    (lambda: Color4c(20, 1, 2, 3) * 13, (4, 13, 26, 39)),
    (lambda: (10, 10, 10, 10) - Color4f(1, 2, 3, 4), (9.0, 8.0, 7.0, 6.0)),
    (lambda: 10 / Color4f(2, 4, 5, 10), (5.0, 2.5, 2.0, 1.0)),
    (lambda: Color4f(1, 2, 3, 4) / (2, 2, 2, 2), (0.5, 1.0, 1.5, 2.0)),
    (lambda: (8, 8, 8, 8) / Color4f(1, 2, 4, 8), (8.0, 4.0, 2.0, 1.0)),
])
def test_channel_arithmetic(expression, expected):
    assert channels(expression()) == expected


@pytest.mark.parametrize("cls", COLOR_CLASSES)
@pytest.mark.parametrize("operation", ["__truediv__", "__div__"])
def test_both_division_names_answer(cls, operation):
    c = cls(*[8] * width(cls))
    assert channels(getattr(c, operation)(2)) == (4,) * width(cls)
    assert channels(c.__rtruediv__(16)) == channels(c.__rdiv__(16)) == (2,) * width(cls)


def _zero_divisors(cls):
    n = width(cls)
    zero_channel = tuple(0 if i == 2 else 1 for i in range(n))
    return [cls(*zero_channel), 0, zero_channel]


@pytest.mark.parametrize("cls, divisor", [(c, d) for c in BYTE_CLASSES for d in _zero_divisors(c)])
def test_byte_division_by_zero_leaves_self_unchanged(cls, divisor):
    c = cls(*[4] * width(cls))
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        c / divisor
    if not isinstance(divisor, tuple):
        with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
            c /= divisor
    assert channels(c) == (4,) * width(cls)


@pytest.mark.parametrize("cls", BYTE_CLASSES)
def test_reflected_byte_division_tests_self(cls):
    c = cls(*[1 if i else 0 for i in range(width(cls))])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        8 / c
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        tuple([8] * width(cls)) / c


@pytest.mark.parametrize("cls", FLOAT_CLASSES)
def test_float_division_by_zero_is_ieee(cls):
    c = cls(*range(1, width(cls) + 1))
    assert channels(c / 0) == (INF,) * width(cls)
    q = cls(0.0) / cls(0.0)
    assert all(math.isnan(v) for v in channels(q))
    c /= 0
    assert channels(c) == (INF,) * width(cls)


@pytest.mark.parametrize("cls", COLOR_CLASSES)
@pytest.mark.parametrize("statement", ["c += d", "c -= d", "c *= d", "c *= 2", "c /= d", "c /= 1"])
def test_in_place_forms_keep_the_receiver(cls, statement):
    c = cls(*[2] * width(cls))
    d = cls(*[1] * width(cls))
    before = c
    namespace = {"c": c, "d": d}
    exec(statement, namespace)
    assert namespace["c"] is before


@pytest.mark.parametrize("cls", COLOR_CLASSES)
def test_negate_changes_self_and_returns_it(cls):
    c = cls(*[1] * width(cls))
    other = c
    assert c.negate() is c
    assert channels(other) == channels(-cls(*[1] * width(cls)))
    n = -c
    n.r = 5
    assert c.r != 5


@pytest.mark.parametrize("cls", [Color3c, Color4c])
def test_in_place_forms_take_no_tuple(cls):
    c = cls(*[1] * width(cls))
    with pytest.raises(TypeError):
        c += tuple([1] * width(cls))


def test_colors_of_different_classes_do_not_mix():
    with pytest.raises(TypeError):
        Color4c(1, 2, 3, 4) + Color4f(1, 2, 3, 4)
    assert channels(Color4c(1, 2, 3, 4) + Color4c(Color4f(1, 2, 3, 4))) == (2, 4, 6, 8)


@pytest.mark.parametrize("cls, text", [(Color3c, "Color3 expects tuple of length 3"),
                                       (Color4f, "Color4 expects tuple of length 4")])
@pytest.mark.parametrize("operation", [lambda c, t: c + t, lambda c, t: t + c, lambda c, t: c - t,
                                       lambda c, t: t - c, lambda c, t: c * t, lambda c, t: t * c,
                                       lambda c, t: c / t, lambda c, t: t / c])
def test_tuple_operand_of_wrong_length(cls, text, operation):
    c = cls(*[1] * width(cls))
    with raises_exactly(vexel.LogicExc, text):
        operation(c, (1, 2))


def test_list_operand_matches_no_arithmetic_form():
    with pytest.raises(TypeError):
        Color4f() + [1, 2, 3, 4]
    with pytest.raises(TypeError):
        Color4f().setValue([1, 2, 3, 4])
