"""The normalize forms of the vectors of every family: which change self and
hand it back, which return a copy, the zero vector and the arguments."""

import math

import pytest

import vexel
from conftest import raises_exactly
from vector_families import assert_vec, comps, float_classes, value_classes, with_item

IN_PLACE = ["normalize", "normalizeExc", "normalizeNonNull"]
COPYING = ["normalized", "normalizedExc", "normalizedNonNull"]
ALL_FORMS = IN_PLACE + COPYING
NULL_VECTOR = "Cannot normalize null vector."


def on_the_last_axis(family, length):
    return with_item(family, (0,) * family.dimension, -1, length)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", IN_PLACE)
def test_in_place_forms_change_self_and_return_it(family, cls, form):
    v = cls(*on_the_last_axis(family, 5))
    alias = v
    r = getattr(v, form)()
    assert r is alias
    assert_vec(family, v, cls, on_the_last_axis(family, 1))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", COPYING)
def test_copying_forms_leave_self_unchanged(family, cls, form):
    v = cls(*on_the_last_axis(family, 5))
    r = getattr(v, form)()
    assert r is not v
    assert comps(family, v) == on_the_last_axis(family, 5)
    assert_vec(family, r, cls, on_the_last_axis(family, 1))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", ["normalizeExc", "normalizedExc"])
def test_exc_forms_refuse_the_zero_vector(family, cls, form):
    zero = (0,) * family.dimension
    v = cls(*zero)
    with raises_exactly(vexel.NullVecExc, NULL_VECTOR):
        getattr(v, form)()
    assert_vec(family, v, cls, zero)


@pytest.mark.parametrize("family, cls", value_classes())
def test_normalize_leaves_the_zero_vector_and_normalized_returns_it(family, cls):
    zero = (0,) * family.dimension
    v = cls(*zero)
    assert v.normalize() is v
    assert_vec(family, v, cls, zero)
    r = v.normalized()
    assert r is not v
    assert_vec(family, r, cls, zero)


@pytest.mark.parametrize("family, cls", float_classes())
@pytest.mark.parametrize("signs", ["all negative", "mixed"])
def test_normalized_zero_has_positive_zeros_where_normalize_keeps_the_signs(family, cls, signs):
    zero = tuple(-0.0 if signs == "all negative" or i % 2 else 0.0 for i in range(family.dimension))
    v = cls(*zero)
    assert_vec(family, v.normalized(), cls, (0.0,) * family.dimension)
    assert_vec(family, v, cls, zero)
    assert v.normalize() is v
    assert_vec(family, v, cls, zero)


@pytest.mark.parametrize("family, cls", float_classes())
def test_non_null_forms_divide_a_zero_float_vector_without_a_test(family, cls):
    zero = (0,) * family.dimension
    v = cls(*zero)
    r = v.normalizedNonNull()
    assert comps(family, v) == zero
    assert all(math.isnan(c) for c in comps(family, r))
    assert v.normalizeNonNull() is v
    assert all(math.isnan(c) for c in comps(family, v))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", ALL_FORMS)
def test_normalize_forms_take_no_argument(family, cls, form):
    v = cls(*on_the_last_axis(family, 5))
    with pytest.raises(TypeError):
        getattr(v, form)(1)
    assert comps(family, v) == on_the_last_axis(family, 5)
