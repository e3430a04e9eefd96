"""Sequences whose __len__ lies or misbehaves, and instances that hold no
vector, given to the vectors of every family, end in the Python exception of the step that meets them, in every
form that reads such an operand; self stays unchanged."""

import operator

import pytest

import vexel
from vector_families import LyingList, LyingTuple, comps, value_classes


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

# The ordering comparisons read n items without asking for the length.
LENGTH_FORMS = [form for form in SEQUENCE_FORMS if form not in ("<", ">=")]


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", list(SEQUENCE_FORMS))
def test_a_tuple_that_claims_items_it_does_not_hold_raises_index_error(family, cls, form):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    # A product reads one item as a valid operand, so give it n - 1.
    held = (1,) * (n - 1) if form in ("*", "rmul") else (1,)
    with pytest.raises(IndexError):
        SEQUENCE_FORMS[form](v, LyingTuple(held, n))
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", LIST_FORMS)
def test_a_list_that_claims_items_it_does_not_hold_raises_index_error(family, cls, form):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    with pytest.raises(IndexError):
        SEQUENCE_FORMS[form](v, LyingList([1] * (family.dimension - 1), family.dimension))
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form", LENGTH_FORMS)
@pytest.mark.parametrize("make_operand, error", [
    (BadLength, ZeroDivisionError),
    (UntruthfulLength, ValueError),
], ids=["comparison raises", "truth value raises"])
def test_errors_of_the_reported_length_pass_through(family, cls, form, make_operand, error):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    with pytest.raises(error):
        SEQUENCE_FORMS[form](v, make_operand(items))
    assert comps(family, v) == items


def _empty(cls):
    """An instance of cls that holds no vector."""
    return cls.__new__(cls)


@pytest.mark.parametrize("family, cls", value_classes())
def test_an_instance_without_a_vector_is_refused_as_self_and_as_operand(family, cls):
    empty = _empty(cls)
    first = family.components[0]
    for call in (lambda: empty.length(), lambda: getattr(empty, first), lambda: empty[0], lambda: len(empty),
                 lambda: repr(empty), lambda: empty.normalize(), lambda: empty + cls(1),
                 lambda: cls(1) + empty, lambda: cls(1).dot(empty)):
        with pytest.raises(TypeError):
            call()
    with pytest.raises(vexel.LogicExc):
        cls(empty)
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    with pytest.raises(vexel.ArgExc):
        v /= _empty(family.classes["f"])
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes("f"))
def test_a_subclass_that_never_initialises_its_base_holds_no_vector(family, cls):
    class Uninitialised(cls):
        def __init__(self):
            pass

    u = Uninitialised()
    with pytest.raises(TypeError):
        u.length()
    with pytest.raises(vexel.LogicExc):
        family.classes["d"](u)
