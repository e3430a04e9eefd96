"""Making a vector of any family: from nothing, one number, one number per
component, a tuple, a list or another vector, with narrowing to the integer
element types and the exact errors of the constructor."""

import pytest

import vexel
from conftest import raises_exactly
from vector_families import (
    CONVERSION_ERRORS, FAMILIES, I32_MAX, I32_MIN, INF, NAN, LyingList, LyingTuple, assert_vec, comps,
    f32, float_classes, integer_classes, letter, value_classes)


@pytest.mark.parametrize("family, cls", value_classes())
def test_no_argument_gives_the_zero_vector(family, cls):
    assert_vec(family, cls(), cls, (0,) * family.dimension)


# One number goes to every component. Per element type: c, s, i, f, d.
@pytest.mark.parametrize("number, expected", [
    (7, (7, 7, 7, 7.0, 7.0)),
    (True, (1, 1, 1, 1.0, 1.0)),
    (-1, (255, -1, -1, -1.0, -1.0)),
    (2.9, (2, 2, 2, f32(2.9), 2.9)),
    (-7.9, (249, -7, -7, f32(-7.9), -7.9)),
    (-0.5, (0, 0, 0, -0.5, -0.5)),
    (300.5, (44, 300, 300, 300.5, 300.5)),
    (40000, (64, -25536, 40000, 40000.0, 40000.0)),
    (2 ** 24 + 1, (1, 1, 2 ** 24 + 1, 2.0 ** 24, 2.0 ** 24 + 1)),
    (2 ** 24 + 3, (3, 3, 2 ** 24 + 3, 2.0 ** 24 + 4, 2.0 ** 24 + 3)),   # ties to even
    (2147483647.9, (255, -1, I32_MAX, 2.0 ** 31, 2147483647.9)),
    # past the 32-bit intermediate: s and i read its most negative value
    (3000000000.0, (0, 0, I32_MIN, 3e9, 3e9)),
    (4294967297.0, (1, 0, I32_MIN, 2.0 ** 32, 4294967297.0)),
    # past the 64-bit intermediate of c, and the values without an integer
    (10 ** 20, (0, 0, I32_MIN, f32(1e20), 1e20)),
    (1e30, (0, 0, I32_MIN, f32(1e30), 1e30)),
    (INF, (0, 0, I32_MIN, INF, INF)),
    (-INF, (0, 0, I32_MIN, -INF, -INF)),
    (NAN, (0, 0, I32_MIN, NAN, NAN)),
])
@pytest.mark.parametrize("family", FAMILIES, ids=lambda f: f.name)
def test_one_number_narrows_into_every_component(family, number, expected):
    by_letter = dict(zip("csifd", expected))
    for cls in family.classes.values():
        assert_vec(family, cls(number), cls, (by_letter[letter(cls)],) * family.dimension)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("bad", ["a", None, [3], (1,)], ids=repr)
def test_component_arguments_that_are_not_numbers(family, cls, bad):
    for position in range(family.dimension):
        args = list(range(1, family.dimension + 1))
        args[position] = bad
        with raises_exactly(vexel.LogicExc, family.bad_constructor):
            cls(*args)


@pytest.mark.parametrize("family, cls", value_classes())
def test_a_vector_among_the_component_arguments_is_refused(family, cls):
    args = [family.classes["f"]()] + list(range(1, family.dimension))
    with raises_exactly(vexel.LogicExc, family.bad_constructor):
        cls(*args)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("kind", ["tuple", "list", "tuple with True", "list with True",
                                  "lying tuple", "lying list"])
def test_tuple_or_list_of_n(family, cls, kind):
    n = family.dimension
    items = list(range(1, n + 1))
    source = {
        "tuple": tuple(items), "list": list(items),
        "tuple with True": (True,) + tuple(items[1:]), "list with True": [True] + items[1:],
        "lying tuple": LyingTuple(items + [n + 1], n), "lying list": LyingList(items + [n + 1], n),
    }[kind]
    assert_vec(family, cls(source), cls, tuple(items))


@pytest.mark.parametrize("family, cls", float_classes())
def test_float_sequence_items_are_rounded_to_the_element_type(family, cls):
    round_ = f32 if letter(cls) == "f" else float
    values = family.items(0.1, -2.5, 1e-50, 7.25)
    for source in [tuple(values), list(values)]:
        assert_vec(family, cls(source), cls, tuple(round_(v) for v in values))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("kind, length", [
    ("tuple", 0), ("tuple", -1), ("tuple", +1), ("nested tuple", None), ("lying tuple", -1),
    ("list", 0), ("list", -1), ("list", +1), ("lying list", +1),
])
def test_sequence_of_another_length(family, cls, kind, length):
    n = family.dimension
    items = list(range(1, n + 1))
    if kind == "tuple":
        source, text = tuple(range(1, n + length + 1)) if length else (), family.tuple_length
    elif kind == "nested tuple":
        source, text = (tuple(items),), family.tuple_length
    elif kind == "lying tuple":
        source, text = LyingTuple(items, n + length), family.tuple_length
    elif kind == "list":
        source, text = list(range(1, n + length + 1)) if length else [], family.list_length
    else:
        source, text = LyingList(items, n + length), family.list_length
    with raises_exactly(vexel.LogicExc, text):
        cls(source)


