"""Class and member docstrings of the Vec3 value classes."""

import pytest

from vec3_cases import ALL_CLASSES, name_of

ABS_ERROR = ("v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an "
             "absolute error of no more than e, i.e., abs(v1[i] - v2[i]) <= e")

DOCS = {
    "__init__": ["copy construction", "initialize to (0,0,0)"],
    "baseTypeEpsilon": ["baseTypeEpsilon() epsilon value of the base type of the vector"],
    "baseTypeMax": ["baseTypeMax() max value of the base type of the vector"],
    "baseTypeMin": ["baseTypeMin() min value of the base type of the vector"],
    "baseTypeSmallest": ["baseTypeSmallest() smallest value of the base type of the vector"],
    "cross": ["v1.cross(v2) right handed cross product",
              "v1.cross(v2) right handed array cross product"],
    "dimensions": ["dimensions() number of dimensions in the vector"],
    "dot": ["v1.dot(v2) inner product of the two vectors", "v1.dot(v2) array inner product"],
    "equalWithAbsError": [ABS_ERROR],
    "equalWithRelError": [ABS_ERROR + " * abs(v1[i])"],
    "length": ["length() magnitude of the vector"],
    "length2": ["length2() square magnitude of the vector"],
    "normalize": ["v.normalize() destructively normalizes v and returns a reference to it"],
    "normalizeExc": ["v.normalizeExc() destructively normalizes V and returns a reference to it, "
                     "throwing an exception if length() == 0"],
    "normalizeNonNull": ["v.normalizeNonNull() destructively normalizes V and returns a reference "
                         "to it, faster if lngth() != 0"],
    "normalized": ["v.normalized() returns a normalized copy of v"],
    "normalizedExc": ["v.normalizedExc() returns a normalized copy of v, throwing an exception if "
                      "length() == 0"],
    "normalizedNonNull": ["v.normalizedNonNull() returns a normalized copy of v, faster if "
                          "lngth() != 0"],
}

UNDOCUMENTED = [
    "__len__", "__getitem__", "__setitem__", "closestVertex", "negate", "orthogonal", "project",
    "reflect", "setValue", "__neg__", "__mul__", "__rmul__", "__imul__", "__div__", "__truediv__",
    "__rdiv__", "__rtruediv__", "__idiv__", "__itruediv__", "__xor__", "__mod__", "__eq__",
    "__ne__", "__add__", "__radd__", "__iadd__", "__sub__", "__rsub__", "__isub__", "__lt__",
    "__gt__", "__le__", "__ge__", "__str__", "__repr__", "__copy__", "__deepcopy__",
]

def overload_docs(function):
    return [line for line in (function.__doc__ or "").split("\n") if line]

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_class_docstring_is_the_class_name(cls):
    assert cls.__doc__ == cls.__name__

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("name", list(DOCS))
def test_documented_members(cls, name):
    docs = overload_docs(getattr(cls, name))
    # an overload defined without a docstring repeats the one before it
    assert set(docs) == set(DOCS[name])

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("name", UNDOCUMENTED)
def test_members_without_docstring(cls, name):
    assert getattr(cls, name).__doc__ is None

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("name", ["x", "y", "z"])
def test_component_properties_have_no_docstring(cls, name):
    assert cls.__dict__[name].__doc__ is None

@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_no_generated_signatures(cls):
    for name in list(DOCS):
        assert "->" not in (getattr(cls, name).__doc__ or "")
