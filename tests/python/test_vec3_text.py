"""The repr and str texts of the Vec3 value classes: the Vec3 rows. (What
every vector family shares: test_vec_text.py.)"""

import pytest

from vec3_cases import I32_MIN, V3c, V3d, V3f, V3i, V3s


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
