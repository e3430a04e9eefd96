"""Vectors of every family as sequences of n numbers, their component
properties, setValue and copies, the product with a tuple of one or n
numbers, and tuple operands whose __len__ does not tell the truth."""

import copy
import operator

import pytest

import vexel
from conftest import raises_exactly
from vector_families import (
    CONVERSION_ERRORS, I32_MAX, I32_MIN, LyingList, LyingTuple, assert_vec, comps, f32, fit, is_integer,
    per_class, value_classes)

OUT_OF_RANGE = "Index out of range"


# --- sequence protocol ----------------------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
def test_length_and_reading_by_index(family, cls):
    n = family.dimension
    items = family.items(4, 5, 6, 7)
    v = cls(*items)
    assert len(v) == n
    element = int if is_integer(cls) else float
    for index in list(range(n)) + list(range(-n, 0)) + [True]:
        assert v[index] == items[int(index)]
        assert type(v[index]) is element


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("index", ["n", "-n-1", 100, 2 ** 31, 2 ** 63, -2 ** 63 - 1, 2 ** 100, -2 ** 100])
def test_index_out_of_range(family, cls, index):
    index = {"n": family.dimension, "-n-1": -family.dimension - 1}.get(index, index)
    items = family.items(4, 5, 6, 7)
    v = cls(*items)
    with raises_exactly(IndexError, OUT_OF_RANGE):
        v[index]
    with raises_exactly(IndexError, OUT_OF_RANGE):
        v[index] = 1
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("index", [1.0, "0", None, slice(0, 2), (0,), "a vector"])
def test_index_that_is_not_an_int(family, cls, index):
    if index == "a vector":
        index = family.vec(family.classes["i"], 0, 0, 0, 0)
    items = family.items(4, 5, 6, 7)
    v = cls(*items)
    with pytest.raises(TypeError):
        v[index]
    with pytest.raises(TypeError):
        v[index] = 1
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_writing_by_index_changes_the_object_in_place(family, cls):
    n = family.dimension
    v = family.vec(cls, 4, 5, 6, 7)
    alias = v
    v[1] = 9
    v[-1] = 7
    v[-n] = True
    assert v is alias
    expected = [1, 9] + list(family.items(4, 5, 6, 7)[2:])
    expected[-1] = 7
    assert_vec(family, v, cls, tuple(expected))


@pytest.mark.parametrize("family, cls, value", per_class([
    ("c", 256), ("c", -1), ("c", 1.5), ("s", 32768), ("s", -32769), ("s", 2.0),
    ("i", 2 ** 31), ("i", I32_MIN - 1), ("i", 0.5), ("f", 10 ** 400), ("d", -10 ** 400),
    *[(c, bad) for c in "csifd" for bad in ("1", None, (1,), [1])],
]))
def test_written_value_must_convert_to_the_element_type(family, cls, value):
    items = family.items(4, 5, 6, 7)
    v = cls(*items)
    with pytest.raises(CONVERSION_ERRORS):
        v[0] = value
    # the value is converted before the index is tested
    with pytest.raises(CONVERSION_ERRORS):
        v[7] = value
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls, value, stored", per_class([
    ("f", 0.1, f32(0.1)), ("f", 2 ** 24 + 1, 2.0 ** 24), ("d", 0.1, 0.1), ("d", -0.0, -0.0),
    ("c", 255, 255), ("s", -32768, -32768), ("i", I32_MAX, I32_MAX),
]))
def test_written_value_is_stored_in_the_element_type(family, cls, value, stored):
    v = family.vec(cls, 4, 5, 6, 7)
    v[family.dimension - 1] = value
    assert_vec(family, v, cls, family.items(4, 5, 6, 7)[:-1] + (stored,))


@pytest.mark.parametrize("family, cls", value_classes())
def test_iteration_and_unpacking(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    assert list(v) == list(items)
    unpacked = (*v,)
    assert unpacked == items
    assert tuple(v) == items


# --- properties, setValue, copies ----------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
def test_component_properties_read_and_write(family, cls):
    v = family.vec(cls, 1, 2, 3, 4)
    new = family.items(7, 8, 9, 10)
    for name, value in zip(family.components, new):
        setattr(v, name, value)
    assert_vec(family, v, cls, new)
    assert tuple(v[i] for i in range(family.dimension)) == new


@pytest.mark.parametrize("family, cls, value", per_class([
    ("c", 300), ("c", -1), ("s", 1 << 15), ("i", 1.5), ("i", 2 ** 40), ("f", "a"), ("d", None), ("c", "1"),
]))
def test_component_property_refuses_a_value_the_type_does_not_take(family, cls, value):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    for name in family.components:
        with pytest.raises(CONVERSION_ERRORS):
            setattr(v, name, value)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes("f"))
def test_float_property_rounds_to_single_precision(family, cls):
    v = cls()
    setattr(v, family.components[1], 0.1)
    assert getattr(v, family.components[1]) == f32(0.1)


