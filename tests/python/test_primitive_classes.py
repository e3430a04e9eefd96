"""The members of the nine primitive array classes: which operators each has,
their generated docstrings, the order the overloads are tried in, and the
conversion constructors."""

import pytest

import vexel
from conftest import PRIMITIVE_ARRAYS, values
from primitive_arrays import FLOAT_CLASSES, INTEGER_CLASSES, NUMERIC_CLASSES, make

ARITHMETIC = ["__add__", "__radd__", "__sub__", "__rsub__", "__mul__", "__rmul__", "__div__",
              "__truediv__", "__neg__", "__iadd__", "__isub__", "__imul__", "__idiv__",
              "__itruediv__", "reduce"]
ORDERING = ["__lt__", "__le__", "__gt__", "__ge__"]
MOD = ["__mod__", "__imod__"]
POW = ["__pow__", "__rpow__", "__ipow__"]


def has(cls, name):
    return name in vars(cls)


@pytest.mark.parametrize("cls", PRIMITIVE_ARRAYS)
def test_operator_sets_per_class(cls):
    integer, floating = cls in INTEGER_CLASSES, cls in FLOAT_CLASSES
    assert has(cls, "__eq__") and has(cls, "__ne__")
    for name in ARITHMETIC + ORDERING:
        assert has(cls, name) == (integer or floating), name
    for name in MOD:
        assert has(cls, name) == integer, name
    for name in POW:
        assert has(cls, name) == floating, name
    for name in ("__rdiv__", "__rtruediv__", "__floordiv__", "__rmod__"):
        assert not has(cls, name)


def overload_docs(function):
    return [line for line in function.__doc__.split("\n") if line]


@pytest.mark.parametrize("name, docs", [
    ("__add__", ["__add__(x) - self+x"] * 2),
    ("__radd__", ["__radd__(x) - x+self"]),
    ("__sub__", ["__sub__(x) - self-x"] * 2),
    ("__rsub__", ["__rsub__(x) - x-self"]),
    ("__mul__", ["__mul__(x) - self*x"] * 2),
    ("__rmul__", ["__rmul__(x) - x*self"]),
    ("__div__", ["__div__(x) - self/x"] * 2),
    ("__truediv__", ["__truediv__(x) - self/x"] * 2),
    ("__neg__", ["-x"]),
    ("__iadd__", ["__iadd__(x) - self+=x"] * 2),
    ("__isub__", ["__isub__(x) - self-=x"] * 2),
    ("__imul__", ["__imul__(x) - self*=x"] * 2),
    ("__idiv__", ["__idiv__(x) - self/=x"] * 2),
    ("__itruediv__", ["__itruediv__(x) - self/=x"] * 2),
    ("__eq__", ["__eq__(x) - self==x"] * 2),
    ("__ne__", ["__ne__(x) - self!=x"] * 2),
    ("__lt__", ["__lt__(x) - self<x"] * 2),
    ("__le__", ["__le__(x) - self<=x"] * 2),
    ("__gt__", ["__gt__(x) - self>x"] * 2),
    ("__ge__", ["__ge__(x) - self>=x"] * 2),
])
@pytest.mark.parametrize("cls", [vexel.ShortArray, vexel.DoubleArray])
def test_generated_docstrings(cls, name, docs):
    assert overload_docs(getattr(cls, name)) == docs


@pytest.mark.parametrize("cls, name, docs", [
    (vexel.IntArray, "__mod__", ["__mod__(x) - self%x"] * 2),
    (vexel.IntArray, "__imod__", ["__imod__(x) - self%=x"] * 2),
    (vexel.FloatArray, "__pow__", ["__pow__(x) - self**x"] * 2),
    (vexel.FloatArray, "__rpow__", ["__rpow__(x) - x**self"]),
    (vexel.FloatArray, "__ipow__", ["__ipow__(x) - x**=self"] * 2),
    (vexel.BoolArray, "__eq__", ["__eq__(x) - self==x"] * 2),
])
def test_generated_docstrings_of_the_other_sets(cls, name, docs):
    assert overload_docs(getattr(cls, name)) == docs


@pytest.mark.parametrize("cls", NUMERIC_CLASSES)
def test_reduce_has_no_docstring(cls):
    assert cls.reduce.__doc__ is None


# --- overload choice -----------------------------------------------------------

@pytest.mark.parametrize("cls, scalar", [(vexel.IntArray, 2), (vexel.FloatArray, 2.5),
                                         (vexel.UnsignedCharArray, 7)])
def test_array_operand_takes_the_array_form_and_a_number_the_scalar_form(cls, scalar):
    a = make(cls, [1, 2, 3])
    b = make(cls, [3, 2, 1])
    assert values(a + b) == [4, 4, 4]
    assert values(a + scalar) == [1 + scalar, 2 + scalar, 3 + scalar]
    assert values(a.__add__(x=b)) == values(a + b)
    assert values(a.__add__(x=scalar)) == values(a + scalar)
    assert values(a.__sub__(x=b)) == values(a - b)


