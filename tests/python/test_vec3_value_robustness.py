"""Sequences whose __len__ lies or misbehaves, and instances that hold no
vector, end in the Python exception of the step that meets them, in every
form that reads such an operand; self stays unchanged."""

import operator

import pytest

import vexel
from vec3_cases import ALL_CLASSES, V3f, comps, name_of


class ShortTuple(tuple):
    """A tuple that claims three items it does not hold."""

    def __len__(self):
        return 3


class ShortList(list):
    def __len__(self):
        return 3


class BadLength(tuple):
    """A tuple whose __len__ result cannot be compared."""

    class Length:
        def __eq__(self, other):
            raise ZeroDivisionError("no length")

    def __len__(self):
        return 3

    def __getattribute__(self, name):
        if name == "__len__":
            return lambda: BadLength.Length()
        return tuple.__getattribute__(self, name)


class Untruthful:
    def __bool__(self):
        raise ValueError("no truth")


class UntruthfulLength(tuple):
    def __getattribute__(self, name):
        if name == "__len__":
            return lambda: _UntruthfulEquals()
        return tuple.__getattribute__(self, name)


class _UntruthfulEquals:
    def __eq__(self, other):
        return Untruthful()


def in_place(name):
    def apply(v, operand):
        getattr(v, name)(operand)
    return apply


# Every form that reads a tuple or a list operand.
SEQUENCE_FORMS = {
    "construct": lambda v, s: type(v)(s),
    "+": operator.add,
    "radd": lambda v, s: s + v,
    "-": operator.sub,
    "rsub": lambda v, s: s - v,
    "*": operator.mul,
    "rmul": lambda v, s: s * v,
    "/": operator.truediv,
    "rdiv": lambda v, s: s / v,
    "/=": in_place("__itruediv__"),
    "==": operator.eq,
    "!=": operator.ne,
    "<": operator.lt,
    ">=": operator.ge,
    "equalWithAbsError": lambda v, s: v.equalWithAbsError(s, 1),
    "equalWithRelError": lambda v, s: v.equalWithRelError(s, 1),
}

# Lists reach fewer forms; the others answer a list with their own errors.
LIST_FORMS = ["construct", "+", "radd", "-", "rsub", "/", "rdiv", "/="]

# The ordering comparisons read three items without asking for the length.
LENGTH_FORMS = [form for form in SEQUENCE_FORMS if form not in ("<", ">=")]


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("form", list(SEQUENCE_FORMS))
def test_a_tuple_that_claims_items_it_does_not_hold_raises_index_error(cls, form):
    v = cls(1, 2, 3)
    # A product reads one item as a valid operand, so give it two.
    operand = ShortTuple((1, 1)) if form in ("*", "rmul") else ShortTuple((1,))
    with pytest.raises(IndexError):
        SEQUENCE_FORMS[form](v, operand)
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("form", LIST_FORMS)
def test_a_list_that_claims_items_it_does_not_hold_raises_index_error(cls, form):
    v = cls(1, 2, 3)
    with pytest.raises(IndexError):
        SEQUENCE_FORMS[form](v, ShortList([1, 1]))
    assert comps(v) == (1, 2, 3)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("form", LENGTH_FORMS)
@pytest.mark.parametrize("operand, error", [
    (BadLength((1, 2, 3)), ZeroDivisionError),
    (UntruthfulLength((1, 2, 3)), ValueError),
], ids=["comparison raises", "truth value raises"])
def test_errors_of_the_reported_length_pass_through(cls, form, operand, error):
    v = cls(1, 2, 3)
    with pytest.raises(error):
        SEQUENCE_FORMS[form](v, operand)
    assert comps(v) == (1, 2, 3)


def _empty(cls):
    """An instance of cls that holds no vector."""
    return cls.__new__(cls)


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
def test_an_instance_without_a_vector_is_refused_as_self_and_as_operand(cls):
    empty = _empty(cls)
    for call in (lambda: empty.length(), lambda: empty.x, lambda: empty[0], lambda: len(empty),
                 lambda: repr(empty), lambda: empty.normalize(), lambda: empty + cls(1, 1, 1),
                 lambda: cls(1, 1, 1) + empty, lambda: cls(1, 1, 1).dot(empty)):
        with pytest.raises(TypeError):
            call()
    with pytest.raises(vexel.LogicExc):
        cls(empty)
    v = cls(1, 2, 3)
    with pytest.raises(vexel.ArgExc):
        v /= _empty(V3f)
    assert comps(v) == (1, 2, 3)


class _Uninitialised(V3f):
    def __init__(self):
        pass


def test_a_subclass_that_never_initialises_its_base_holds_no_vector():
    u = _Uninitialised()
    with pytest.raises(TypeError):
        u.length()
    with pytest.raises(vexel.LogicExc):
        vexel.V3d(u)
