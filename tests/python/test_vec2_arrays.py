"""What the Vec2 arrays do beyond the shared array tests: the integer
arrays' wrap-around, lengths, normalization and division guard, the member
rules over all four classes, every operand layout giving the contiguous
result, and element results equal to the value classes' methods."""

import copy
import operator
import random
import struct

import pytest

import vexel
from conftest import int_array, raises_exactly, values
from vexel import (DoubleArray, FloatArray, IntArray, ShortArray, V2d, V2dArray, V2f, V2fArray, V2i, V2iArray,
                   V2s, V2sArray)

NAN = float("nan")
KINDS = [(V2sArray, V2s, ShortArray), (V2iArray, V2i, IntArray), (V2fArray, V2f, FloatArray),
         (V2dArray, V2d, DoubleArray)]
INTEGER_KINDS = KINDS[:2]
FLOAT_KINDS = KINDS[2:]
IDS = [k[0].__name__ for k in KINDS]
DIVISION_BY_ZERO = "Division by zero"


def make(array_cls, items):
    a = array_cls(len(items))
    for i, item in enumerate(items):
        a[i] = item
    return a


def comps(v):
    return (v.x, v.y)


def items_of(a):
    return [comps(v) for v in values(a)]


def masked(array_cls, items, mask):
    source = make(array_cls, items)
    return source[int_array(mask)], source


def bits(x):
    return struct.pack("d", x) if isinstance(x, float) else x


# --- members -------------------------------------------------------------------------------------

@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_component_views_write_through_and_keep_the_storage(array_cls, vec, base):
    a = make(array_cls, [(1, 2), (3, 4)])
    x, y = a.x, a.y
    assert type(x) is base and values(x) == [1, 3] and values(y) == [2, 4]
    x[0] = 7
    a[1].y = 9
    assert comps(a[0]) == (7, 2) and values(y) == [2, 9]
    del a
    assert values(x) == [7, 3]
    with pytest.raises(AttributeError):
        make(array_cls, [(1, 2)]).x = x


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_component_views_of_a_masked_reference_follow_its_selection(array_cls, vec, base):
    m, source = masked(array_cls, [(1, 2), (3, 4), (5, 6), (7, 8)], [0, 1, 0, 1])
    assert values(m.x) == [3, 7] and values(m.y) == [4, 8]
    m.y[1] = 0
    assert items_of(source) == [(1, 2), (3, 4), (5, 6), (7, 0)]
    empty, _ = masked(array_cls, [(1, 2)], [0])
    assert len(empty.x) == 0 and len(empty.y) == 0


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_setitem_from_a_tuple_or_list_checks_the_length_before_the_index(array_cls, vec, base):
    a = make(array_cls, [(1, 2), (3, 4), (5, 6)])
    a[-1] = (8, 9)
    a[0] = [7, 7]
    assert items_of(a) == [(7, 7), (3, 4), (8, 9)]
    for index in (0, 99):
        for bad in ((1, 2, 3), [1]):
            with raises_exactly(vexel.LogicExc, "tuple of length 2 expected"):
                a[index] = bad
    for index in (3, -4):
        with raises_exactly(IndexError, "Index out of range"):
            a[index] = (1, 2)
    with pytest.raises(TypeError):
        a[0] = (1, "a")
    with pytest.raises(TypeError):
        a[0:1] = (1, 2)
    assert items_of(a) == [(7, 7), (3, 4), (8, 9)]
    m, source = masked(array_cls, [(1, 2), (3, 4)], [0, 1])
    m[0] = (5, 5)
    assert items_of(source) == [(1, 2), (5, 5)]