def test_reflected_operators_take_a_scalar_only():
    a = make(vexel.IntArray, [1, 2])
    assert values(10 - a) == [9, 8]
    assert values(a - 10) == [-9, -8]
    assert values(3 + a) == [4, 5]
    assert values(3 * a) == [3, 6]
    assert a.__radd__(a) is NotImplemented
    assert a.__rsub__(a) is NotImplemented
    f = make(vexel.FloatArray, [2, 3])
    assert values(2.0 ** f) == [4.0, 8.0]
    assert values(f ** 2.0) == [4.0, 9.0]


@pytest.mark.parametrize("expression", [
    lambda: make(vexel.FloatArray, [1]) + make(vexel.DoubleArray, [1]),
    lambda: make(vexel.IntArray, [1]) * make(vexel.ShortArray, [1]),
    lambda: vexel.BoolArray(2) + vexel.BoolArray(2),
    lambda: make(vexel.IntArray, [1]) + 1.5,
    lambda: make(vexel.IntArray, [1]) < "1",
    lambda: -vexel.BoolArray(2),
    lambda: make(vexel.IntArray, [1]) % 2.0,
])
def test_operands_no_overload_accepts_raise_type_error(expression):
    with pytest.raises(TypeError):
        expression()


def test_in_place_names_raise_argument_mismatch_instead_of_not_implemented():
    a = make(vexel.IntArray, [1])
    with pytest.raises(TypeError):
        a.__iadd__(make(vexel.FloatArray, [1]))
    with pytest.raises(TypeError):
        a.__neg__(1)


def test_mismatched_classes_compare_by_identity():
    a = make(vexel.IntArray, [1])
    assert (a == make(vexel.FloatArray, [1])) is False
    assert (a != "text") is True


@pytest.mark.parametrize("cls", PRIMITIVE_ARRAYS)
def test_comparisons_return_int_arrays(cls):
    a, b = make(cls, [0, 1]), make(cls, [1, 1])
    for result in (a == b, a != b, a == 1):
        assert type(result) is vexel.IntArray
    assert values(a == b) == [0, 1]
    assert values(a != 1) == [1, 0]
    if cls is not vexel.BoolArray:
        assert values(a < b) == [1, 0]
        assert type(a >= 1) is vexel.IntArray


# --- conversion constructors ---------------------------------------------------

@pytest.mark.parametrize("target, source, items, expected", [
    (vexel.IntArray, vexel.FloatArray, [2.7, -2.7], [2, -2]),
    (vexel.IntArray, vexel.DoubleArray, [2.9, -1e10], [2, -2147483648]),
    (vexel.UnsignedIntArray, vexel.FloatArray, [3.5, -1.0], [3, 4294967295]),
    (vexel.UnsignedIntArray, vexel.DoubleArray, [4294967295.0, 1e20], [4294967295, 0]),
    (vexel.FloatArray, vexel.IntArray, [16777217, -3], [16777216.0, -3.0]),
    (vexel.FloatArray, vexel.DoubleArray, [0.1, 1e300], [float(vexel.FloatArray(0.1, 1)[0]), float("inf")]),
    (vexel.DoubleArray, vexel.IntArray, [2147483647, -1], [2147483647.0, -1.0]),
    (vexel.DoubleArray, vexel.FloatArray, [0.5, -0.25], [0.5, -0.25]),
])
def test_conversion_constructors_copy_converted_elements(target, source, items, expected):
    src = make(source, items)
    converted = target(src)
    assert type(converted) is target
    assert values(converted) == expected
    converted[0] = 0
    assert values(src) == values(make(source, items))


def test_conversion_reads_a_masked_source_densely():
    src = make(vexel.FloatArray, [1.5, 2.5, 3.5])
    m = src[make(vexel.IntArray, [1, 0, 1])]
    assert values(vexel.DoubleArray(m)) == [1.5, 3.5]


@pytest.mark.parametrize("target, source", [
    (vexel.UnsignedIntArray, vexel.IntArray),
    (vexel.IntArray, vexel.UnsignedIntArray),
    (vexel.FloatArray, vexel.UnsignedIntArray),
    (vexel.ShortArray, vexel.FloatArray),
    (vexel.SignedCharArray, vexel.IntArray),
    (vexel.BoolArray, vexel.IntArray),
    (vexel.IntArray, vexel.ShortArray),
    (vexel.DoubleArray, vexel.UnsignedCharArray),
])
def test_conversions_not_offered_match_no_constructor(target, source):
    with pytest.raises(TypeError):
        target(source(2))


@pytest.mark.parametrize("cls", [vexel.IntArray, vexel.UnsignedIntArray, vexel.FloatArray,
                                 vexel.DoubleArray])
def test_conversion_constructors_leave_the_generic_ones_working(cls):
    assert values(cls(3)) == [0, 0, 0]
    docs = cls.__init__.__doc__.split("\n")
    assert docs.count("copy contents of other array into this one") == 2
