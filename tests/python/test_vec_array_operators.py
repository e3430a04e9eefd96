"""The vectorized operators and methods of the vector arrays of every
family: every form with a vector, vector array, number and base-type array
operand gives, element by element, exactly what the vector class gives for
one element; the result classes; both length rules; the masked in-place
paths; the receiver returned by the in-place forms; docstrings and the
keyword. Vectors are written with four components and cut to each family's
dimension. (The cross product and the overload counts of Vec3:
test_vec3_array_operators.py.)"""

import copy
import operator

import pytest

from conftest import raises_exactly
from vector_array_cases import (DIMENSIONS, IN_PLACE_DIMENSIONS, INF, LENGTH, NAN, OPERANDS, VECTOR_ARRAY_KINDS,
                              bits, cut, element, first_view, int_array, kind_id, make, make_base, masked,
                              other_kind, normalizable_vectors, random_vectors, requires_ieee, tuples, values,
                              vector)
import vexel

pytestmark = pytest.mark.parametrize("kind", VECTOR_ARRAY_KINDS, ids=kind_id)

BINARY = [
    ("+", operator.add, ["vector", "vectors"]),
    ("x+", lambda a, x: x + a, ["vector"]),
    ("-", operator.sub, ["vector", "vectors"]),
    ("x-", lambda a, x: x - a, ["vector"]),
    ("*", operator.mul, ["vector", "vectors", "number", "numbers"]),
    ("x*", lambda a, x: x * a, ["vector", "number", "numbers"]),
    ("/", operator.truediv, ["vector", "vectors", "number", "numbers"]),
    ("==", operator.eq, ["vector", "vectors"]),
    ("!=", operator.ne, ["vector", "vectors"]),
    ("dot", lambda a, x: a.dot(x), ["vector", "vectors"]),
]

BINARY_CASES = [(name, op, operand) for name, op, operands in BINARY for operand in operands]


@pytest.mark.parametrize("name, op, operand", BINARY_CASES,
                         ids=[f"{n} {o}" for n, _, o in BINARY_CASES])
def test_binary_forms_equal_the_vector_forms_bit_for_bit(kind, name, op, operand):
    a = random_vectors(kind, 1)
    x = OPERANDS[operand](kind)
    result = op(a, x)
    assert len(result) == LENGTH
    for i in range(LENGTH):
        expected = op(a[i], element(x, i))
        if isinstance(expected, bool):
            assert result[i] == int(expected), i
        else:
            assert bits(kind, result[i]) == bits(kind, expected), i


UNARY = [
    ("neg", operator.neg, operator.neg),
    ("length", lambda a: a.length(), lambda v: v.length()),
    ("length2", lambda a: a.length2(), lambda v: v.length2()),
    ("normalized", lambda a: a.normalized(), lambda v: v.normalized()),
]


@pytest.mark.parametrize("name, op, vector_op", UNARY, ids=[u[0] for u in UNARY])
def test_unary_forms_equal_the_vector_forms_bit_for_bit(kind, name, op, vector_op):
    a = normalizable_vectors(kind, 4) if name == "normalized" else random_vectors(kind, 4)
    result = op(a)
    for i in range(LENGTH):
        assert bits(kind, result[i]) == bits(kind, vector_op(a[i])), i


IN_PLACE = [
    ("+=", operator.iadd, operator.add, ["vector", "vectors"]),
    ("-=", operator.isub, operator.sub, ["vector", "vectors"]),
    ("*=", operator.imul, operator.mul, ["vector", "vectors", "number", "numbers"]),
    ("/=", operator.itruediv, operator.truediv, ["vector", "vectors", "number", "numbers"]),
]

IN_PLACE_CASES = [(n, op, v, o) for n, op, v, operands in IN_PLACE for o in operands]


@pytest.mark.parametrize("name, op, value_op, operand", IN_PLACE_CASES,
                         ids=[f"{n} {o}" for n, _, _, o in IN_PLACE_CASES])
def test_in_place_forms_change_the_receiver_as_the_value_forms_compute(kind, name, op, value_op,
                                                                       operand):
    a = random_vectors(kind, 5)
    x = OPERANDS[operand](kind)
    expected = [bits(kind, value_op(a[i], element(x, i))) for i in range(LENGTH)]
    receiver = a
    a = op(a, x)
    assert a is receiver
    assert [bits(kind, a[i]) for i in range(LENGTH)] == expected


def test_normalize_changes_the_receiver_and_returns_it(kind):
    a = normalizable_vectors(kind, 6)
    expected = [bits(kind, copy.copy(a[i]).normalize()) for i in range(LENGTH)]
    assert a.normalize() is a
    assert [bits(kind, a[i]) for i in range(LENGTH)] == expected


# --- result classes and edge values ---------------------------------------------------