@pytest.mark.parametrize("array_cls, vec, base", FLOAT_KINDS, ids=IDS[2:])
@pytest.mark.parametrize("items, low, high", [
    ([(NAN, 1), (2, -1), (3, 5)], (NAN, -1), (NAN, 5)),
    ([(1, 1), (NAN, NAN), (-2, 4)], (-2, 1), (1, 4)),
])
def test_min_and_max_pass_nan_over_after_the_first_element(array_cls, vec, base, items, low, high):
    a = make(array_cls, items)
    same = lambda v, w: all((p != p and q != q) or p == q for p, q in zip(comps(v), w))
    assert same(a.min(), low) and same(a.max(), high)


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_min_max_reduce_of_empty_and_masked_arrays(array_cls, vec, base):
    empty = array_cls(0)
    assert comps(empty.min()) == comps(empty.max()) == comps(empty.reduce()) == (0, 0)
    m, _ = masked(array_cls, [(9, 9), (1, 5), (-9, -9), (4, 2)], [0, 1, 0, 1])
    assert (comps(m.min()), comps(m.max()), comps(m.reduce())) == ((1, 2), (4, 5), (5, 7))
    assert type(m.reduce()) is vec


def test_reduce_wraps():
    assert comps(make(V2sArray, [(30000, 1), (30000, 1)]).reduce()) == (-5536, 2)
    assert comps(make(V2iArray, [(2 ** 31 - 1, 0), (1, 0)]).reduce()) == (-2 ** 31, 0)


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_copies_share_and_slices_copy(array_cls, vec, base):
    a = make(array_cls, [(1, 2), (3, 4)])
    for c in (array_cls(a), copy.copy(a), copy.deepcopy(a)):
        c[0] = (9, 9)
        assert comps(a[0]) == (9, 9)
        a[0] = (1, 2)
    s = a[0:2]
    s[0] = (5, 5)
    assert comps(a[0]) == (1, 2)
    assert items_of(array_cls(vec(1, 2), 2)) == [(1, 2)] * 2 and items_of(array_cls(2)) == [(0, 0)] * 2


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_a_negative_length_makes_no_array(array_cls, vec, base):
    with pytest.raises((OverflowError, TypeError, ValueError)):
        array_cls(-1)


# --- operators -----------------------------------------------------------------------------------

LAYOUTS = {
    "contiguous": lambda cls, items: make(cls, items),
    "masked": lambda cls, items: masked(cls, [(0, 1)] + [x for i in items for x in (i, (0, 1))], [0] + [1, 0] * len(items))[0],
}


def base_operand(base, numbers, layout):
    if layout == "component view":
        holder = make({ShortArray: V2sArray, IntArray: V2iArray, FloatArray: V2fArray, DoubleArray: V2dArray}[base],
                      [(n, 0) for n in numbers])
        return holder.x
    return make(base, numbers)


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
@pytest.mark.parametrize("self_layout", list(LAYOUTS))
@pytest.mark.parametrize("operand_layout, op", [
    *[(layout, op) for layout in LAYOUTS for op in (operator.add, operator.sub, operator.mul, operator.eq)],
    *[(layout, "times numbers") for layout in list(LAYOUTS) + ["component view"]],
])
def test_every_layout_gives_the_contiguous_result(array_cls, vec, base, self_layout, operand_layout, op):
    left = [(1, 2), (3, -4), (5, 6)]
    right = [(2, 2), (3, 1), (-1, 5)]
    if op == "times numbers":
        numbers = [2, -3, 4]
        expected = items_of(make(array_cls, left) * make(base, numbers))
        operand = base_operand(base, numbers, operand_layout) if operand_layout != "masked" else \
            masked(base, [0, 2, 0, -3, 4], [0, 1, 0, 1, 1])[0]
        got = LAYOUTS[self_layout](array_cls, left) * operand
        assert items_of(got) == expected
        return
    expected = op(make(array_cls, left), make(array_cls, right))
    got = op(LAYOUTS[self_layout](array_cls, left), LAYOUTS[operand_layout](array_cls, right))
    if op is operator.eq:
        assert values(got) == values(expected)
    else:
        assert items_of(got) == items_of(expected)


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_length_rules(array_cls, vec, base):
    a = make(array_cls, [(1, 1), (2, 2)])
    with raises_exactly(vexel.ArgExc, "Array dimensions passed into function do not match"):
        a + make(array_cls, [(1, 1)])
    with raises_exactly(vexel.ArgExc, "Array dimensions passed into function do not match"):
        a * make(base, [1, 2, 3])
    with raises_exactly(vexel.ArgExc, "Dimensions of source do not match destination"):
        a += make(array_cls, [(1, 1)])
    assert items_of(a) == [(1, 1), (2, 2)]


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
@pytest.mark.parametrize("operand", ["whole length", "selected count"])
def test_masked_in_place_mapping(array_cls, vec, base, operand):
    m, source = masked(array_cls, [(1, 1), (2, 2), (3, 3), (4, 4)], [0, 1, 0, 1])
    if operand == "whole length":
        m += make(array_cls, [(10, 10), (20, 20), (30, 30), (40, 40)])
        m *= make(base, [5, 2, 5, 3])
    else:
        m += make(array_cls, [(20, 20), (40, 40)])
        m *= make(base, [2, 3])
    assert items_of(source) == [(1, 1), (44, 44), (3, 3), (132, 132)]


