"""V3f and V3d with an array operand: the cross product with a vector
array. (The inner product and the product with a base-type array, shared by
every family: test_vec_array_operands.py.)"""

import pytest

from vector_array_cases import (KINDS, check_empty_operand_form, check_operand_form, cut, kind_id, make, masked,
                                tuples, values)

pytestmark = pytest.mark.parametrize("kind", KINDS, ids=kind_id)


FORMS = [
    ("cross", lambda v, a, f: v.cross(a), lambda v, e, s: v.cross(e), "array"),
]


@pytest.mark.parametrize("name, array_form, vector_form, result_class", FORMS,
                         ids=[f[0] for f in FORMS])
def test_array_forms_equal_the_vector_forms_element_by_element(kind, name, array_form,
                                                               vector_form, result_class):
    check_operand_form(kind, array_form, vector_form, result_class)


@pytest.mark.parametrize("name, array_form, vector_form, result_class", FORMS,
                         ids=[f[0] for f in FORMS])
def test_empty_operands_give_empty_results(kind, name, array_form, vector_form, result_class):
    check_empty_operand_form(kind, array_form, result_class)


def test_masked_operands_give_compact_results(kind):
    v = kind.vector(0, 0, 1)
    r, _ = masked(kind, [(1, 0, 0), (9, 9, 9), (0, 1, 0)], [1, 0, 1])
    assert tuples(v.cross(r)) == [(0, 1, 0), cut(kind, (-1, 0, 0))]
    assert values(v.dot(r)) == [0, 0]


def test_results_share_nothing_with_the_operand(kind):
    a = make(kind, [(1, 2, 3)])
    result = kind.vector(1, 0, 0).cross(a)
    result[0] = (7, 7, 7)
    assert tuples(a) == [(1, 2, 3)]


def test_arrays_of_the_other_precision_and_vector_only_operators_are_refused(kind):
    other = KINDS[1] if kind is KINDS[0] else KINDS[0]
    v = kind.vector(1, 2, 3)
    a = make(other, [(1, 2, 3)])
    for call in (lambda: v.cross(a), lambda: v % make(kind, [(1, 2, 3)])):
        with pytest.raises(TypeError):
            call()
