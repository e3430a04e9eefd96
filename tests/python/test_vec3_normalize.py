"""The six normalize forms of the Vec3 value classes: the Vec3 rows and the
integer rules, and the exception classes. (What every vector family shares:
test_vec_normalize.py.)"""

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import (
    ALL_CLASSES, FLOAT_CLASSES, INTEGER_CLASSES, NOT_ON_AN_AXIS, V3c, V3d, V3f,
    V3i, V3s, assert_vec, comps, f32, name_of)

IN_PLACE = ["normalize", "normalizeExc", "normalizeNonNull"]
COPYING = ["normalized", "normalizedExc", "normalizedNonNull"]
ALL_FORMS = IN_PLACE + COPYING


def test_the_exception_classes_are_math_errors():
    for cls in (vexel.NullVecExc, vexel.IntVecNormalizeExc):
        assert cls.__module__ == "vexel"
        assert issubclass(cls, vexel.MathExc)
    assert not issubclass(vexel.NullVecExc, vexel.IntVecNormalizeExc)
    assert not issubclass(vexel.IntVecNormalizeExc, vexel.NullVecExc)


def _expected(cls, v):
    """A vector with one non-zero component, normalized in any class."""
    return tuple((c > 0) - (c < 0) for c in v)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("v", [(0, 7, 0), (9, 0, 0), (0, 0, 1), (0, 0, 255)])
@pytest.mark.parametrize("form", ALL_FORMS)
def test_vector_on_a_principal_axis(cls, v, form):
    u = cls(*v)
    assert_vec(getattr(u, form)(), cls, _expected(cls, v))


@pytest.mark.parametrize("cls", [V3s, V3i, V3f, V3d], ids=name_of)
@pytest.mark.parametrize("form", ALL_FORMS)
def test_negative_component_on_an_axis(cls, form):
    assert_vec(getattr(cls(0, -7, 0), form)(), cls, (0, -1, 0))


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
def test_non_null_forms_leave_a_zero_integer_vector_unchanged(cls):
    v = cls(0, 0, 0)
    assert v.normalizeNonNull() is v
    assert_vec(v, cls, (0, 0, 0))
    assert_vec(v.normalizedNonNull(), cls, (0, 0, 0))


@pytest.mark.parametrize("cls", [V3s, V3i], ids=name_of)
@pytest.mark.parametrize("v", [(1, 1, 0), (0, -3, 4), (1, 2, 3), (-32768, 0, 1)])
@pytest.mark.parametrize("form", ALL_FORMS)
def test_V3s_and_V3i_refuse_a_vector_off_the_principal_axes(cls, v, form):
    u = cls(*v)
    with raises_exactly(vexel.IntVecNormalizeExc, NOT_ON_AN_AXIS):
        getattr(u, form)()
    assert comps(u) == v


@pytest.mark.parametrize("cls, v", [(V3s, (-32768, 0, 0)), (V3i, (-2 ** 31, 0, 0)),
                                    (V3s, (0, 32767, 0)), (V3i, (0, 0, 2 ** 31 - 1))])
def test_V3s_and_V3i_extreme_components_on_an_axis(cls, v):
    assert_vec(cls(*v).normalized(), cls, _expected(cls, v))


@pytest.mark.parametrize("v, expected", [
    ((0, 5, 0), (0, 1, 0)),
    ((3, 4, 0), (0, 0, 0)),         # length 5: each quotient truncates to 0
    ((1, 1, 0), (1, 1, 0)),         # length 1
    ((10, 10, 10), (1, 1, 1)),      # length 6
    ((16, 0, 0), (1, 0, 0)),        # length 16 although the square sum wraps to 0
    ((200, 0, 0), (25, 0, 0)),      # the square sum wraps to 64: length 8
    ((255, 255, 255), (255, 255, 255)),  # the square sum wraps to 3: length 1
])
@pytest.mark.parametrize("form", ALL_FORMS)
def test_V3c_divides_by_its_integer_length(v, expected, form):
    u = V3c(*v)
    r = getattr(u, form)()
    assert_vec(r, V3c, expected)
    assert comps(u) == (expected if form in IN_PLACE else v)


@pytest.mark.parametrize("form", ALL_FORMS)
def test_V3f_divides_in_single_precision(form):
    assert_vec(getattr(V3f(3, 0, 4), form)(), V3f, (f32(0.6), 0.0, f32(0.8)))


@pytest.mark.parametrize("form", ALL_FORMS)
def test_V3d_divides_in_double_precision(form):
    assert_vec(getattr(V3d(3, 0, -4), form)(), V3d, (0.6, 0.0, -0.8))


@pytest.mark.parametrize("cls, v", [(V3f, (1e-30, 0, 0)), (V3f, (0, -3e-25, 0)),
                                    (V3d, (0, 0, 1e-200)), (V3d, (0, -5e-324, 0))])
@pytest.mark.parametrize("form", ALL_FORMS)
def test_tiny_float_vector_normalizes_to_unit_length(cls, v, form):
    assert_vec(getattr(cls(*v), form)(), cls, _expected(cls, v))


@pytest.mark.parametrize("cls", FLOAT_CLASSES, ids=name_of)
def test_normalized_vector_has_unit_length(cls):
    r = cls(3e-170, 4e-170, 0).normalized() if cls is V3d else cls(3e-25, 4e-25, 0).normalized()
    assert comps(r) == pytest.approx((0.6, 0.8, 0.0), rel=1e-6)
