"""Overload choices of the vector classes of every family that depend on
which operand kinds each form of a name takes and on the order in which the
forms are defined."""

import pytest

import vexel
from conftest import raises_exactly
from vector_families import assert_vec, integer_classes, value_classes, with_last


@pytest.mark.parametrize("family, cls", value_classes("cs"))
def test_the_c_and_s_classes_take_their_own_class_where_their_family_reads_it(family, cls):
    items = family.items(4, 6, 8, 10)
    v = cls(*items)
    ones = (1,) * family.dimension
    # The plain operators have a form for the class itself...
    assert_vec(family, v + cls(*ones), cls, tuple(a + 1 for a in items))
    assert_vec(family, v - cls(*ones), cls, tuple(a - 1 for a in items))
    assert_vec(family, v * cls(2), cls, tuple(a * 2 for a in items))
    assert_vec(family, v / cls(*family.items(2, 3, 4, 5)), cls, (2,) * family.dimension)
    # ...the in-place ones only forms for the int, float and double classes...
    for op in ("__iadd__", "__isub__", "__imul__"):
        with pytest.raises(TypeError):
            getattr(v, op)(cls(*ones))
    # ...and the forms that read any object read the class itself where the
    # family's do: the one-object constructor and the tolerance tests...
    if family.reads_own_class:
        copy = cls(v)
        assert copy is not v
        assert_vec(family, copy, cls, items)
        for method in ("equalWithAbsError", "equalWithRelError"):
            assert getattr(v, method)(cls(*with_last(items, 1)), 1) is True
            assert getattr(v, method)(cls(*with_last(items, 1)), 0) is False
    else:
        with raises_exactly(vexel.LogicExc, family.bad_constructor):
            cls(cls(*family.items(1, 2, 3, 4)))
        for method in ("equalWithAbsError", "equalWithRelError"):
            with raises_exactly(vexel.LogicExc, "invalid parameters passed to " + method):
                getattr(v, method)(cls(*items), 0)
    # ...and the in-place division.
    w = cls(*items)
    if family.divides_by_own_class:
        assert w.__itruediv__(cls(*ones)) is w
    else:
        with raises_exactly(vexel.ArgExc, family.in_place_divisor):
            w /= cls(*ones)
    assert_vec(family, v, cls, items)
    assert_vec(family, w, cls, items)


@pytest.mark.parametrize("family, cls", value_classes("ifd"))
def test_the_int_float_and_double_classes_read_their_own_class_everywhere(family, cls):
    items = family.items(4, 6, 8, 10)
    ones = (1,) * family.dimension
    v = cls(*items)
    assert_vec(family, cls(v), cls, items)
    assert v.equalWithAbsError(cls(*with_last(items, 1)), 1)
    for op, expected in (("__iadd__", tuple(a + 1 for a in items)), ("__isub__", tuple(a - 1 for a in items)),
                         ("__imul__", items), ("__itruediv__", items)):
        w = cls(*items)
        assert getattr(w, op)(cls(*ones)) is w
        assert_vec(family, w, cls, expected)


@pytest.mark.parametrize("family, cls", integer_classes())
def test_the_member_tolerance_forms_are_shadowed_by_the_object_forms(family, cls):
    # The object form narrows a float tolerance; the member form, never
    # reached, would refuse one for an integer class.
    items = family.items(1, 2, 3, 4)
    assert cls(*items).equalWithAbsError(with_last(items, 1), 1.9)
    assert not cls(*items).equalWithAbsError(with_last(items, 1), 0.9)


@pytest.mark.parametrize("family, cls", value_classes())
def test_a_vector_of_another_class_is_converted_to_the_class_of_self(family, cls):
    for other in family.other_type_classes():
        if other is cls:
            continue
        assert type(family.vec(cls, 1, 2, 3, 4) + other(1)) is cls
        assert type(family.vec(cls, 1, 2, 3, 4) * other(1)) is cls
        assert type(cls(2) / other(1)) is cls


@pytest.mark.parametrize("family, cls", value_classes())
def test_tuple_and_list_operands_reach_their_own_forms(family, cls):
    n = family.dimension
    items = family.items(2, 4, 6, 12)
    v = cls(*items)
    assert_vec(family, v + (1,) * n, cls, tuple(a + 1 for a in items))
    assert_vec(family, [1] * n + v, cls, tuple(a + 1 for a in items))
    assert_vec(family, (12,) * n - v, cls, tuple(12 - a for a in items))
    assert_vec(family, v * (2,), cls, tuple(2 * a for a in items))
    scale = family.items(2, 1, 1, 3)
    assert_vec(family, scale * v, cls, tuple(s * a for s, a in zip(scale, items)))
    assert_vec(family, v / list(items), cls, (1,) * n)
    assert_vec(family, (12,) * n / v, cls, tuple(12 // a for a in items))
    assert v == items and not v != items
    if family.list_scales:
        assert_vec(family, v * [2], cls, tuple(2 * a for a in items))
    else:
        with pytest.raises(TypeError):
            v * ([2] * n)
    assert not v == list(items)