@pytest.mark.parametrize("family, cls", value_classes())
def test_set_value(family, cls):
    v = family.vec(cls, 1, 2, 3, 4)
    alias = v
    assert v.setValue(*family.items(4, 5, 6, 7)) is None
    assert v is alias
    assert_vec(family, v, cls, family.items(4, 5, 6, 7))


@pytest.mark.parametrize("family, cls, position, value", per_class([
    ("c", -1, 256), ("c", 0, -1), ("s", 1, 40000), ("i", 0, 1.5),
    ("i", -1, 2 ** 31), ("f", 1, "a"), ("d", 0, None), ("f", 0, 10 ** 400),
]))
def test_set_value_converts_before_it_writes(family, cls, position, value):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    args = [0] * family.dimension
    args[position] = value
    with pytest.raises(CONVERSION_ERRORS):
        v.setValue(*args)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("count", ["none", "one fewer", "one more", "a tuple"])
def test_set_value_takes_one_number_per_component(family, cls, count):
    n = family.dimension
    items = family.items(1, 2, 3, 4)
    args = {"none": (), "one fewer": tuple(range(1, n)), "one more": tuple(range(1, n + 2)),
            "a tuple": (items,)}[count]
    v = cls(*items)
    with pytest.raises(TypeError):
        v.setValue(*args)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes("f"))
def test_float_set_value_rounds_to_single_precision(family, cls):
    v = cls()
    values = family.items(0.1, 0.2, 0.3, 0.4)[:-1]
    v.setValue(*values, 2 ** 24 + 1)
    assert comps(family, v) == tuple(f32(x) for x in values) + (2.0 ** 24,)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_copy", [copy.copy, copy.deepcopy, lambda v: v.__copy__(),
                                       lambda v: v.__deepcopy__({})],
                         ids=["copy", "deepcopy", "__copy__", "__deepcopy__"])
def test_copies_are_equal_and_independent(family, cls, make_copy):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    w = make_copy(v)
    assert w is not v
    assert_vec(family, w, cls, items)
    setattr(w, family.components[0], 5)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_deepcopy_inside_a_container(family, cls):
    v = family.vec(cls, 1, 2, 3, 4)
    box = copy.deepcopy({"a": [v, v]})
    assert box["a"][0] == v and box["a"][0] is not v


# --- product with a tuple -------------------------------------------------------

@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make_tuple, scale", [
    (lambda f: (2,), lambda f: (2,) * f.dimension),
    (lambda f: f.items(1, 2, 3, 4), lambda f: f.items(1, 2, 3, 4)),
    (lambda f: f.items(0, 3, 2, 5), lambda f: f.items(0, 3, 2, 5)),
    (lambda f: (True,), lambda f: (1,) * f.dimension),
    (lambda f: LyingTuple((2,) * f.dimension, 1), lambda f: (2,) * f.dimension),
    (lambda f: LyingTuple(f.items(3, 1, 1, 2) + (9,), f.dimension), lambda f: f.items(3, 1, 1, 2)),
], ids=["one item", "n items", "n items with 0", "True", "len 1", "len n of n+1"])
def test_product_with_a_tuple_on_either_side(family, cls, make_tuple, scale):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    t = make_tuple(family)
    expected = tuple(fit(cls, a * b) for a, b in zip(items, scale(family)))
    for product in (v * t, t * v, v.__mul__(t), v.__rmul__(t)):
        assert_vec(family, product, cls, expected)
    assert comps(family, v) == items


def wrong_scale_tuples(n):
    """Tuples whose reported length is neither 1 nor n."""
    lengths = [k for k in (0, n - 1, n + 1) if k not in (1, n)]
    return ([tuple(range(1, k + 1)) for k in lengths]
            + [LyingTuple(tuple(range(1, n + 1)), k) for k in lengths if k] + [LyingTuple((1,), 0)])


@pytest.mark.parametrize("family, cls", value_classes())
def test_product_with_a_tuple_of_another_length(family, cls):
    items = family.items(1, 2, 3, 4)
    for t in wrong_scale_tuples(family.dimension):
        for call in (lambda: cls(*items) * t, lambda: t * cls(*items)):
            with raises_exactly(vexel.LogicExc, family.scale_tuple):
                call()


@pytest.mark.parametrize("family, cls, v, t, expected", per_class([
    ("c", (100, 1, 1, 1), (3,), (44, 3, 3, 3)),
    ("c", (16, 2, 255, 3), (16, 128, 255, 86), (0, 0, 1, 2)),
    ("s", (20000, 0, 0, 0), (2,), (-25536, 0, 0, 0)),
    ("s", (-32768, 1, 1, 1), (-1, -1, -1, -1), (-32768, -1, -1, -1)),
    ("i", (I32_MAX, 65536, 1, 3), (2, 65536, -1, 3), (-2, 0, -1, 9)),
    ("f", (1, 1, 1, 1), (1 + 2 ** -30,), (1.0, 1.0, 1.0, 1.0)),
    ("f", (1, 1, 1, 1), (0.1, 1e-50, 1e300, 2.5), (f32(0.1), 0.0, float("inf"), 2.5)),
    ("d", (1, 1, 1, 1), (1 + 2 ** -30,), (1 + 2 ** -30,) * 4),
]))
def test_product_with_a_tuple_in_the_element_type(family, cls, v, t, expected):
    t = t if len(t) == 1 else family.items(*t)
    assert_vec(family, family.vec(cls, *v) * t, cls, family.items(*expected))


