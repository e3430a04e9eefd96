"""What only the integer Vec3 arrays (V3cArray, V3sArray, V3iArray) do:
wrap-around element arithmetic, truncating division and its zero guards,
the two length rules, the integer normalizations, the products with the 4x4
matrices, reductions that wrap, and the operands that only these classes
take. The rules they share with the float arrays run over them in the
test_vec_array_*.py tables."""

import pytest

from conftest import raises_exactly
from vector_array_cases import int_array
import vexel

I32_MIN = -2 ** 31
I32_MAX = 2 ** 31 - 1
DIVISION_BY_ZERO = "Division by zero"
NOT_ON_AN_AXIS = "Cannot normalize an integer vector unless it is parallel to a principal axis"

ARRAYS = {"c": vexel.V3cArray, "s": vexel.V3sArray, "i": vexel.V3iArray}
VECTORS = {"c": vexel.V3c, "s": vexel.V3s, "i": vexel.V3i}
BASES = {"c": vexel.UnsignedCharArray, "s": vexel.ShortArray, "i": vexel.IntArray}
LETTERS = list(ARRAYS)


def make(letter, items):
    a = ARRAYS[letter](len(items))
    for i, item in enumerate(items):
        a[i] = item
    return a


def make_base(letter, items):
    a = BASES[letter](len(items))
    for i, item in enumerate(items):
        a[i] = item
    return a


def tuples(a):
    return [tuple(a[i]) for i in range(len(a))]


def values(a):
    return [a[i] for i in range(len(a))]


def matrix(cls, diagonal=(1, 1, 1, 1), last_row=None):
    m = cls()
    for i, d in enumerate(diagonal):
        m[i][i] = d
    if last_row is not None:
        for j, value in enumerate(last_row):
            m[3][j] = value
    return m


# --- element operations ---------------------------------------------------------------

@pytest.mark.parametrize("letter, op, items, operand, expected", [
    ("c", "+", [(200, 100, 50)], (100, 200, 250), [(44, 44, 44)]),
    ("c", "-", [(1, 2, 3)], (2, 2, 2), [(255, 0, 1)]),
    ("c", "neg", [(1, 0, 255)], None, [(255, 0, 1)]),
    ("c", "cross", [(0, 1, 0)], (1, 0, 0), [(0, 0, 255)]),
    ("c", "*", [(16, 2, 3)], (16, 200, 0), [(0, 144, 0)]),
    ("s", "neg", [(-32768, 1, 0)], None, [(-32768, -1, 0)]),
    ("s", "+", [(32767, -32768, 0)], (1, -1, 0), [(-32768, 32767, 0)]),
    ("s", "/", [(-32768, 7, -7)], -1, [(-32768, -7, 7)]),
    ("s", "/", [(-32768, 0, 0)], (-1, 1, 1), [(-32768, 0, 0)]),
    ("i", "/", [(I32_MIN, 7, -7)], -1, [(I32_MIN, -7, 7)]),
    ("i", "/", [(I32_MIN, 7, -7)], (-1, 2, 2), [(I32_MIN, 3, -3)]),
    ("i", "/", [(7, -7, 0)], 2, [(3, -3, 0)]),
    ("i", "*", [(I32_MAX, 65536, 3)], 2, [(-2, 131072, 6)]),
    ("i", "neg", [(I32_MIN, 1, 0)], None, [(I32_MIN, -1, 0)]),
    ("i", "cross", [(65536, 0, 0)], (0, 65536, 0), [(0, 0, 0)]),
])
def test_elements_wrap_and_divide_truncating(letter, op, items, operand, expected):
    a = make(letter, items)
    x = VECTORS[letter](*operand) if isinstance(operand, tuple) else operand
    result = {"+": lambda: a + x, "-": lambda: a - x, "*": lambda: a * x, "/": lambda: a / x,
              "neg": lambda: -a, "cross": lambda: a.cross(x)}[op]()
    assert type(result) is ARRAYS[letter]
    assert tuples(result) == expected


