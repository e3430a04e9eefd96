"""Item reads and writes of an array of exactly its class take a cheap path
for the common forms (a slice, an int, a mask; a number, an element, an
array). Each form must come out as the overloads give it: the same
elements written, the same result, the same exception and text. A Python
subclass of the array class never takes the cheap path, so every call is
made on an array and on a subclass instance with the same contents, and
the outcomes compared, through the interpreter's subscript and as a call
of the bound __getitem__ or __setitem__."""

import pytest

import vexel
from conftest import int_array


def _v3f(k):
    return vexel.V3f(k, k + 0.5, -k)


# class, maker of element k.
ARRAYS = {
    "FloatArray": (vexel.FloatArray, lambda k: k + 0.25),
    "DoubleArray": (vexel.DoubleArray, lambda k: k / 3),
    "IntArray": (vexel.IntArray, lambda k: k - 3),
    "UnsignedCharArray": (vexel.UnsignedCharArray, lambda k: k + 250),
    "BoolArray": (vexel.BoolArray, lambda k: k % 2),
    "V3fArray": (vexel.V3fArray, _v3f),
    "V2iArray": (vexel.V2iArray, lambda k: vexel.V2i(k, -k)),
    "C4cArray": (vexel.C4cArray, lambda k: vexel.Color4c(k, 1, 2, 3)),
    "Box3fArray": (vexel.Box3fArray, lambda k: vexel.Box3f(_v3f(k), _v3f(k + 1))),
    "QuatfArray": (vexel.QuatfArray, lambda k: vexel.Quatf(k, 1, 2, 3)),
    "EulerfArray": (vexel.EulerfArray, lambda k: vexel.Eulerf(k, 1, 2)),
    "M44fArray": (vexel.M44fArray, lambda k: vexel.M44f(*range(k, k + 16))),
}

LENGTH = 6


def _mask(bits):
    return int_array(bits)


def _masked_mask():
    base = int_array([1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0])
    pick = int_array([1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0])
    return base[pick]


INDEXES = {
    "int": lambda: 2,
    "negative int": lambda: -1,
    "int past the end": lambda: LENGTH,
    "int below the start": lambda: -LENGTH - 1,
    "huge int": lambda: 2 ** 70,
    "huge negative int": lambda: -2 ** 70,
    "bool": lambda: True,
    "slice": lambda: slice(None, None, 2),
    "reversed slice": lambda: slice(4, None, -3),
    "empty slice": lambda: slice(3, 3),
    "zero step": lambda: slice(None, None, 0),
    "huge step": lambda: slice(1, None, 2 ** 62),
    "mask": lambda: _mask([1, 0, 0, 1, 1, 0]),
    "masked mask": _masked_mask,
    "short mask": lambda: _mask([1, 0, 1]),
    "float": lambda: 1.0,
    "None": lambda: None,
    "text": lambda: "1",
    "tuple": lambda: (1,),
}


def _values(cls, element):
    """Values to write, given the class and the length the index selects."""
    def same_class(n):
        a = cls(n)
        for k in range(n):
            a[k] = element(k + 10)
        return a

    return {
        "element": lambda n: element(7),
        "float": lambda n: 2.5,
        "int": lambda n: 3,
        "huge int": lambda n: 2 ** 80,
        "negative int": lambda n: -1,
        "bool": lambda n: True,
        "None": lambda n: None,
        "tuple": lambda n: (1, 2, 3),
        "array of the selected length": same_class,
        "full-length array": lambda n: same_class(LENGTH),
        "array too short": lambda n: same_class(max(n - 1, 0)),
        "array of another class": lambda n: vexel.StringArray("x", n),
    }


VALUE_KINDS = list(_values(vexel.FloatArray, float))


def _outcome(action, receiver, cls, subclass):
    try:
        result = action()
    except Exception as error:  # the type and text are compared
        text = str(error).replace(subclass.__name__, cls.__name__)
        return ("raised", type(error), text, _contents(receiver))
    return ("returned", _describe(result), _contents(receiver))


def _contents(array):
    return [array[k] for k in range(len(array))]


def _describe(result):
    if type(result).__name__.endswith("Array"):
        return type(result), _contents(result)
    return type(result), result


def _subclass(cls):
    return type("Derived" + cls.__name__, (cls,), {})


def _both(name):
    cls, element = ARRAYS[name]
    sub = _subclass(cls)
    exact = cls(LENGTH)
    derived = sub(LENGTH)
    for k in range(LENGTH):
        exact[k] = element(k)
        cls.__setitem__(derived, k, element(k))
    return cls, element, sub, exact, derived


def _selected(index):
    """The number of elements index selects in an array of LENGTH."""
    if isinstance(index, vexel.IntArray):
        return sum(1 for k in range(len(index)) if index[k]) if len(index) == LENGTH else 1
    try:
        return len(range(LENGTH)[index])
    except (TypeError, ValueError, IndexError):
        return 1


# The interpreter's subscript, and a call of the bound function itself.
def _read(spelling, array, index):
    return array[index] if spelling == "subscript" else array.__getitem__(index)


def _write(spelling, array, index, value):
    if spelling == "subscript":
        array[index] = value
    else:
        array.__setitem__(index, value)


@pytest.mark.parametrize("spelling", ["subscript", "method"])
@pytest.mark.parametrize("name", ARRAYS)
@pytest.mark.parametrize("index", INDEXES, ids=str)
def test_reads_come_out_as_the_overloads_give_them(spelling, name, index):
    cls, element, sub, exact, derived = _both(name)
    ours = _outcome(lambda: _read(spelling, exact, INDEXES[index]()), exact, cls, sub)
    theirs = _outcome(lambda: _read(spelling, derived, INDEXES[index]()), derived, cls, sub)
    assert ours == theirs


@pytest.mark.parametrize("spelling", ["subscript", "method"])
@pytest.mark.parametrize("name", ARRAYS)
@pytest.mark.parametrize("index", INDEXES, ids=str)
@pytest.mark.parametrize("value", VALUE_KINDS, ids=str)
def test_writes_come_out_as_the_overloads_give_them(spelling, name, index, value):
    cls, element, sub, exact, derived = _both(name)
    make = _values(cls, element)[value]
    n = _selected(INDEXES[index]())

    def write(array):
        _write(spelling, array, INDEXES[index](), make(n))

    assert _outcome(lambda: write(exact), exact, cls, sub) == _outcome(lambda: write(derived), derived, cls, sub)


@pytest.mark.parametrize("name", ["FloatArray", "V3fArray", "Box3fArray"])
def test_an_element_read_from_the_array_itself_is_written_as_it_was(name):
    cls, element, sub, exact, derived = _both(name)
    expected = _contents(exact)
    exact[::2] = exact[4]
    expected[::2] = [expected[4]] * len(expected[::2])
    assert _contents(exact) == expected


@pytest.mark.parametrize("name", ["FloatArray", "V3fArray"])
@pytest.mark.parametrize("index", ["int", "slice", "mask"])
def test_deletion_fails_as_it_did(name, index):
    cls, element, sub, exact, derived = _both(name)

    def delete(array):
        del array[INDEXES[index]()]

    assert _outcome(lambda: delete(exact), exact, cls, sub) == _outcome(lambda: delete(derived), derived, cls, sub)