# Rows: the element type, the item that does not convert, and its position
# in a tuple of n items (None: the tuple of one item).
@pytest.mark.parametrize("family, cls, bad, position", per_class([
    ("i", 1.5, None), ("i", 2 ** 31, 2), ("c", 256, None), ("c", -1, 0), ("s", 1.0, 1),
    ("f", "a", None), ("d", None, 1),
]))
def test_product_tuple_items_go_through_the_conversion(family, cls, bad, position):
    if position is None:
        t = (bad,)
    else:
        t = list(family.items(1, 1, 1, 1))
        t[min(position, family.dimension - 1)] = bad
        t = tuple(t)
    items = family.items(1, 2, 3, 4)
    with pytest.raises(CONVERSION_ERRORS):
        cls(*items) * t
    with pytest.raises(CONVERSION_ERRORS):
        t * cls(*items)


# --- tuples and lists whose __len__ lies ---------------------------------------

SEQUENCE_FORMS = {
    "construct": lambda v, t: type(v)(t),
    "+": lambda v, t: v + t,
    "radd": lambda v, t: t + v,
    "-": lambda v, t: v - t,
    "rsub": lambda v, t: t - v,
    "/": lambda v, t: v / t,
    "rdiv": lambda v, t: t / v,
    "/=": operator.itruediv,
    "==": operator.eq,
    "!=": operator.ne,
    "<": operator.lt,
    ">=": operator.ge,
    "*": operator.mul,
    "rmul": lambda v, t: t * v,
    "equalWithAbsError": lambda v, t: v.equalWithAbsError(t, 1),
    "equalWithRelError": lambda v, t: v.equalWithRelError(t, 1),
}
LIST_FORMS = ["construct", "+", "radd", "-", "rsub", "/", "rdiv", "/="]


SHORT_SEQUENCE_CASES = ([(name, LyingTuple) for name in SEQUENCE_FORMS]
                        + [(name, LyingList) for name in LIST_FORMS])


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("form, sequence", SHORT_SEQUENCE_CASES,
                         ids=[f"{'tuple' if s is LyingTuple else 'list'} {n}" for n, s in SHORT_SEQUENCE_CASES])
@pytest.mark.parametrize("count", [0, 1, "n-1"], ids=["0 items", "1 item", "n-1 items"])
def test_sequence_shorter_than_its_len_raises_index_error(family, cls, form, sequence, count):
    n = family.dimension
    count = n - 1 if count == "n-1" else count
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    with pytest.raises(IndexError):
        SEQUENCE_FORMS[form](v, sequence(list(range(1, count + 1)), n))
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("length", [10 ** 30, -1, "n as text", 3.5])
def test_len_that_is_not_n(family, cls, length):
    n = family.dimension
    length = str(n) if length == "n as text" else length
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    t = LyingTuple(items, length)
    for call, error, text in [
        (lambda: cls(t), vexel.LogicExc, family.tuple_length),
        (lambda: v + t, vexel.LogicExc, family.tuple_length),
        (lambda: t - v, vexel.LogicExc, family.tuple_length),
        (lambda: v / t, vexel.LogicExc, family.division_tuple),
        (lambda: t / v, vexel.LogicExc, family.tuple_length),
        (lambda: v == t, vexel.LogicExc, family.compare_tuple),
        (lambda: v * t, vexel.LogicExc, family.scale_tuple),
        (lambda: v.equalWithAbsError(t, 0), vexel.LogicExc, family.compare_tuple),
        (lambda: operator.itruediv(v, t), vexel.ArgExc, family.in_place_divisor),
    ]:
        with raises_exactly(error, text):
            call()
    if family.ordering_tuple:
        with raises_exactly(vexel.LogicExc, family.ordering_tuple):
            v < t
    else:
        assert (v < t) is False and (v <= t) is True
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_len_shorter_than_the_tuple_reads_the_first_n_items(family, cls):
    items = family.items(2, 4, 6, 8)
    t = LyingTuple(items + (0,), family.dimension)
    v = cls(*items)
    assert_vec(family, v + t, cls, tuple(fit(cls, 2 * a) for a in items))
    assert_vec(family, v / t, cls, (1,) * family.dimension)
    assert v == t
    v /= t
    assert_vec(family, v, cls, (1,) * family.dimension)
