"""The integer Vec4 arrays V4cArray, V4sArray, V4iArray: views and tuple
assignment, extrema, element results equal to the value classes' in
wrapping arithmetic, divisions refused before anything is written, and
the partial write of a failing normalize."""

import random

import pytest

import vexel
from conftest import raises_exactly

ZERO = "Division by zero"
KINDS = [
    (vexel.V4cArray, vexel.V4c, vexel.UnsignedCharArray, 0, 255),
    (vexel.V4sArray, vexel.V4s, vexel.ShortArray, -32768, 32767),
    (vexel.V4iArray, vexel.V4i, vexel.IntArray, -2 ** 31, 2 ** 31 - 1),
]
pytestmark = pytest.mark.parametrize("array, vector, base, low, high", KINDS,
                                     ids=[k[0].__name__ for k in KINDS])


def make(array, rows):
    a = array(len(rows))
    for i, r in enumerate(rows):
        a[i] = tuple(r)
    return a


def make_base(base, values):
    a = base(len(values))
    for i, x in enumerate(values):
        a[i] = x
    return a


def tuples(a):
    return [tuple(a[i]) for i in range(len(a))]


def mask(*flags):
    return make_base(vexel.IntArray, flags)


def random_rows(low, high, n, seed, nonzero=False):
    rng = random.Random(seed)
    picks = [low, high, 0, 1, -1 if low < 0 else 2, high // 2]
    rows = []
    for _ in range(n):
        row = [rng.choice(picks) if rng.random() < 0.3 else rng.randint(low, high) for _ in range(4)]
        if nonzero:
            row = [c or 3 for c in row]
        rows.append(row)
    return rows


def test_class_text_and_keyword(array, vector, base, low, high):
    assert array.__doc__ == "Fixed length array of VERIV_NAMESPACE::Vec4"
    assert {line for line in array.dot.__doc__.split("\n") if line} == {"dot(x) - return the inner product of (self,x)"}
    assert not array.length.__doc__
    a = make(array, [(1, 2, 3, 4)])
    assert list(a.dot(x=vector(1, 1, 1, 1))) == [10]
    assert not hasattr(array, "bounds")


def test_views_follow_a_masked_selection_and_write_through(array, vector, base, low, high):
    a = make(array, [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12)])
    r = a[mask(1, 0, 1)]
    w = r.w
    assert type(w) is base and list(w) == [4, 12]
    w[1] = 99
    assert tuples(a)[2] == (9, 10, 11, 99)
    assert len(a[mask(0, 0, 0)].x) == 0


def test_tuple_assignment_and_extrema(array, vector, base, low, high):
    a = array(3)
    a[1] = (1, 5, 3, 0)
    a[-1] = (2, 4, 6, 1)
    a[0] = (3, 9, 4, 2)
    assert tuples(a) == [(3, 9, 4, 2), (1, 5, 3, 0), (2, 4, 6, 1)]
    with raises_exactly(vexel.LogicExc, "tuple of length 4 expected"):
        a[0] = (1, 2, 3)
    with raises_exactly(IndexError, "Index out of range"):
        a[3] = (1, 2, 3, 4)
    assert tuple(a.min()) == (1, 4, 3, 0) and tuple(a.max()) == (3, 9, 6, 2)
    assert tuple(array(0).min()) == (0, 0, 0, 0)
    assert tuple(a.reduce()) == (6, 18, 13, 3)


@pytest.mark.parametrize("name", ["+", "-", "*", "/", "dot", "==", "!=", "-self", "length", "length2",
                                  "normalized", "scale", "quotient"])
def test_element_results_equal_the_value_classes(array, vector, base, low, high, name):
    rows = random_rows(low, high, 200, 1)
    others = random_rows(low, high, 200, 2, nonzero=True)
    if name in ("normalized",) and vector is not vexel.V4c:
        rows = [[c if i == k % 4 else 0 for i, c in enumerate(r)] for k, r in enumerate(rows)]
    a, b = make(array, rows), make(array, others)
    numbers = make_base(base, [r[0] for r in others])
    forms = {
        "+": (lambda: a + b, lambda v, w, s: v + w), "-": (lambda: a - b, lambda v, w, s: v - w),
        "*": (lambda: a * b, lambda v, w, s: v * w), "/": (lambda: a / b, lambda v, w, s: v / w),
        "dot": (lambda: a.dot(b), lambda v, w, s: v.dot(w)),
        "==": (lambda: a == b, lambda v, w, s: int(v == w)), "!=": (lambda: a != b, lambda v, w, s: int(v != w)),
        "-self": (lambda: -a, lambda v, w, s: -v), "length": (lambda: a.length(), lambda v, w, s: v.length()),
        "length2": (lambda: a.length2(), lambda v, w, s: v.length2()),
        "normalized": (lambda: a.normalized(), lambda v, w, s: v.normalized()),
        "scale": (lambda: a * numbers, lambda v, w, s: v * s), "quotient": (lambda: a / numbers, lambda v, w, s: v / s),
    }
    array_form, vector_form = forms[name]
    result = array_form()
    expected = [vector_form(vector(*r), vector(*o), o[0]) for r, o in zip(rows, others)]
    got = [result[i] for i in range(len(result))]
    assert [tuple(g) if hasattr(g, "x") else g for g in got] == \
        [tuple(e) if hasattr(e, "x") else e for e in expected]


