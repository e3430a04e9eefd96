"""The float vectors of every family with an array operand: the inner
product with a vector array and the product with a base-type array, from
either side. Vectors are written with four components and cut to each
family's dimension."""

import random

import pytest

from vec3_array_cases import (VECTOR_ARRAY_KINDS, bits, cut, first_view, int_array, kind_id, make, make_base,
                              masked, other_kind, tuples, values, vector)

pytestmark = pytest.mark.parametrize("kind", VECTOR_ARRAY_KINDS, ids=kind_id)


def random_items(kind, seed, length=50):
    rng = random.Random(seed)
    return [tuple(rng.uniform(-10, 10) for _ in range(kind.family.dimension)) for _ in range(length)]


FORMS = [
    ("dot", lambda v, a, f: v.dot(a), lambda v, e, s: v.dot(e), "base"),
    ("v * f", lambda v, a, f: v * f, lambda v, e, s: v * s, "array"),
    ("f * v", lambda v, a, f: f * v, lambda v, e, s: v * s, "array"),
]


@pytest.mark.parametrize("name, array_form, vector_form, result_class", FORMS,
                         ids=[f[0] for f in FORMS])
def test_array_forms_equal_the_vector_forms_element_by_element(kind, name, array_form,
                                                               vector_form, result_class):
    v = vector(kind, 1.25, -3.5, 7.0, 0.5)
    a = make(kind, random_items(kind, 1))
    f = make_base(kind, [e[0] for e in random_items(kind, 2)])
    result = array_form(v, a, f)
    assert type(result) is (kind.array if result_class == "array" else kind.base)
    assert len(result) == 50
    for i in range(50):
        assert bits(kind, result[i]) == bits(kind, vector_form(v, a[i], f[i])), i


@pytest.mark.parametrize("name, array_form, vector_form, result_class", FORMS,
                         ids=[f[0] for f in FORMS])
def test_empty_operands_give_empty_results(kind, name, array_form, vector_form, result_class):
    result = array_form(vector(kind, 1, 2, 3, 4), kind.array(0), kind.base(0))
    assert len(result) == 0
    assert type(result) is (kind.array if result_class == "array" else kind.base)


def test_masked_operands_give_compact_results(kind):
    v = vector(kind, 0, 1, 0, 0)
    r, _ = masked(kind, [(1, 0, 0, 0), (9, 9, 9, 9), (0, 1, 0, 0)], [1, 0, 1])
    assert values(v.dot(r)) == [0, 1]
    f = make_base(kind, [1, 2, 3, 4])[int_array([0, 1, 0, 1])]
    assert tuples(v * f) == [cut(kind, (0, 2, 0, 0)), cut(kind, (0, 4, 0, 0))]


def test_a_component_view_is_read_with_its_stride(kind):
    b = make(kind, [(1, 10, 100, 1000), (2, 20, 200, 2000)])
    assert tuples(vector(kind, 1, 2, 3, 4) * first_view(b)) == [cut(kind, (1, 2, 3, 4)), cut(kind, (2, 4, 6, 8))]
    second = getattr(b, kind.family.components[1])
    assert tuples(second * vector(kind, 1, 0, 0, 0)) == [cut(kind, (10, 0, 0, 0)), cut(kind, (20, 0, 0, 0))]


def test_results_share_nothing_with_the_operand(kind):
    f = make_base(kind, [2])
    result = vector(kind, 1, 0, 0, 0) * f
    result[0] = (7,) * kind.family.dimension
    assert values(f) == [2]


def test_arrays_of_the_other_precision_are_refused(kind):
    other = other_kind(kind)
    v = vector(kind, 1, 2, 3, 4)
    a, f = make(other, [(1, 2, 3, 4)]), make_base(other, [1])
    for call in (lambda: v.dot(a), lambda: v * f, lambda: f * v,
                 lambda: v ^ make(kind, [(1, 2, 3, 4)])):
        with pytest.raises(TypeError):
            call()
