"""The exception classes of the vexel module and how library errors arrive."""

import pytest

import vexel

EXCEPTION_NAMES = [
    "BaseExc",
    "ArgExc",
    "LogicExc",
    "NoImplExc",
    "MathExc",
    "DivzeroExc",
    "OverflowExc",
    "InvalidFpOpExc",
]

# Every class with all the classes it must be a subclass of.
ANCESTORS = {
    "BaseExc": [Exception],
    "ArgExc": ["BaseExc", ValueError],
    "LogicExc": ["BaseExc", RuntimeError],
    "NoImplExc": ["BaseExc", NotImplementedError, RuntimeError],
    "MathExc": ["BaseExc", ArithmeticError],
    "DivzeroExc": ["MathExc", "BaseExc", ZeroDivisionError, ArithmeticError],
    "OverflowExc": ["MathExc", "BaseExc", OverflowError, ArithmeticError],
    "InvalidFpOpExc": ["MathExc", "BaseExc", ArithmeticError],
}

BUILTINS = [
    ValueError,
    RuntimeError,
    NotImplementedError,
    ArithmeticError,
    ZeroDivisionError,
    OverflowError,
]


def _resolve(entry):
    return getattr(vexel, entry) if isinstance(entry, str) else entry


def _expected_pairs():
    for name in EXCEPTION_NAMES:
        ancestors = {_resolve(a) for a in ANCESTORS[name]}
        candidates = [getattr(vexel, n) for n in EXCEPTION_NAMES] + BUILTINS
        for other in candidates:
            if other is getattr(vexel, name):
                continue
            yield name, other, other in ancestors


@pytest.mark.parametrize("name", EXCEPTION_NAMES)
def test_class_is_a_module_attribute_named_for_the_module(name):
    cls = getattr(vexel, name)
    assert cls.__name__ == name
    assert cls.__module__ == "vexel"
    assert issubclass(cls, Exception)


@pytest.mark.parametrize(
    "name, other, expected",
    [pytest.param(n, o, e, id=f"{n}-{o.__name__}") for n, o, e in _expected_pairs()],
)
def test_subclass_table(name, other, expected):
    assert issubclass(getattr(vexel, name), other) is expected


@pytest.mark.parametrize("name", EXCEPTION_NAMES)
def test_class_can_be_raised_from_python_with_its_text(name):
    cls = getattr(vexel, name)
    with pytest.raises(cls) as info:
        raise cls("some text")
    assert str(info.value) == "some text"


def _mask_twice():
    a = vexel.IntArray(1, 5)
    m = a[vexel.IntArray(1, 5)]
    m[vexel.IntArray(1, 5)]


# What each call raises: class, builtin base it must also be caught as, text.
LIBRARY_ERRORS = [
    pytest.param(
        lambda: vexel.IntArray(5)[vexel.IntArray(4)],
        "ArgExc",
        ValueError,
        "Dimensions of source do not match destination",
        id="mask-length-mismatch",
    ),
    pytest.param(
        _mask_twice,
        "NoImplExc",
        NotImplementedError,
        "Masking an already-masked FixedArray not supported yet (SQ27000)",
        id="mask-of-masked",
    ),
    pytest.param(
        lambda: vexel.IntArray(5)[-100::-1],
        "LogicExc",
        RuntimeError,
        "Slice extraction produced invalid start, end, or length indices",
        id="bad-slice",
    ),
]


@pytest.mark.parametrize("call, name, builtin, text", LIBRARY_ERRORS)
def test_library_error_arrives_as_its_class_with_exact_text(call, name, builtin, text):
    with pytest.raises(Exception) as info:
        call()
    assert type(info.value) is getattr(vexel, name)
    assert str(info.value) == text
    assert info.value.args == (text,)


@pytest.mark.parametrize("call, name, builtin, text", LIBRARY_ERRORS)
def test_library_error_is_caught_by_builtin_and_base_classes(call, name, builtin, text):
    for handler in (builtin, vexel.BaseExc, Exception):
        try:
            call()
        except handler as e:
            assert str(e) == text
        else:
            pytest.fail(f"{handler.__name__} did not catch {name}")

