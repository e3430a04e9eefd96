"""Arithmetic and ordering of the matrix classes."""

import pytest

from matrix_cases import (
    ALL, IS_FLOAT, M33d, M33f, M44d, M44f, NAN, PARTNER, SIZE, counting, elements, f32, name_of,
    product)


def filled(cls, value):
    return elements(cls(value))


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("expr, expected", [
    (lambda m: m + 1, lambda e: e + 1),
    (lambda m: 1 + m, lambda e: e + 1),
    (lambda m: m - 1, lambda e: e - 1),
    (lambda m: 1 - m, lambda e: 1 - e),
    (lambda m: m * 2, lambda e: e * 2),
    (lambda m: 2 * m, lambda e: e * 2),
    (lambda m: m / 4, lambda e: e / 4),
    (lambda m: -m, lambda e: -e),
    (lambda m: m + m, lambda e: e + e),
    (lambda m: m - m, lambda e: 0.0),
])
def test_new_results_element_wise(cls, expr, expected):
    m = counting(cls)
    r = expr(m)
    assert type(r) is cls
    assert elements(r) == [[expected(e) for e in row] for row in elements(counting(cls))]
    assert m == counting(cls)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("op, operand, expected", [
    ("__iadd__", 1, lambda e: e + 1),
    ("__isub__", 1, lambda e: e - 1),
    ("__imul__", 3, lambda e: e * 3),
    ("__idiv__", 2, lambda e: e / 2),
    ("__itruediv__", 2, lambda e: e / 2),
    ("negate", None, lambda e: -e),
])
def test_in_place_forms_return_the_receiver(cls, op, operand, expected):
    m = counting(cls)
    alias = m
    r = getattr(m, op)() if operand is None else getattr(m, op)(operand)
    assert r is m
    assert elements(alias) == [[expected(e) for e in row] for row in elements(counting(cls))]


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_products_with_both_element_types(cls):
    a, b = counting(cls), counting(cls, 3) * 0.5
    assert elements(a * b) == product(elements(a), elements(b))
    assert elements(b.__rmul__(a)) == product(elements(a), elements(b))
    other = PARTNER[cls](b)
    r = a * other
    assert type(r) is cls and elements(r) == product(elements(a), elements(cls(other)))
    m = counting(cls)
    m *= m
    assert elements(m) == product(elements(a), elements(a))


def test_mixed_precision_in_place_add_rounds_to_float():
    a = M33f(0)
    a += M33d(0.1)
    assert type(a) is M33f and a[0][0] == f32(0.1)
    r = M44d(1) * M44f(0.1)
    assert type(r) is M44d and r[0][0] == 4 * f32(0.1)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_unsupported_mixes(cls):
    m = cls()
    with pytest.raises(TypeError):
        m + PARTNER[cls]()
    with pytest.raises(TypeError):
        2 / m
    with pytest.raises(TypeError):
        m + (1, 2, 3)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_division_by_zero_is_ieee(cls):
    r = cls(1) / 0
    assert r[0][0] == float("inf")


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_ordering(cls):
    m = counting(cls)
    assert (m < m, m <= m, m > m, m >= m) == (False, True, False, True)
    bigger = counting(cls)
    bigger[1][2] = 100
    assert m < bigger and m <= bigger and bigger > m and bigger >= m
    mixed = counting(cls)
    mixed[0][0] = -5
    mixed[1][1] = 50
    assert not (m < mixed or mixed < m or m <= mixed or mixed <= m)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_ordering_with_nan(cls):
    m = cls()
    m[0][1] = NAN
    assert m <= m and m >= m and m < m and m > m and not m == m


@pytest.mark.parametrize("cls, writes", [(M33f, True), (M33d, True), (M44f, False), (M44d, False)])
def test_gt_line_on_standard_output(cls, writes, capfd):
    a, b = cls(), cls()
    b[1][2] = 2.5
    capfd.readouterr()
    assert not (a > b)
    out = capfd.readouterr().out
    assert out == ("0 2.5\n" if writes else "")