@pytest.mark.parametrize("op, result_class", [
    (lambda a, b, v: a + b, "array"), (lambda a, b, v: v - a, "array"),
    (lambda a, b, v: -a, "array"), (lambda a, b, v: a.normalized(), "array"),
    (lambda a, b, v: a * 2, "array"),
    (lambda a, b, v: a.length(), "base"), (lambda a, b, v: a.length2(), "base"),
    (lambda a, b, v: a.dot(b), "base"),
    (lambda a, b, v: a == v, "int"), (lambda a, b, v: a != b, "int"),
])
@pytest.mark.parametrize("length", [0, 3])
def test_result_classes(kind, op, result_class, length):
    a, b = make(kind, [(0, 2, 0, 0)] * length), make(kind, [(4, 3, 2, 1)] * length)
    result = op(a, b, kind.vector(1))
    assert type(result) is {"array": kind.array, "base": kind.base, "int": vexel.IntArray}[result_class]
    assert len(result) == length


def test_a_number_always_takes_the_base_type_forms(kind):
    requires_ieee(kind)
    a = make(kind, [(1, -2, 3, -4)])
    for result in (a * 2, a * 2.0, 2 * a, a / 2, a.__div__(2)):
        assert type(result) is kind.array
    assert tuples(a * 2) == tuples(2 * a) == [cut(kind, (2, -4, 6, -8))]
    assert tuples(a / 2) == [cut(kind, (0.5, -1, 1.5, -2))]


def test_comparison_and_negation_edge_values(kind):
    requires_ieee(kind)
    n = kind.family.dimension
    a = make(kind, [(NAN, 1, 1, 1), (-0.0, 0, 0, 0), (1, 2, 3, 4)])
    same_values = make(kind, [(NAN, 1, 1, 1), (0, 0, 0, 0), (1, 5, 3, 4)])
    assert values(a == same_values) == [0, 1, 0]
    assert values(a != same_values) == [1, 0, 1]
    assert values(a == a) == [0, 1, 1]
    assert [bits(kind, v) for v in tuples(-make(kind, [(0,) * n]))] == [bits(kind, (-0.0,) * n)]


def test_zero_vectors_and_division_by_zero_give_ieee_values(kind):
    requires_ieee(kind)
    zero = (0,) * kind.family.dimension
    a = make(kind, [zero, (1, -1, 0, 0)])
    assert tuples(a.normalized())[0] == zero
    assert values(a.length())[0] == 0
    quotients = tuples(a / 0.0)[1]
    assert quotients[:2] == (INF, -INF) and all(q != q for q in quotients[2:])
    b = make(kind, [zero])
    assert b.normalize() is b and tuples(b) == [zero]


def test_normalized_zero_elements_have_positive_zeros_where_normalize_keeps_the_signs(kind):
    requires_ieee(kind)
    n = kind.family.dimension
    signed = [(-0.0,) * n, tuple(-0.0 if i % 2 else 0.0 for i in range(n))]
    a = make(kind, signed + [(3, 4, 0, 0)])
    for result in (a.normalized(), a[int_array([1, 1, 0])].normalized(), a[::2].normalized()):
        assert bits(kind, result[0]) == bits(kind, (0.0,) * n)
    assert bits(kind, a.normalized()[1]) == bits(kind, (0.0,) * n)
    assert [bits(kind, t) for t in tuples(a)[:2]] == [bits(kind, t) for t in signed]
    assert a.normalize() is a
    assert [bits(kind, t) for t in tuples(a)[:2]] == [bits(kind, t) for t in signed]


# --- operands that no form takes --------------------------------------------------------

@pytest.mark.parametrize("op", [
    lambda a, o: 2 / a, lambda a, o: a + 1, lambda a, o: 1 - a, lambda a, o: a < a,
    lambda a, o: a ** 2, lambda a, o: a % a, lambda a, o: a + o, lambda a, o: a * o,
    lambda a, o: a + tuple(a[0]), lambda a, o: first_view(a) + a,
])
def test_operands_without_a_form_raise_type_error(kind, op):
    with pytest.raises(TypeError):
        op(make(kind, [(1, 2, 3, 4)]), make(other_kind(kind), [(1, 2, 3, 4)]))


@pytest.mark.parametrize("call", [
    lambda a, o: a.dot(3), lambda a, o: a.dot(o), lambda a, o: a.__iadd__(1),
    lambda a, o: a.__imul__(o), lambda a, o: a.__isub__(first_view(o)),
])
def test_methods_and_in_place_forms_refuse_other_operands(kind, call):
    with pytest.raises(TypeError):
        call(make(kind, [(1, 2, 3, 4)]), make(other_kind(kind), [(1, 2, 3, 4)]))


def test_equality_with_another_class_falls_back_to_identity(kind):
    a = make(kind, [(1, 2, 3, 4)])
    assert (a == 1) is False and (a != None) is True  # noqa: E711


# --- length rules -----------------------------------------------------------------------

VALUE_FORMS = [
    lambda a, v, f: a + v, lambda a, v, f: a - v, lambda a, v, f: a * v, lambda a, v, f: a / v,
    lambda a, v, f: a == v, lambda a, v, f: a != v, lambda a, v, f: a.dot(v), lambda a, v, f: a * f, lambda a, v, f: f * a,
    lambda a, v, f: a / f,
]


