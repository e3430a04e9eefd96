"""Construction, text forms, length, equality, copies and the directly bound
queries of the four matrix classes."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import (
    ALL, IS_FLOAT, M33d, M33f, M44d, M44f, NAN, PARTNER, SIZE, counting, elements, f32, name_of)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_default_is_identity_and_single_value_fills(cls):
    n = SIZE[cls]
    assert elements(cls()) == [[1.0 if r == c else 0.0 for c in range(n)] for r in range(n)]
    assert elements(cls(2)) == [[2.0] * n for _ in range(n)]


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_components_and_tuples_are_rows(cls):
    n = SIZE[cls]
    values = [float(i) for i in range(1, n * n + 1)]
    rows = [tuple(values[r * n:(r + 1) * n]) for r in range(n)]
    m = cls(*values)
    assert m == cls(*rows)
    assert m[0][1] == 2.0 and m[1][0] == n + 1


@pytest.mark.parametrize("cls, args, text", [
    (M33f, ((1, 2, 3), (4, 5, 6), (7, 8)), "Matrix33 takes 3 tuples of length 3"),
    (M33d, ((1, 2, 3, 4), (4, 5, 6), (7, 8, 9)), "Matrix33 takes 3 tuples of length 3"),
    (M44d, ((1, 2, 3, 4), (1, 2, 3, 4), (1, 2, 3), (1, 2, 3, 4)), "Matrix44 takes 4 tuples of length 4"),
    (M44f, ((1, 2, 3, 4),) * 3 + ((),), "Matrix44 takes 4 tuples of length 4"),
])
def test_tuple_of_wrong_length(cls, args, text):
    with raises_exactly(vexel.LogicExc, text):
        cls(*args)


@pytest.mark.parametrize("args", [
    ([1, 2, 3], [4, 5, 6], [7, 8, 9]),
    ((1, 2, 3), (4, 5, 6)),
    (1, 2),
    ("abc",),
])
def test_arguments_matching_no_constructor(args):
    with pytest.raises(TypeError):
        M33f(*args)


def test_tuple_item_that_is_not_a_number():
    with pytest.raises(TypeError):
        M33f((1, 2, 3), (4, "x", 6), (7, 8, 9))


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_conversion_between_element_types(cls):
    other = PARTNER[cls]
    m = cls(other(0.1))
    expected = f32(0.1) if IS_FLOAT[cls] or IS_FLOAT[other] else 0.1
    assert m[1][1] == expected
    assert type(m) is cls


@pytest.mark.parametrize("value, expected", [
    (M33f(), "M33f((1, 0, 0), (0, 1, 0), (0, 0, 1))"),
    (M44f(), "M44f((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1))"),
    (M33f(0.1), "M33f(" + ", ".join(["(0.100000001, 0.100000001, 0.100000001)"] * 3) + ")"),
    (M44d(0.1), "M44d(" + ", ".join(["(" + ", ".join(["0.10000000000000001"] * 4) + ")"] * 4) + ")"),
])
def test_repr(value, expected):
    assert repr(value) == expected


def test_str_of_3x3_uses_six_digits_and_4x4_falls_back_to_repr():
    assert str(M33f(0.1)) == "M33f((0.1, 0.1, 0.1), (0.1, 0.1, 0.1), (0.1, 0.1, 0.1))"
    assert str(M33d(1.0 / 3)) == "M33d(" + ", ".join(["(0.333333, 0.333333, 0.333333)"] * 3) + ")"
    assert str(M44f()) == repr(M44f())


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_subclass_prints_class_name_and_copies_to_plain_instances(cls):
    Sub = type("Sub", (cls,), {})
    s = Sub(3)
    assert repr(s).startswith(cls.__name__ + "((")
    for c in (copy.copy(s), copy.deepcopy(s)):
        assert type(c) is cls and c == s
        c[0][0] = 9
        assert s[0][0] == 3


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_len_and_docstring(cls):
    assert len(cls()) == SIZE[cls]
    assert cls.__doc__ == cls.__name__


@pytest.mark.parametrize("cls, epsilon, largest, smallest", [
    (M33f, 1.1920928955078125e-07, 3.4028234663852886e+38, 1.1754943508222875e-38),
    (M44f, 1.1920928955078125e-07, 3.4028234663852886e+38, 1.1754943508222875e-38),
    (M33d, 2.220446049250313e-16, 1.7976931348623157e+308, 2.2250738585072014e-308),
    (M44d, 2.220446049250313e-16, 1.7976931348623157e+308, 2.2250738585072014e-308),
])
def test_limits_on_class_and_instance(cls, epsilon, largest, smallest):
    for owner in (cls, cls()):
        assert owner.baseTypeEpsilon() == epsilon
        assert owner.baseTypeMax() == largest
        assert owner.baseTypeMin() == -largest
        assert owner.baseTypeSmallest() == smallest


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_equality_with_nan_and_signed_zero(cls):
    assert cls(0.0) == cls(-0.0)
    m = cls()
    m[0][1] = NAN
    assert not (m == m) and m != m


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_equal_with_errors_and_rel_asymmetry(cls):
    a, b = cls(2), cls(3)
    assert a.equalWithAbsError(b, 1) and not a.equalWithAbsError(b, 0.5)
    assert not a.equalWithRelError(b, 0.4) and b.equalWithRelError(a, 0.4)
    m = cls()
    m[1][1] = NAN
    assert not m.equalWithAbsError(m, 1e30)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_identity_transpose_and_minors(cls):
    m = counting(cls)
    n = SIZE[cls]
    t = m.transposed()
    assert elements(t) == [list(r) for r in zip(*elements(m))]
    assert m == counting(cls)
    r = m.transpose()
    assert r is m and m == t
    m.makeIdentity()
    assert m == cls()
    assert cls().minorOf(0, 0) == 1
    c = counting(cls)
    c[0][0] = 7
    assert c.minorOf(7, -3) == c.minorOf(n - 1, 0)


@pytest.mark.parametrize("cls, args, expected", [
    (M33d, (0, 1, 0, 1), 1 * 5 - 2 * 4),
    (M33d, (1, 2, 0, 2), 4 * 9 - 6 * 7),
    (M44d, (0, 1, 2, 0, 1, 2), 0.0),
])
def test_fast_minor(cls, args, expected):
    assert counting(cls).fastMinor(*args) == expected


@pytest.mark.parametrize("cls, args", [
    (M33f, (0, 3, 0, 1)), (M33f, (-1, 1, 0, 1)), (M33d, (0, 1, 0, 7)),
    (M44f, (0, 1, 4, 0, 1, 2)), (M44d, (0, 1, 2, 0, 1, -1)),
])
def test_fast_minor_outside_the_matrix(cls, args):
    with raises_exactly(IndexError, "Index out of range"):
        cls().fastMinor(*args)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_determinant(cls):
    m = cls(3)
    for i in range(SIZE[cls]):
        m[i][i] = 4
    assert math.isclose(m.determinant(), (SIZE[cls] * 3 + 1) * 1 ** (SIZE[cls] - 1))