@pytest.mark.parametrize("array_cls, vec, base", FLOAT_KINDS, ids=IDS[2:])
def test_overload_choice(array_cls, vec, base):
    a = make(array_cls, [(1, 2), (3, 4)])
    assert items_of(a * 2.0) == items_of(2.0 * a) == [(2, 4), (6, 8)]
    assert items_of(a * make(base, [2, 3])) == [(2, 4), (9, 12)]
    assert items_of(a * a) == [(1, 4), (9, 16)]
    assert items_of(a * vec(2, 3)) == items_of(a.__rmul__(vec(2, 3))) == [(2, 6), (6, 12)]
    assert items_of(a.__rsub__(vec(5, 5))) == [(4, 3), (2, 1)]
    for call in (lambda: a + 1.0, lambda: 1.0 + a, lambda: a - 1.0, lambda: 1.0 - a, lambda: a + (1, 2)):
        with pytest.raises(TypeError):
            call()
    with pytest.raises(TypeError):
        a += 1.0
    with raises_exactly(vexel.ArgExc, "Array dimensions passed into function do not match"):
        a * make(base, [1, 2, 3])


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_result_classes_and_keyword(array_cls, vec, base):
    a = make(array_cls, [(1, 0), (0, 1)])
    for result in (a.length(), a.length2(), a.dot(vec(1, 1)), a.cross(a), a.dot(x=a)):
        assert type(result) is base
    assert type(a == a) is IntArray and values(a == vec(1, 0)) == [1, 0] and values(a != a) == [0, 0]
    assert type(a.normalized()) is array_cls and type(-a) is array_cls
    assert a.normalize() is a
    assert values(a.cross(vec(0, 1))) == [1, 0] and values(a.dot(x=vec(2, 3))) == [2, 3]
    with pytest.raises(TypeError):
        a.length(x=a)


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_docstrings(array_cls, vec, base):
    assert array_cls.__doc__ == "Fixed length array of VERIV_NAMESPACE::Vec2"
    assert "__div__(x) - self/x" in array_cls.__div__.__doc__
    assert "__truediv__(x) - self/x" in array_cls.__truediv__.__doc__
    assert "__itruediv__(x) - self/=x" in array_cls.__itruediv__.__doc__
    assert "cross(x) - return the cross product of (self,x)" in array_cls.cross.__doc__
    assert "-x" in array_cls.__neg__.__doc__
    assert not array_cls.length.__doc__


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_a_base_operand_is_read_once_per_element(array_cls, vec, base):
    a = make(array_cls, [(2, 3), (4, 5)])
    a *= a.x
    assert items_of(a) == [(4, 6), (16, 20)]
    b = make(array_cls, [(8, 4), (9, 3)])
    b /= b.y
    assert items_of(b) == [(2, 1), (3, 1)]


