"""The vectorized operators of V3fArray and V3dArray that only the Vec3
arrays have: the cross product, with its result class, length rule and
keyword, and the overload counts of the generated docstrings, which include
the products with the 4x4 matrices. (What every vector array shares:
test_vec_array_operators.py.)"""

import pytest

from conftest import raises_exactly
from vector_array_cases import DIMENSIONS, KINDS, cut, OPERANDS, bits, element, kind_id, make, random_vectors, tuples

import vexel

pytestmark = pytest.mark.parametrize("kind", KINDS, ids=kind_id)


@pytest.mark.parametrize("operand", ["vector", "vectors"])
def test_cross_equals_the_vector_form_bit_for_bit(kind, operand):
    a = random_vectors(kind, 1)
    x = OPERANDS[operand](kind)
    result = a.cross(x)
    for i in range(len(a)):
        assert bits(kind, result[i]) == bits(kind, a[i].cross(element(x, i))), i


@pytest.mark.parametrize("length", [0, 3])
def test_cross_result_class(kind, length):
    result = make(kind, [(1, 2, 3)] * length).cross(kind.vector(1, 1, 1))
    assert type(result) is kind.array
    assert len(result) == length


def test_cross_is_right_handed_with_self_on_the_left(kind):
    a = make(kind, [(1, 0, 0)])
    b = make(kind, [(0, 1, 0)])
    assert tuples(a.cross(b)) == [(0, 0, 1)]
    assert tuples(b.cross(a)) == [cut(kind, (0, 0, -1))]


def test_cross_refuses_the_other_array_class(kind):
    other = KINDS[1] if kind is KINDS[0] else KINDS[0]
    with pytest.raises(TypeError):
        make(kind, [(1, 2, 3)]).cross(make(other, [(1, 2, 3)]))


@pytest.mark.parametrize("left, right", [(3, 4), (4, 3), (3, 0)])
def test_cross_needs_equal_lengths(kind, left, right):
    with raises_exactly(vexel.ArgExc, DIMENSIONS):
        make(kind, [(1, 1, 1)] * left).cross(make(kind, [(1, 1, 1)] * right))


def test_cross_operand_may_be_passed_as_x(kind):
    a, b = make(kind, [(1, 0, 0)]), make(kind, [(0, 1, 0)])
    assert tuples(a.cross(x=b)) == [(0, 0, 1)]


GENERATED = {
    "__add__": ("self+x", 2), "__radd__": ("x+self", 1), "__sub__": ("self-x", 2),
    "__rsub__": ("x-self", 1), "__mul__": ("self*x", 6), "__rmul__": ("x*self", 3),
    "__div__": ("self/x", 4), "__truediv__": ("self/x", 4), "__iadd__": ("self+=x", 2),
    "__isub__": ("self-=x", 2), "__imul__": ("self*=x", 4), "__idiv__": ("self/=x", 4),
    "__itruediv__": ("self/=x", 4), "__eq__": ("self==x", 2), "__ne__": ("self!=x", 2),
    "cross": ("return the cross product of (self,x)", 2),
    "dot": ("return the inner product of (self,x)", 2),
}


@pytest.mark.parametrize("name", sorted(GENERATED))
def test_generated_docstrings_name_the_keyword(kind, name):
    text, overloads = GENERATED[name]
    lines = [line for line in getattr(kind.array, name).__doc__.split("\n") if line]
    assert lines == [f"{name}(x) - {text}"] * overloads


