"""What only the Vec4 value classes have: their texts, the mixed-precision
and tiny-divisor rules of single against double precision, the careful
length, the products with the 4x4 matrices and with the base-type arrays."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly
from vector_families import f32, name_of

V4f, V4d = vexel.V4f, vexel.V4d
FLOATS = [V4f, V4d]
ARRAY = {V4f: vexel.V4fArray, V4d: vexel.V4dArray}
BASE_ARRAY = {V4f: vexel.FloatArray, V4d: vexel.DoubleArray}
MATRIX = {V4f: vexel.M44f, V4d: vexel.M44d}


def items(v):
    return (v.x, v.y, v.z, v.w)


@pytest.mark.parametrize("v, text, short", [
    (V4f(0.1, 0, 0, 0), "V4f(0.100000001, 0, 0, 0)", "V4f(0.1, 0, 0, 0)"),
    (V4d(0.1, 0, 0, 0), "V4d(0.10000000000000001, 0, 0, 0)", "V4d(0.1, 0, 0, 0)"),
    (V4f(1, 2, 3, 4), "V4f(1, 2, 3, 4)", "V4f(1, 2, 3, 4)"),
    (V4d(-0.5, 1e20, 0, 7), "V4d(-0.5, 1e+20, 0, 7)", "V4d(-0.5, 1e+20, 0, 7)"),
])
def test_text_forms(v, text, short):
    assert repr(v) == text
    assert str(v) == short


@pytest.mark.parametrize("cls, expected", [
    (V4f, (2.0 ** -23, 3.4028234663852886e38, -3.4028234663852886e38, 2.0 ** -126)),
    (V4d, (2.0 ** -52, 1.7976931348623157e308, -1.7976931348623157e308, 2.0 ** -1022)),
], ids=["V4f", "V4d"])
def test_statics_on_the_class_and_on_an_object(cls, expected):
    for owner in (cls, cls()):
        assert (owner.baseTypeEpsilon(), owner.baseTypeMax(), owner.baseTypeMin(),
                owner.baseTypeSmallest()) == expected
        assert owner.dimensions() == 4


@pytest.mark.parametrize("args", [(1, 2), (1, 2, 3), (1, 2, 3, 4, 5)])
@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_wrong_number_of_components_is_an_argument_error(cls, args):
    with pytest.raises(TypeError):
        cls(*args)


@pytest.mark.parametrize("index, component", [(-4, 0), (-1, 3), (0, 0), (3, 3)])
@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_indexes_from_minus_four_to_three(cls, index, component):
    v = cls(1, 2, 3, 4)
    assert v[index] == component + 1
    v[index] = 9
    assert items(v)[component] == 9


@pytest.mark.parametrize("index", [-5, 4])
@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_indexes_outside_are_refused(cls, index):
    v = cls(1, 2, 3, 4)
    with raises_exactly(IndexError, "Index out of range"):
        v[index]
    with raises_exactly(IndexError, "Index out of range"):
        v[index] = 0
    assert items(v) == (1, 2, 3, 4)


def test_double_operand_is_rounded_to_single_precision_before_the_sum():
    tiny = 2.0 ** -24 + 2.0 ** -50
    assert items(V4f(1, 1, 1, 1) + V4d(tiny, tiny, tiny, tiny)) == (1, 1, 1, 1)
    assert items(V4d(1, 1, 1, 1) + V4f(tiny, tiny, tiny, tiny))[0] == 1 + f32(tiny)


@pytest.mark.parametrize("cls, refused", [(V4f, True), (V4d, False)], ids=["V4f", "V4d"])
def test_a_divisor_zero_only_in_single_precision(cls, refused):
    v = cls(1, 2, 3, 4)
    for divisor in (1e-50, (1, 1e-50, 1, 1), [1, 1, 1, 1e-50]):
        if refused:
            with raises_exactly(vexel.MathExc, "Division by zero"):
                v / divisor
        else:
            assert all(math.isfinite(c) for c in items(v / divisor))


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_vector_divisors_and_in_place_division_give_ieee_results(cls):
    v = cls(1, 0, -1, 2)
    q = v / cls(0, 0, 0, 1)
    assert q.x == math.inf and math.isnan(q.y) and q.z == -math.inf and q.w == 2
    w = v
    v /= 0
    assert w is v
    assert v.x == math.inf and math.isnan(v.y)


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
@pytest.mark.parametrize("v, length", [
    ((3e-30, 4e-30, 0, 0), 5e-30),
    ((0, 0, 0, 1e-40), 1e-40),
    ((1e-45, 1e-45, 0, 0), None),
    ((2, 2, 2, 2), 4),
])
def test_length_of_small_vectors_is_not_lost(cls, v, length):
    vec = cls(*v)
    if length is None:
        length = math.hypot(*items(vec))
    assert vec.length() == pytest.approx(length, rel=1e-6)


@pytest.mark.parametrize("cls, v", [(V4f, (3e30, 4e30, 0, 0)), (V4d, (3e200, 4e200, 0, 0))], ids=["V4f", "V4d"])
def test_length_above_the_careful_range_overflows(cls, v):
    assert cls(*v).length() == math.inf


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
@pytest.mark.parametrize("matrix_cls", [vexel.M44f, vexel.M44d], ids=name_of)
def test_product_with_a_matrix_is_a_row_vector_product_without_division(cls, matrix_cls):
    m = matrix_cls(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)
    v = cls(1, 0, -1, 2)
    expected = (1 - 9 + 26, 2 - 10 + 28, 3 - 11 + 30, 4 - 12 + 32)
    assert items(v * m) == expected
    alias = v
    v *= m
    assert alias is v and items(alias) == expected


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
@pytest.mark.parametrize("matrix_cls", [vexel.M44f, vexel.M44d], ids=name_of)
def test_in_place_product_reads_every_old_component_first(cls, matrix_cls):
    m = matrix_cls(0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0)
    v = cls(1, 2, 3, 4)
    v *= m
    assert items(v) == (4, 1, 2, 3)


def test_single_precision_vector_times_double_matrix_sums_in_double():
    m = vexel.M44d()
    m[1][0] = 1
    v = V4f(2.0 ** 24, 1, 0, 0)
    assert (v * m).x == f32(2.0 ** 24 + 1)
    m44f = vexel.M44f()
    m44f[1][0] = 1
    m44f[2][0] = 1
    assert (V4f(2.0 ** 24, 1, 1, 0) * m44f).x == 2.0 ** 24


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_product_with_a_base_type_array_both_ways(cls):
    a = BASE_ARRAY[cls](3)
    for i, x in enumerate((2, -1, 0.5)):
        a[i] = x
    v = cls(1, 2, 3, 4)
    for r in (v * a, a * v):
        assert type(r) is ARRAY[cls] and len(r) == 3
        assert [items(r[i]) for i in range(3)] == [items(v * x) for x in (2, -1, 0.5)]
    assert len(v * BASE_ARRAY[cls](0)) == 0


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_dot_with_an_array_masked_strided_and_empty(cls):
    a = ARRAY[cls](6)
    for i in range(6):
        a[i] = (i, 1, -i, 0.5)
    v = cls(1, 2, 3, 4)
    mask = vexel.IntArray(6)
    for i in (1, 4):
        mask[i] = 1
    for part, picks in ((a, range(6)), (a[mask], (1, 4)), (a[::2], (0, 2, 4)), (a[0:0], ())):
        r = v.dot(part)
        assert type(r) is BASE_ARRAY[cls]
        assert [r[i] for i in range(len(r))] == [v.dot(a[i]) for i in picks]


@pytest.mark.parametrize("cls", FLOATS, ids=name_of)
def test_copies_share_nothing(cls):
    v = cls(1, 2, 3, 4)
    for c in (copy.copy(v), copy.deepcopy(v), cls(v)):
        c.w = 9
        assert v.w == 4