# --- integer arrays ------------------------------------------------------------------------------

@pytest.mark.parametrize("call, expected", [
    (lambda: make(V2sArray, [(32767, -32768)]) + V2s(1, -1), [(-32768, 32767)]),
    (lambda: make(V2sArray, [(-32768, 7)]) / -1, [(-32768, -7)]),
    (lambda: make(V2iArray, [(-2 ** 31, 7)]) / V2i(-1, 2), [(-2 ** 31, 3)]),
    (lambda: make(V2sArray, [(-7, 7)]) / make(ShortArray, [2]), [(-3, 3)]),
    (lambda: -make(V2sArray, [(-32768, 1)]), [(-32768, -1)]),
    (lambda: make(V2sArray, [(200, 300)]) * 200, [(-25536, -5536)]),
])
def test_integer_arrays_wrap_and_truncate(call, expected):
    assert items_of(call()) == expected


def test_integer_lengths():
    a = make(V2sArray, [(200, 200), (3, 4), (200, 0), (0, 0)])
    assert values(a.length()) == [120, 5, 0, 0]
    assert values(a.length2()) == [14464, 25, -25536, 0]
    assert values(make(V2iArray, [(46341, 0)]).length()) == [-2 ** 31]


@pytest.mark.parametrize("array_cls", [V2sArray, V2iArray])
def test_integer_normalize(array_cls):
    a = make(array_cls, [(0, -5), (7, 0), (0, 0)])
    assert items_of(a.normalized()) == [(0, -1), (1, 0), (0, 0)]
    assert a.normalize() is a and items_of(a) == [(0, -1), (1, 0), (0, 0)]
    b = make(array_cls, [(2, 0), (1, 1), (0, 3)])
    with pytest.raises(vexel.IntVecNormalizeExc):
        b.normalize()
    assert items_of(b) == [(1, 0), (1, 1), (0, 3)]
    with pytest.raises(vexel.IntVecNormalizeExc):
        b.normalized()


DIVISIONS = {
    "/ vector": lambda a, vec, base: a / vec(1, 0),
    "/ vectors": lambda a, vec, base: a / make(type(a), [(1, 1), (0, 2)]),
    "/ number": lambda a, vec, base: a / 0,
    "/ numbers": lambda a, vec, base: a / make(base, [1, 0]),
    "/= vector": lambda a, vec, base: a.__itruediv__(vec(0, 1)),
    "/= vectors": lambda a, vec, base: a.__idiv__(make(type(a), [(1, 1), (2, 0)])),
    "/= number": lambda a, vec, base: operator.itruediv(a, 0),
    "/= numbers": lambda a, vec, base: operator.itruediv(a, make(base, [0, 1])),
}


@pytest.mark.parametrize("array_cls, vec, base", INTEGER_KINDS, ids=IDS[:2])
@pytest.mark.parametrize("form", list(DIVISIONS))
def test_integer_division_guard_leaves_the_array(array_cls, vec, base, form):
    a = make(array_cls, [(6, 8), (10, 12)])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        DIVISIONS[form](a, vec, base)
    assert items_of(a) == [(6, 8), (10, 12)]


@pytest.mark.parametrize("array_cls, vec, base", INTEGER_KINDS, ids=IDS[:2])
def test_masked_in_place_division_tests_only_the_divisors_it_uses(array_cls, vec, base):
    m, source = masked(array_cls, [(6, 8), (10, 12), (14, 16)], [0, 1, 1])
    m /= make(array_cls, [(0, 0), (2, 4), (7, 8)])
    m /= make(base, [0, 1, 1])
    assert items_of(source) == [(6, 8), (5, 3), (2, 2)]
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        m /= make(array_cls, [(1, 1), (1, 1), (0, 1)])
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        m /= make(base, [1, 0, 1])
    assert items_of(source) == [(6, 8), (5, 3), (2, 2)]


