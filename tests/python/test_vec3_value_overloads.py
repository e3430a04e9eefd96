"""Overload choices of the Vec3 classes that depend on which operand kinds
each form of a name takes and on the order in which the forms are defined."""

import pytest

import vexel
from conftest import raises_exactly
from vec3_cases import ALL_CLASSES, INTEGER_CLASSES, V3c, V3d, V3f, V3i, V3s, assert_vec, name_of


@pytest.mark.parametrize("cls", [V3c, V3s], ids=name_of)
def test_V3c_and_V3s_take_no_vector_of_their_own_class_where_only_V3i_V3f_V3d_are_read(cls):
    v = cls(4, 6, 8)
    # The plain operators have a form for the class itself...
    assert_vec(v + cls(1, 1, 1), cls, (5, 7, 9))
    assert_vec(v - cls(1, 1, 1), cls, (3, 5, 7))
    assert_vec(v * cls(2, 1, 1), cls, (8, 6, 8))
    assert_vec(v / cls(2, 3, 4), cls, (2, 2, 2))
    # ...the in-place ones only forms for V3i, V3f and V3d...
    for op in ("__iadd__", "__isub__", "__imul__"):
        with pytest.raises(TypeError):
            getattr(v, op)(cls(1, 1, 1))
    # ...and the forms that read any object do not read the class itself.
    with raises_exactly(vexel.ArgExc, "V3 division expects an argumentconvertible to a V3"):
        v /= cls(1, 1, 1)
    with raises_exactly(vexel.LogicExc, "invalid parameters passed to Vec3 constructor"):
        cls(cls(1, 2, 3))
    for method in ("equalWithAbsError", "equalWithRelError"):
        with raises_exactly(vexel.LogicExc, "invalid parameters passed to " + method):
            getattr(v, method)(cls(4, 6, 8), 0)
    assert_vec(v, cls, (4, 6, 8))


@pytest.mark.parametrize("cls", [V3i, V3f, V3d], ids=name_of)
def test_V3i_V3f_V3d_read_their_own_class_everywhere(cls):
    v = cls(4, 6, 8)
    assert_vec(cls(v), cls, (4, 6, 8))
    assert v.equalWithAbsError(cls(4, 6, 9), 1)
    for op, expected in (("__iadd__", (5, 7, 9)), ("__isub__", (3, 5, 7)), ("__imul__", (4, 6, 8)),
                         ("__itruediv__", (4, 6, 8))):
        w = cls(4, 6, 8)
        assert getattr(w, op)(cls(1, 1, 1)) is w
        assert_vec(w, cls, expected)


@pytest.mark.parametrize("cls", INTEGER_CLASSES, ids=name_of)
def test_the_member_tolerance_forms_are_shadowed_by_the_object_forms(cls):
    # The object form narrows a float tolerance; the member form, never
    # reached, would refuse one for an integer class.
    assert cls(1, 2, 3).equalWithAbsError((1, 2, 4), 1.9)
    assert not cls(1, 2, 3).equalWithAbsError((1, 2, 4), 0.9)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_a_vector_of_another_class_is_converted_to_the_class_of_self(cls):
    for other in (V3i, V3f, V3d):
        if other is cls:
            continue
        assert type(cls(1, 2, 3) + other(1, 1, 1)) is cls
        assert type(cls(1, 2, 3) * other(1, 1, 1)) is cls
        assert type(cls(2, 2, 2) / other(1, 1, 1)) is cls


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_tuple_and_list_operands_reach_their_own_forms(cls):
    v = cls(2, 4, 6)
    assert_vec(v + (1, 1, 1), cls, (3, 5, 7))
    assert_vec([1, 1, 1] + v, cls, (3, 5, 7))
    assert_vec((10, 10, 10) - v, cls, (8, 6, 4))
    assert_vec(v * (2,), cls, (4, 8, 12))
    assert_vec((2, 1, 1) * v, cls, (4, 4, 6))
    assert_vec(v / [2, 4, 6], cls, (1, 1, 1))
    assert_vec((12, 12, 12) / v, cls, (6, 3, 2))
    assert v == (2, 4, 6) and not v != (2, 4, 6)
    with pytest.raises(TypeError):
        v * [2, 2, 2]
    assert not v == [2, 4, 6]