@pytest.mark.parametrize("letter, item, length2, length", [
    ("c", (16, 0, 0), 0, 16),
    ("c", (10, 10, 10), 44, 6),
    ("c", (1, 1, 1), 3, 1),
    ("c", (1, 1, 0), 2, 1),
    ("c", (3, 4, 0), 25, 5),
    ("c", (0, 0, 0), 0, 0),
    ("c", (16, 16, 16), 0, 16),
    ("s", (1, 1, 1), 3, 2),
    ("s", (100, 100, 100), 30000, 173),
    ("s", (3, 4, 0), 25, 5),
    # the squared length wraps to a negative value: the length of NaN
    ("s", (200, 0, 0), -25536, 0),
    ("i", (1, 1, 1), 3, 2),
    ("i", (100, 100, 100), 30000, 173),
    ("i", (46341, 0, 0), -2147479015, I32_MIN),
])
def test_lengths(letter, item, length2, length):
    a = make(letter, [item])
    assert type(a.length()) is BASES[letter] and type(a.length2()) is BASES[letter]
    assert values(a.length2()) == [length2]
    assert values(a.length()) == [length]
    assert values(a.length()) == [VECTORS[letter](*item).length()]


@pytest.mark.parametrize("letter, item, expected", [
    ("c", (200, 0, 0), (25, 0, 0)),
    ("c", (3, 4, 0), (0, 0, 0)),
    ("c", (0, 7, 0), (0, 1, 0)),
    ("c", (0, 0, 0), (0, 0, 0)),
    ("s", (0, 0, -7), (0, 0, -1)),
    ("s", (0, 5, 0), (0, 1, 0)),
    ("s", (0, 0, 0), (0, 0, 0)),
    ("i", (0, 0, -7), (0, 0, -1)),
    ("i", (I32_MIN, 0, 0), (-1, 0, 0)),
    ("i", (0, 0, 0), (0, 0, 0)),
])
def test_normalize_and_normalized(letter, item, expected):
    a = make(letter, [item, item])
    assert tuples(a.normalized()) == [expected] * 2
    assert tuples(a) == [item] * 2
    assert a.normalize() is a
    assert tuples(a) == [expected] * 2


@pytest.mark.parametrize("letter", ["s", "i"])
def test_normalize_stops_at_a_vector_off_the_axes(letter):
    items = [(0, 0, 5), (1, 1, 0), (0, 3, 0)]
    a = make(letter, items)
    with raises_exactly(vexel.IntVecNormalizeExc, NOT_ON_AN_AXIS):
        a.normalized()
    assert tuples(a) == items
    with raises_exactly(vexel.IntVecNormalizeExc, NOT_ON_AN_AXIS):
        a.normalize()
    # the elements before the failing one stay normalized
    assert tuples(a) == [(0, 0, 1), (1, 1, 0), (0, 3, 0)]


@pytest.mark.parametrize("letter", LETTERS)
def test_in_place_reads_its_operand_before_writing(letter):
    a = make(letter, [(2, 3, 4), (5, 6, 7)])
    a *= a.x
    assert tuples(a) == [(4, 6, 8), (25, 30, 35)]
    a /= a.y
    assert tuples(a) == [(0, 1, 1), (0, 1, 1)]


@pytest.mark.parametrize("letter, items, low, high, total", [
    ("c", [], (0, 0, 0), (0, 0, 0), (0, 0, 0)),
    ("c", [(200, 1, 255), (100, 2, 1)], (100, 1, 1), (200, 2, 255), (44, 3, 0)),
    ("s", [(30000, -5, 0), (30000, 5, -32768)], (30000, -5, -32768), (30000, 5, 0), (-5536, 0, -32768)),
    ("i", [(I32_MAX, I32_MIN, 0), (1, -1, 0)], (1, I32_MIN, 0), (I32_MAX, -1, 0), (I32_MIN, I32_MAX, 0)),
])
def test_min_max_and_reduce_in_the_element_type(letter, items, low, high, total):
    a = make(letter, items)
    assert (tuple(a.min()), tuple(a.max()), tuple(a.reduce())) == (low, high, total)