@pytest.mark.parametrize("array_cls, vec, base", FLOAT_KINDS, ids=IDS[2:])
def test_float_division_by_zero_is_ieee(array_cls, vec, base):
    a = make(array_cls, [(1, -1)])
    assert items_of(a / 0) == [(float("inf"), float("-inf"))]
    a /= vec(0, 1)
    assert items_of(a) == [(float("inf"), -1)]


# --- value rows with array operands --------------------------------------------------------------

@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
def test_value_forms_with_array_operands(array_cls, vec, base):
    a = make(array_cls, [(2, 5), (-1, 3)])
    assert values(vec(1, 0).dot(a)) == [2, -1] and values(vec(1, 0).cross(a)) == [5, 3]
    t = make(base, [1, 2])
    for product in (vec(2, 3) * t, t * vec(2, 3)):
        assert type(product) is array_cls and items_of(product) == [(2, 3), (4, 6)]
    m, _ = masked(array_cls, [(9, 9), (2, 5)], [0, 1])
    assert values(vec(1, 0).dot(m)) == [2] and values(vec(0, 1).cross(m)) == [-2]
    tm, _ = masked(base, [7, 3], [0, 1])
    assert items_of(vec(1, 2) * tm) == [(3, 6)]


# --- element results equal the value classes' ----------------------------------------------------

def random_items(array_cls, seed):
    rng = random.Random(seed)
    if array_cls is V2sArray:
        numbers = [rng.randint(-32768, 32767) for _ in range(40)] + [0, 0, 5, 0, 0, -3, 200, 200]
    elif array_cls is V2iArray:
        numbers = [rng.randint(-2 ** 31, 2 ** 31 - 1) for _ in range(40)] + [0, 0, 5, 0, 0, -3, 46341, 0]
    else:
        numbers = [rng.uniform(-4, 4) for _ in range(40)] + [1e-30, -3e-30, 5e-324, 0, 1e-160, 2e-160, 0, 0]
    return list(zip(numbers[::2], numbers[1::2]))


METHODS = {
    "length": (lambda a: a.length(), lambda v: v.length()),
    "length2": (lambda a: a.length2(), lambda v: v.length2()),
    "dot": (lambda a: a.dot(a[::-1]), None),
    "cross": (lambda a: a.cross(a[::-1]), None),
    "neg": (lambda a: -a, lambda v: -v),
    "mul": (lambda a: a * a[::-1], None),
    "sub": (lambda a: a - a[::-1], None),
}


@pytest.mark.parametrize("array_cls, vec, base", KINDS, ids=IDS)
@pytest.mark.parametrize("method", list(METHODS) + ["normalized"])
def test_element_results_equal_the_value_methods(array_cls, vec, base, method):
    items = random_items(array_cls, 7)
    if method == "normalized":
        if array_cls in (V2sArray, V2iArray):
            items = [(x, 0) for x, _ in items[:10]] + [(0, y) for _, y in items[10:]]
        a = make(array_cls, items)
        got = [comps(v) for v in values(a.normalized())]
        assert [tuple(map(bits, g)) for g in got] == [tuple(map(bits, comps(vec(*i).normalized()))) for i in items]
        return
    a = make(array_cls, items)
    array_form, value_form = METHODS[method]
    got = values(array_form(a))
    vs = [vec(*i) if array_cls not in (V2fArray,) else a[k] for k, i in enumerate(items)]
    partner = vs[::-1]
    if value_form is None:
        value_form = {"dot": lambda v, w: v.dot(w), "cross": lambda v, w: v.cross(w),
                      "mul": lambda v, w: v * w, "sub": lambda v, w: v - w}[method]
        expected = [value_form(v, w) for v, w in zip(vs, partner)]
    else:
        expected = [value_form(v) for v in vs]
    norm = lambda r: tuple(map(bits, comps(r))) if hasattr(r, "x") else bits(r)
    assert [norm(g) for g in got] == [norm(e) for e in expected]
