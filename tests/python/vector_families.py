"""The vector families as the shared vector tests see them: one descriptor a
family, holding its classes, its dimension and its texts. A test of the
behaviour every family shares runs over the rows of FAMILIES; a new family
joins those tests by adding its row here."""

import array
import dataclasses
import math

import pytest

import vexel

I32_MIN = -2 ** 31
I32_MAX = 2 ** 31 - 1
NAN = float("nan")
INF = float("inf")

# The error Boost.Python's number conversion raises for an item it rejects:
# a TypeError for a wrong kind, an OverflowError for a value out of range.
CONVERSION_ERRORS = (TypeError, OverflowError)

# The element types by the letter that ends a class name, with their widths.
INTEGER_LETTERS = "csi"
FLOAT_LETTERS = "fd"
INTEGER_BITS = {"c": 8, "s": 16, "i": 32}
# The classes of these element types are read as operands by every class of
# their family.
OTHER_TYPE_LETTERS = "ifd"


@dataclasses.dataclass(frozen=True)
class VectorFamily:
    name: str
    dimension: int
    components: tuple
    # Element type letter -> value class, and -> array class where bound.
    classes: dict
    arrays: dict
    bad_constructor: str
    tuple_length: str
    list_length: str
    division_tuple: str
    compare_tuple: str
    scale_tuple: str
    in_place_divisor: str
    array_tuple: str
    array_doc: str
    # Rules in which the families differ: the one-object constructor and the
    # tolerance tests read the family's own class first, also where it is no
    # int, float or double class, and so may the in-place division; the
    # ordering comparisons check a tuple's length (with this text); a list
    # scales like a tuple.
    # Arrays of integer elements that the shared array tables do not take
    # (arrays above holds those they do): the family's own tests cover them.
    integer_arrays: dict = dataclasses.field(default_factory=dict)
    reads_own_class: bool = False
    divides_by_own_class: bool = False
    ordering_tuple: str = None
    list_scales: bool = False

    def items(self, *values):
        """The first `dimension` of the values: the items of a vector."""
        assert len(values) >= self.dimension
        return tuple(values[: self.dimension])

    def vec(self, cls, *values):
        """A vector of cls from the first `dimension` values."""
        return cls(*self.items(*values))

    def narrowed(self, cls, *values):
        """A vector of cls holding the first `dimension` values, each taken
        as a double and narrowed to the element type as a conversion from
        the double class narrows it (a constructor from numbers may refuse
        a value out of its range)."""
        return cls(self.vec(self.classes["d"], *values))

    def other_type_classes(self):
        return [self.classes[c] for c in OTHER_TYPE_LETTERS if c in self.classes]


VEC3 = VectorFamily(
    name="Vec3", dimension=3, components=("x", "y", "z"),
    classes={"c": vexel.V3c, "s": vexel.V3s, "i": vexel.V3i, "f": vexel.V3f, "d": vexel.V3d},
    arrays={"c": vexel.V3cArray, "s": vexel.V3sArray, "i": vexel.V3iArray, "f": vexel.V3fArray, "d": vexel.V3dArray},
    bad_constructor="invalid parameters passed to Vec3 constructor",
    tuple_length="tuple must have length of 3",
    list_length="list must have length of 3",
    division_tuple="Vec3 expects tuple of length 3",
    compare_tuple="tuple of length 3 expected",
    scale_tuple="tuple must have length of 1 or 3",
    in_place_divisor="V3 division expects an argumentconvertible to a V3",
    array_tuple="tuple of length 3 expected",
    array_doc="Fixed length array of VERIV_NAMESPACE::Vec3",
)

VEC2 = VectorFamily(
    name="Vec2", dimension=2, components=("x", "y"),
    classes={"s": vexel.V2s, "i": vexel.V2i, "f": vexel.V2f, "d": vexel.V2d},
    arrays={"f": vexel.V2fArray, "d": vexel.V2dArray},
    integer_arrays={"s": vexel.V2sArray, "i": vexel.V2iArray},
    bad_constructor="invalid parameters passed to Vec2 constructor",
    tuple_length="tuple must have length of 2",
    list_length="list must have length of 2",
    division_tuple="Vec2 expects tuple of length 2",
    compare_tuple="tuple of length 2 expected",
    scale_tuple="tuple must have length of 1 or 2",
    in_place_divisor="V2 division expects an argumentconvertible to a V2",
    array_tuple="tuple of length 2 expected",
    array_doc="Fixed length array of VERIV_NAMESPACE::Vec2",
    reads_own_class=True,
    divides_by_own_class=True,
    ordering_tuple="Vec2 expects tuple of length 2",
    list_scales=True,
)