@pytest.mark.parametrize("letter", LETTERS)
def test_reductions_of_a_masked_reference_wrap_over_its_selection(letter):
    r = make(letter, [(100, 0, 0), (200, 1, 0), (9, 9, 9), (100, 2, 0)])[int_array([0, 1, 0, 1])]
    expected = {"c": (44, 3, 0), "s": (300, 3, 0), "i": (300, 3, 0)}[letter]
    assert tuple(r.reduce()) == expected
    assert (tuple(r.min()), tuple(r.max())) == ((100, 1, 0), (200, 2, 0))


def test_bounds_of_unsigned_char_vectors_has_no_python_class():
    with pytest.raises(TypeError):
        make("c", [(1, 2, 3)]).bounds()


# --- division by zero ---------------------------------------------------------------------

def zero_divisor_forms(letter):
    V = VECTORS[letter]
    return [
        ("v/V", lambda a: a / V(1, 0, 1)),
        ("v.__div__", lambda a: a.__div__(V(0, 1, 1))),
        ("v/array", lambda a: a / make(letter, [(1, 1, 1), (1, 1, 0)])),
        ("v/number", lambda a: a / 0),
        ("v/base array", lambda a: a / make_base(letter, [1, 0])),
        ("v/=V", lambda a: a.__itruediv__(V(1, 1, 0))),
        ("v.__idiv__", lambda a: a.__idiv__(V(1, 1, 0))),
        ("v/=array", lambda a: a.__itruediv__(make(letter, [(1, 1, 1), (0, 1, 1)]))),
        ("v/=number", lambda a: a.__itruediv__(0)),
        ("v/=base array", lambda a: a.__itruediv__(make_base(letter, [1, 0]))),
        ("m/=array", lambda a: a[int_array([0, 1])].__itruediv__(make(letter, [(1, 1, 1), (1, 0, 1)]))),
        ("m/=base array", lambda a: a[int_array([1, 1])].__itruediv__(make_base(letter, [1, 0]))),
        ("masked divisor", lambda a: a / make_base(letter, [0, 1, 0])[int_array([1, 1, 0])]),
        ("M44f w=0", lambda a: a * matrix(vexel.M44f, (1, 1, 1, 0))),
        ("M44d w<1", lambda a: a * matrix(vexel.M44d, (1, 1, 1, 0.5))),
    ]


DIVISION_CASES = [(letter, name, form) for letter in LETTERS for name, form in zero_divisor_forms(letter)]


@pytest.mark.parametrize("letter, name, form", DIVISION_CASES,
                         ids=[f"{ARRAYS[c].__name__}-{n}" for c, n, _ in DIVISION_CASES])
def test_every_zero_divisor_raises_with_nothing_written(letter, name, form):
    items = [(6, 8, 10), (12, 14, 16)]
    a = make(letter, items)
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        form(a)
    assert tuples(a) == items


@pytest.mark.parametrize("letter", LETTERS)
def test_a_masked_in_place_division_tests_only_the_divisors_it_uses(letter):
    source = make(letter, [(6, 6, 6), (8, 8, 8), (10, 10, 10), (12, 12, 12)])
    r = source[int_array([0, 1, 1, 0])]
    r /= make_base(letter, [0, 2, 5, 0])
    r /= make(letter, [(0, 0, 0), (2, 1, 1), (1, 1, 1), (0, 1, 0)])
    assert tuples(source) == [(6, 6, 6), (2, 4, 4), (2, 2, 2), (12, 12, 12)]
    with raises_exactly(vexel.MathExc, DIVISION_BY_ZERO):
        r /= make_base(letter, [1, 1, 0, 1])
    assert tuples(source) == [(6, 6, 6), (2, 4, 4), (2, 2, 2), (12, 12, 12)]


