"""The repr and str texts of the Vec3 value classes."""

import math

import pytest

from vec3_cases import ALL_CLASSES, FLOAT_CLASSES, I32_MIN, INTEGER_CLASSES, V3c, V3d, V3f, V3i, \
    V3s, comps, f32, name_of

# Integer classes: both texts are the same.
@pytest.mark.parametrize("v, text", [
    (V3c(65, 66, 0), "V3c(65, 66, 0)"),
    (V3c(0, 128, 255), "V3c(0, 128, 255)"),
    (V3c(-1, 10, 48), "V3c(255, 10, 48)"),
    (V3s(1, -2, 3), "V3s(1, -2, 3)"),
    (V3s(-32768, 32767, 0), "V3s(-32768, 32767, 0)"),
    (V3i(I32_MIN, 0, 1), "V3i(-2147483648, 0, 1)"),
    (V3i(2147483647, -10, 100000), "V3i(2147483647, -10, 100000)"),
])
def test_integer_text(v, text):
    assert repr(v) == text
    assert str(v) == text


@pytest.mark.parametrize("v, text", [
    (V3f(1, 2, 3), "V3f(1, 2, 3)"),
    (V3f(0.1, 0.2, 0.3), "V3f(0.100000001, 0.200000003, 0.300000012)"),
    (V3f(-0.5, 1e-5, 123456789), "V3f(-0.5, 9.99999975e-06, 123456792)"),
    (V3f(1e30, -0.0, 2 ** -126), "V3f(1.00000002e+30, -0, 1.17549435e-38)"),
    (V3d(1, 2, 3), "V3d(1, 2, 3)"),
    (V3d(0.1, 0.2, 0.3), "V3d(0.10000000000000001, 0.20000000000000001, 0.29999999999999999)"),
    (V3d(1 / 3, -2.5, 1e300), "V3d(0.33333333333333331, -2.5, 1.0000000000000001e+300)"),
    (V3d(123456789012, 5e-324, -0.0), "V3d(123456789012, 4.9406564584124654e-324, -0)"),
])
def test_float_repr_has_9_or_17_significant_digits(v, text):
    assert repr(v) == text


@pytest.mark.parametrize("v, text", [
    (V3f(0.1, 0.2, 0.3), "V3f(0.1, 0.2, 0.3)"),
    (V3f(1, 2, 3), "V3f(1, 2, 3)"),
    (V3d(1 / 3, 2, -0.5), "V3d(0.333333, 2, -0.5)"),
    (V3d(1e-7, 123456789, 1234567), "V3d(1e-07, 1.23457e+08, 1.23457e+06)"),
    (V3d(0.1, 0.2, 0.3), "V3d(0.1, 0.2, 0.3)"),
    (V3f(-0.0, 100000, 2.5e10), "V3f(-0, 100000, 2.5e+10)"),
])
def test_float_str_has_6_significant_digits(v, text):
    assert str(v) == text


@pytest.mark.parametrize("items", [
    (0.1, 0.2, 0.3), (1 / 3, -2 / 3, 1e-300), (1e300, -5e-324, 2.0 ** 60 + 1),
    (math.pi, math.e, -1.0), (0.0, -0.0, 123456789.123456789),
])
def test_repr_of_V3d_evaluates_to_an_equal_vector(items):
    v = V3d(*items)
    w = eval(repr(v), {"V3d": V3d})
    assert type(w) is V3d
    assert w == v
    assert comps(w) == comps(v)


@pytest.mark.parametrize("items", [(0.1, 0.2, 0.3), (1 / 3, 1e-30, -3e38), (2 ** 24 + 1, 7, 1e-45)])
def test_repr_of_V3f_evaluates_to_an_equal_vector(items):
    v = V3f(*items)
    assert eval(repr(v), {"V3f": V3f}) == v


def test_str_of_V3d_does_not_round_trip():
    v = V3d(1 / 3, 0, 0)
    assert eval(str(v), {"V3d": V3d}) != v


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_python_subclass_prints_the_class_name_of_its_base(cls):
    sub = type("Sub", (cls,), {})
    v = sub(1, 2, 3)
    expected = f"{cls.__name__}(1, 2, 3)"
    assert repr(v) == expected
    assert str(v) == expected


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_text_of_infinities_and_nan_names_them(cls):
    v = cls(float("inf"), float("-inf"), float("nan"))
    for text in (repr(v), str(v)):
        assert text.startswith(cls.__name__ + "(")
        assert "inf" in text.lower() and "nan" in text.lower()


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
def test_text_reads_back_as_the_same_vector(cls):
    v = cls(-3, 0, 77)
    assert eval(repr(v), {cls.__name__: cls}) == v


def test_float_component_is_printed_from_its_single_precision_value():
    assert repr(V3f(f32(0.1), 0, 0)) == repr(V3f(0.1, 0, 0))