VEC4 = VectorFamily(
    name="Vec4", dimension=4, components=("x", "y", "z", "w"),
    classes={"c": vexel.V4c, "s": vexel.V4s, "i": vexel.V4i, "f": vexel.V4f, "d": vexel.V4d},
    # The shared array tables hold floating operands; the integer arrays
    # have their own (test_vec4_integer_arrays.py).
    arrays={"f": vexel.V4fArray, "d": vexel.V4dArray},
    integer_arrays={"c": vexel.V4cArray, "s": vexel.V4sArray, "i": vexel.V4iArray},
    bad_constructor="invalid parameters passed to Vec4 constructor",
    tuple_length="tuple must have length of 4",
    list_length="list must have length of 4",
    division_tuple="Vec4 expects tuple of length 4",
    compare_tuple="tuple of length 4 expected",
    scale_tuple="tuple must have length of 1 or 4",
    in_place_divisor="V4 division expects an argument convertible to a V4",
    array_tuple="tuple of length 4 expected",
    array_doc="Fixed length array of VERIV_NAMESPACE::Vec4",
    reads_own_class=True,
)

FAMILIES = [VEC3, VEC2, VEC4]


def name_of(value):
    """pytest id of a class parameter; other values keep their default id."""
    return getattr(value, "__name__", None)


def f32(x):
    """x rounded to single precision."""
    return array.array("f", [x])[0]


def int_class(family):
    """The int class of family; a test that needs one is skipped for a family
    without it."""
    if "i" not in family.classes:
        pytest.skip(f"{family.name} has no int class")
    return family.classes["i"]


def letter(cls):
    return cls.__name__[-1]


def is_integer(cls):
    return letter(cls) in INTEGER_LETTERS


def value_classes(letters=INTEGER_LETTERS + FLOAT_LETTERS):
    """pytest parameters (family, cls): every value class of every family
    whose element type is among letters."""
    return [pytest.param(f, cls, id=cls.__name__)
            for f in FAMILIES for c, cls in f.classes.items() if c in letters]


def integer_classes():
    return value_classes(INTEGER_LETTERS)


def float_classes():
    return value_classes(FLOAT_LETTERS)


def per_class(table):
    """pytest parameters (family, cls, *row) from rows (letter, *row): each
    row for every family that has a class of that element type."""
    return [pytest.param(f, f.classes[c], *row, id=f"{f.classes[c].__name__}-{i}")
            for f in FAMILIES for i, (c, *row) in enumerate(table) if c in f.classes]


def array_classes():
    """pytest parameters (family, array class, element class)."""
    return [pytest.param(f, array, f.classes[c], id=array.__name__)
            for f in FAMILIES for c, array in f.arrays.items()]


def fit(cls, n):
    """The integer n reduced to the element width of cls (values of the
    float classes pass unchanged)."""
    bits = INTEGER_BITS.get(letter(cls))
    if bits is None:
        return n
    n %= 2 ** bits
    if letter(cls) != "c" and n >= 2 ** (bits - 1):
        n -= 2 ** bits
    return n


def fitted(cls, items):
    return tuple(fit(cls, n) for n in items)


def with_last(items, change):
    """items with change added to the last one."""
    return items[:-1] + (items[-1] + change,)


def with_item(family, items, position, value):
    """items with the one at position replaced by value: a negative position
    counts from the end, a position past the end is the last one."""
    items = list(items)
    items[position if position < 0 else min(position, family.dimension - 1)] = value
    return tuple(items)


def comps(family, v):
    return tuple(getattr(v, c) for c in family.components)


def same_value(a, b):
    """Equal numbers, NaN equal to NaN, and the sign of a zero kept."""
    if isinstance(a, float) and math.isnan(a):
        return isinstance(b, float) and math.isnan(b)
    if a != b:
        return False
    if a == 0 and isinstance(a, float) and isinstance(b, float):
        return math.copysign(1, a) == math.copysign(1, b)
    return True


def assert_vec(family, v, cls, expected):
    """v is an object of exactly cls holding the components expected."""
    assert type(v) is cls, f"{type(v).__name__} is not {cls.__name__}"
    got = comps(family, v)
    assert len(got) == len(expected)
    assert all(same_value(g, e) for g, e in zip(got, expected)), f"{got} != {tuple(expected)}"
    element = int if is_integer(cls) else float
    assert all(type(g) is element for g in got)


class LyingTuple(tuple):
    """A tuple whose __len__ reports a length it does not have."""

    def __new__(cls, items, length):
        self = super().__new__(cls, items)
        self.length = length
        return self

    def __len__(self):
        return self.length


class LyingList(list):
    def __init__(self, items, length):
        super().__init__(items)
        self.length = length

    def __len__(self):
        return self.length