@pytest.mark.parametrize("letter", LETTERS)
def test_zero_dividends_divide(letter):
    a = make(letter, [(0, 0, 0)])
    assert tuples(a / 3) == tuples(a / VECTORS[letter](1, 2, 3)) == [(0, 0, 0)]


# --- matrix products ---------------------------------------------------------------------------

@pytest.mark.parametrize("matrix_class", [vexel.M44f, vexel.M44d])
@pytest.mark.parametrize("letter, item, diagonal, last_row, expected", [
    ("i", (3, 5, -7), (0.5, 0.5, 0.5, 1), None, (1, 2, -3)),
    ("i", (3, 5, -7), (1, 1, 1, 2), None, (1, 2, -3)),
    ("s", (3, 5, -7), (1, 1, 1, 1), (10, 20, 30, 1), (13, 25, 23)),
    ("c", (100, 0, 0), (3, 3, 3, 1), None, (44, 0, 0)),
    ("c", (1, 2, 3), (1, 1, 1, 1), None, (1, 2, 3)),
])
def test_products_with_the_4x4_matrices(matrix_class, letter, item, diagonal, last_row, expected):
    a = make(letter, [item, item])
    result = a * matrix(matrix_class, diagonal, last_row)
    assert type(result) is ARRAYS[letter]
    assert tuples(result) == [expected] * 2
    assert tuples(result) == [tuple(VECTORS[letter](*item) * matrix(matrix_class, diagonal, last_row))] * 2


# --- operands ---------------------------------------------------------------------------------

@pytest.mark.parametrize("letter", LETTERS)
def test_overload_choice_of_the_products(letter):
    a = make(letter, [(1, 2, 3), (4, 5, 6)])
    assert tuples(a * 2) == tuples(2 * a) == [(2, 4, 6), (8, 10, 12)]
    assert tuples(a * make_base(letter, [2, 3])) == tuples(a.__rmul__(make_base(letter, [2, 3]))) \
        == [(2, 4, 6), (12, 15, 18)]
    assert tuples(a * VECTORS[letter](1, 2, 3)) == [(1, 4, 9), (4, 10, 18)]
    assert tuples(a * a) == [(1, 4, 9), (16, 25, 36)]
    assert a.__rmul__(a) is NotImplemented
    with pytest.raises(TypeError):
        a * 2.5
    with pytest.raises(TypeError):
        a * vexel.V3fArray(2)


@pytest.mark.parametrize("letter", LETTERS)
def test_tuple_items_are_read_with_checked_conversion(letter):
    low, high = {"c": (0, 255), "s": (-32768, 32767), "i": (I32_MIN, I32_MAX)}[letter]
    a = make(letter, [(1, 2, 3)])
    a[0] = (low, high, 0)
    assert tuples(a) == [(low, high, 0)]
    for item in [(low - 1, 0, 0), (0, high + 1, 0), (0, 0, 1.5)]:
        with pytest.raises((OverflowError, TypeError)):
            a[0] = item
        assert tuples(a) == [(low, high, 0)]


def test_integer_vectors_times_an_int_array():
    v = vexel.V3i(1, 2, 3)
    factors = make_base("i", [2, -1])
    for result in (v * factors, v.__rmul__(factors)):
        assert type(result) is vexel.V3iArray
        assert tuples(result) == [(2, 4, 6), (-1, -2, -3)]


def test_a_color_is_a_vector_operand_of_the_unsigned_char_arrays():
    a = make("c", [(250, 1, 2)])
    assert tuples(a + vexel.Color3c(10, 20, 30)) == [(4, 21, 32)]
    assert values(a == vexel.Color3c(250, 1, 2)) == [1]
