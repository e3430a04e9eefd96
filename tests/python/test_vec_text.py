"""The repr and str texts of the vectors of every family: headed by the
class name of the element type, exact for integers, enough digits in repr to
read a float vector back."""

import math

import pytest

from vector_families import comps, f32, float_classes, integer_classes, per_class, value_classes


@pytest.mark.parametrize("family, cls", value_classes())
def test_python_subclass_prints_the_class_name_of_its_base(family, cls):
    sub = type("Sub", (cls,), {})
    items = family.items(1, 2, 3, 4)
    v = sub(*items)
    expected = f"{cls.__name__}({', '.join(str(i) for i in items)})"
    assert repr(v) == expected
    assert str(v) == expected


@pytest.mark.parametrize("family, cls", float_classes())
def test_text_of_infinities_and_nan_names_them(family, cls):
    v = family.narrowed(cls, float("inf"), float("nan"), float("-inf"), 1)
    for text in (repr(v), str(v)):
        assert text.startswith(cls.__name__ + "(")
        assert "inf" in text.lower() and "nan" in text.lower()


@pytest.mark.parametrize("family, cls", integer_classes())
def test_text_reads_back_as_the_same_vector(family, cls):
    v = family.vec(cls, -3, 0, 77, 5)
    assert eval(repr(v), {cls.__name__: cls}) == v


@pytest.mark.parametrize("family, cls, items", per_class([
    *[("d", items) for items in [
        (0.1, 0.2, 0.3, 0.4), (1 / 3, -2 / 3, 1e-300, 7.0), (1e300, -5e-324, 2.0 ** 60 + 1, 0.0),
        (math.pi, math.e, -1.0, 1 / 7), (0.0, -0.0, 123456789.123456789, -1e-310)]],
    *[("f", items) for items in [(0.1, 0.2, 0.3, 0.7), (1 / 3, 1e-30, -3e38, 5.0), (2 ** 24 + 1, 7, 1e-45, 1.5)]],
]))
def test_repr_of_a_float_vector_evaluates_to_an_equal_vector(family, cls, items):
    v = family.vec(cls, *items)
    w = eval(repr(v), {cls.__name__: cls})
    assert type(w) is cls
    assert w == v
    assert comps(family, w) == comps(family, v)


@pytest.mark.parametrize("family, cls", value_classes("d"))
def test_str_of_a_double_vector_does_not_round_trip(family, cls):
    v = cls(*((1 / 3,) + (0,) * (family.dimension - 1)))
    assert eval(str(v), {cls.__name__: cls}) != v


@pytest.mark.parametrize("family, cls", value_classes("f"))
def test_float_component_is_printed_from_its_single_precision_value(family, cls):
    rest = (0,) * (family.dimension - 1)
    assert repr(cls(f32(0.1), *rest)) == repr(cls(0.1, *rest))


@pytest.mark.parametrize("family, cls, value, text", per_class([
    ("f", 0.1, "0.100000001"), ("f", 123456789, "123456792"), ("d", 0.1, "0.10000000000000001"),
    ("d", -0.0, "-0"), ("c", -1, "255"),
]))
def test_every_component_is_printed_alike(family, cls, value, text):
    v = cls(value)
    assert repr(v) == f"{cls.__name__}({', '.join([text] * family.dimension)})"