@pytest.mark.parametrize("op", VALUE_FORMS)
@pytest.mark.parametrize("left, right", [(3, 4), (4, 3), (3, 0)])
def test_value_forms_need_equal_lengths(kind, op, left, right):
    ones = (1,) * kind.family.dimension
    a = make(kind, [ones] * left)
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        op(a, make(kind, [ones] * right), make_base(kind, [1] * right))


def test_a_masked_reference_measures_as_its_selection_in_value_forms(kind):
    n = kind.family.dimension
    r, _ = masked(kind, [(p,) * n for p in range(10)], [0, 1, 0, 1, 0, 0, 1, 0, 0, 0])
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        r + make(kind, [(1,) * n] * 10)
    assert tuples(r + make(kind, [(1,) * n] * 3)) == [(2,) * n, (4,) * n, (7,) * n]
    doubled = r * 2
    doubled[0] = (0,) * n
    assert tuples(r)[0] == (1,) * n


IN_PLACE_ARRAY_FORMS = [
    lambda a, v, f: a.__iadd__(v), lambda a, v, f: a.__isub__(v), lambda a, v, f: a.__imul__(v),
    lambda a, v, f: a.__idiv__(v), lambda a, v, f: a.__itruediv__(v),
    lambda a, v, f: a.__imul__(f), lambda a, v, f: a.__idiv__(f), lambda a, v, f: a.__itruediv__(f),
]


@pytest.mark.parametrize("op", IN_PLACE_ARRAY_FORMS)
def test_in_place_forms_need_self_length_or_for_a_mask_the_whole_length(kind, op):
    ones, twos = (1,) * kind.family.dimension, (2,) * kind.family.dimension
    a = make(kind, [ones] * 3)
    with raises_exactly(vexel.ArgExc, IN_PLACE_DIMENSIONS):
        op(a, make(kind, [twos] * 4), make_base(kind, [2] * 4))
    r, source = masked(kind, [ones] * 10, [1, 1, 1] + [0] * 7)
    with raises_exactly(vexel.ArgExc, IN_PLACE_DIMENSIONS):
        op(r, make(kind, [twos] * 5), make_base(kind, [2] * 5))
    assert tuples(a) == [ones] * 3 and tuples(source) == [ones] * 10


@pytest.mark.parametrize("operand_length", [3, 10])
def test_in_place_on_a_masked_reference_changes_only_the_selection(kind, operand_length):
    n = kind.family.dimension
    r, source = masked(kind, [(p,) * n for p in range(10)], [0, 1, 0, 1, 0, 0, 1, 0, 0, 0])
    b = make(kind, [(10 * k, 0, 0, 0) for k in range(operand_length)])
    assert r.__iadd__(b) is r
    # of a whole-length operand the element at the same position is taken
    added = {1: 10, 3: 30, 6: 60} if operand_length == 10 else {1: 0, 3: 10, 6: 20}
    assert tuples(source) == [(p + added.get(p, 0),) + (p,) * (n - 1) for p in range(10)]


def test_masked_in_place_with_a_base_type_array_and_a_masked_operand(kind):
    n = kind.family.dimension

    def all_(k):
        return (k,) * n

    r, source = masked(kind, [all_(8)] * 4, [1, 0, 0, 1])
    r /= make_base(kind, [2, 99, 99, 4])
    assert tuples(source) == [all_(4), all_(8), all_(8), all_(2)]
    # a masked operand of the whole length is read through its own mask
    m, _ = masked(kind, [all_(0), all_(1), all_(7), all_(2), all_(3), all_(9)], [0, 1, 1, 1, 1, 0])
    r += m
    assert tuples(source) == [all_(5), all_(8), all_(8), all_(5)]


def test_in_place_forms_of_an_empty_array_return_it_unchanged(kind):
    a = kind.array(0)
    for result in (a.__iadd__(kind.vector(1)), a.__imul__(2), a.__idiv__(kind.array(0)),
                   a.normalize()):
        assert result is a and len(a) == 0


# --- docstrings and the keyword -----------------------------------------------------------

@pytest.mark.parametrize("name, doc", [("__neg__", "\n-x"), ("length", None), ("length2", None),
                                       ("normalize", None), ("normalized", None),
                                       ("reduce", None), ("min", None), ("max", None),
                                       ("bounds", None), ("__copy__", None)])
def test_members_without_an_operand_carry_their_text_alone(kind, name, doc):
    if name == "bounds" and kind.family.name == "Vec4":
        pytest.skip("Vec4 arrays have no bounds")
    assert getattr(kind.array, name).__doc__ == doc


def test_class_docstring(kind):
    assert kind.array.__doc__ == kind.family.array_doc


def test_the_operand_may_be_passed_as_x(kind):
    a, b = make(kind, [(1, 0, 0, 0)]), make(kind, [(0, 1, 0, 0)])
    assert values(a.dot(x=vector(kind, 2, 0, 0, 0))) == [2]
    assert tuples(a.__add__(x=b)) == [cut(kind, (1, 1, 0, 0))]
    assert tuples(a.__mul__(x=3)) == [cut(kind, (3, 0, 0, 0))]
    assert a.__iadd__(x=b) is a
    with pytest.raises(TypeError):
        a.dot(y=b)