@pytest.mark.parametrize("family, cls", value_classes())
def test_length_is_compared_by_python_equality(family, cls):
    items = family.items(4, 5, 6, 7)
    assert_vec(family, cls(LyingTuple(items, float(family.dimension))), cls, items)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("make", [
    lambda n: LyingTuple(tuple(range(1, n)), n), lambda n: LyingTuple((), n), lambda n: LyingList([1], n),
], ids=["one short", "empty", "one item"])
def test_sequence_whose_len_overstates_raises_the_item_access_error(family, cls, make):
    with pytest.raises(IndexError):
        cls(make(family.dimension))


class FailingLen(tuple):
    def __len__(self):
        raise ZeroDivisionError("no length here")


@pytest.mark.parametrize("family, cls", value_classes())
def test_error_of_len_passes_through(family, cls):
    with raises_exactly(ZeroDivisionError, "no length here"):
        cls(FailingLen(family.items(1, 2, 3, 4)))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("position, bad, sequence", [
    (1, "a", tuple), (0, "a", list), (2, None, tuple), (2, (3,), list), (0, 10 ** 400, tuple),
])
def test_sequence_item_that_does_not_convert_raises_the_conversion_error(family, cls, position, bad, sequence):
    items = list(family.items(1, 2, 3, 4))
    items[min(position, family.dimension - 1)] = bad
    with pytest.raises(CONVERSION_ERRORS):
        cls(sequence(items))


# The items are converted strictly to the integer type: no narrowing.
@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("bad", ["too large", "too small", "fraction", "integral float", "nan"])
@pytest.mark.parametrize("sequence", [tuple, list])
def test_integer_sequence_items_are_not_narrowed(family, cls, bad, sequence):
    low, high = {"c": (0, 255), "s": (-32768, 32767), "i": (I32_MIN, I32_MAX)}[letter(cls)]
    value = {"too large": high + 1, "too small": low - 1, "fraction": 1.5, "integral float": 3.0,
             "nan": NAN}[bad]
    for position in (0, family.dimension - 1):
        items = [0] * family.dimension
        items[position] = value
        with pytest.raises(CONVERSION_ERRORS):
            cls(sequence(items))


@pytest.mark.parametrize("family, cls", integer_classes())
@pytest.mark.parametrize("sequence", [tuple, list])
def test_integer_sequence_items_at_the_limits_of_the_type(family, cls, sequence):
    low, high = {"c": (0, 255), "s": (-32768, 32767), "i": (I32_MIN, I32_MAX)}[letter(cls)]
    items = family.items(low, high, 7, low)
    assert_vec(family, cls(sequence(items)), cls, items)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("source", ["abc", "5", b"123", None, {}, {1, 2, 3}, object(), 1j, range(3)])
def test_one_argument_of_no_accepted_kind(family, cls, source):
    with raises_exactly(vexel.LogicExc, family.bad_constructor):
        cls(source)


@pytest.mark.parametrize("family, cls", value_classes())
def test_classes_of_other_element_types_than_int_float_double_are_not_read(family, cls):
    for letter_ in "cs":
        if letter_ in family.classes and not (family.reads_own_class and family.classes[letter_] is cls):
            source = family.vec(family.classes[letter_], 1, 2, 3, 4)
            with raises_exactly(vexel.LogicExc, family.bad_constructor):
                cls(source)


@pytest.mark.parametrize("family, cls", value_classes())
def test_the_int_float_and_double_classes_are_accepted_by_every_class(family, cls):
    for source_cls in family.other_type_classes():
        items = family.items(1, 2, 3, 4)
        assert_vec(family, cls(source_cls(*items)), cls, items)


@pytest.mark.parametrize("family, cls", value_classes("ifd"))
def test_construction_from_the_own_class_is_an_independent_copy(family, cls):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    w = cls(v)
    assert w is not v
    setattr(w, family.components[0], 9)
    assert comps(family, v) == items


@pytest.mark.parametrize("family, cls", value_classes())
def test_an_object_of_a_python_subclass_is_read_as_its_base(family, cls):
    for base in family.other_type_classes():
        sub = type("Sub", (base,), {})
        items = family.items(4, 5, 6, 7)
        assert_vec(family, cls(sub(*items)), cls, items)


@pytest.mark.parametrize("family, cls", value_classes())
def test_other_argument_counts_and_keywords(family, cls):
    n = family.dimension
    first, *others = family.components
    calls = [lambda k=k: cls(*range(1, k + 1)) for k in sorted({2, n - 1, n + 1} - {0, 1, n})]
    calls += [
        lambda: cls(**{first: 1}),
        lambda: cls(1, **{c: i for i, c in enumerate(others, 2)}),
    ]
    for call in calls:
        with pytest.raises(TypeError):
            call()
    # Two objects are the numbers of a two-component family.
    if n == 2:
        with raises_exactly(vexel.LogicExc, family.bad_constructor):
            cls(family.items(1, 2, 3, 4), 0)
    else:
        with pytest.raises(TypeError):
            cls(family.items(1, 2, 3, 4), 0)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("where", ["alone", "second component", "first component, negative"])
def test_a_number_too_large_for_a_double_is_refused(family, cls, where):
    args = {"alone": (10 ** 400,), "second component": family.items(1, 10 ** 400, 3, 4),
            "first component, negative": family.items(-10 ** 400, 0, 0, 0)}[where]
    with pytest.raises((OverflowError, vexel.LogicExc)):
        cls(*args)


@pytest.mark.parametrize("family, cls", integer_classes())
def test_integer_components_are_python_ints(family, cls):
    v = family.vec(cls, 1.9, 2, 3, 4)
    assert [type(c) for c in comps(family, v)] == [int] * family.dimension