@pytest.mark.parametrize("divide", [
    lambda a: a / make_base(type(a.x), [1, 0, 1]),
    lambda a: a.__truediv__(0),
    lambda a: a / make(type(a), [(1, 1, 1, 1), (1, 0, 1, 1), (1, 1, 1, 1)]),
    lambda a: a.__idiv__(0),
    lambda a: a.__itruediv__(make_base(type(a.x), [1, 1, 0])),
    lambda a: a.__idiv__(a.x),
], ids=["by numbers", "by zero", "by vectors", "in place by zero", "in place by numbers", "by own view"])
def test_a_zero_divisor_anywhere_writes_nothing(array, vector, base, low, high, divide):
    a = make(array, [(6, 6, 6, 6), (8, 8, 8, 8), (0, 9, 9, 9)])
    before = tuples(a)
    with raises_exactly(vexel.MathExc, ZERO):
        divide(a)
    assert tuples(a) == before


def test_a_zero_vector_divisor_is_refused_and_a_masked_quotient_divides_the_selection(array, vector, base, low, high):
    a = make(array, [(6, 6, 6, 6), (8, 8, 8, 8), (9, 9, 9, 9)])
    with raises_exactly(vexel.MathExc, ZERO):
        a /= vector(1, 1, 0, 1)
    r = a[mask(1, 0, 1)]
    r /= vector(2, 3, 2, 3)
    assert tuples(a) == [(3, 2, 3, 2), (8, 8, 8, 8), (4, 3, 4, 3)]


def test_in_place_quotient_by_its_own_view_uses_the_old_component(array, vector, base, low, high):
    a = make(array, [(2, 4, 6, 8), (3, 9, 6, 12)])
    r = a.__idiv__(a.x)
    assert r is a
    assert tuples(a) == [(1, 2, 3, 4), (1, 3, 2, 4)]


def test_truncating_division_at_the_limits(array, vector, base, low, high):
    if low == 0:
        pytest.skip(f"{vector.__name__} is unsigned: no negative values, whose quotients truncate toward zero, "
                    "nor a lowest value to divide by -1")
    a = make(array, [(low, -7, 7, 1)])
    assert tuples(a / vector(-1, 2, -2, 1)) == [(low, -3, -3, 1)]
    assert tuples(a / -1) == [(low, 7, -7, -1)]


def test_a_failing_normalize_keeps_the_elements_before(array, vector, base, low, high):
    if vector is vexel.V4c:
        a = make(array, [(3, 4, 0, 0), (10, 0, 0, 0)])
        assert a.normalize() is a
        assert tuples(a) == [(0, 0, 0, 0), (1, 0, 0, 0)]
        return
    a = make(array, [(0, -5, 0, 0), (0, 0, 0, 0), (0, 0, 7, 0), (1, 1, 0, 0), (0, 0, 0, 9)])
    with raises_exactly(vexel.IntVecNormalizeExc,
                        "Cannot normalize an integer vector unless it is parallel to a principal axis"):
        a.normalize()
    assert tuples(a) == [(0, -1, 0, 0), (0, 0, 0, 0), (0, 0, 1, 0), (1, 1, 0, 0), (0, 0, 0, 9)]


def test_wrapping_and_result_classes(array, vector, base, low, high):
    a = make(array, [(high, low, 1, 0)])
    s = a + vector(1, -1, 0, 0) if low < 0 else a + vector(1, 0, 0, 0)
    assert type(s) is array
    assert tuples(s)[0][0] == low
    assert type(a.length()) is base and type(a == a) is vexel.IntArray
    assert type(a * 2) is array and type(2 * a) is array
