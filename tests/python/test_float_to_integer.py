"""Every way a float or double reaches an integer element, over NaN, the
infinities, +-1e30, the values just past each integer type's range and
-1.0 into the unsigned types: each gives the value of its rule, or is
refused before anything is written.

The two rules (veriv/FloatToInteger.h) both truncate toward zero:
 - narrowing (array conversion constructors, vector constructors, products
   and tolerances of the vectors): through a 32-bit intermediate for the
   signed types up to int, a 64-bit one for the unsigned types; a value the
   intermediate cannot hold, an infinity or a NaN gives the intermediate's
   most negative value; then the low bits of the target type;
 - clamping (box corners, floor, ceil and trunc): the nearer end of the
   target's range beyond it, 0 for a NaN.
"""

import math
import struct

import pytest

import vexel

NAN, INF = float("nan"), float("inf")

# (name, bits, signed) of the integer element types.
TYPES = {"c": (8, False), "s": (16, True), "i": (32, True), "uint": (32, False)}

SPECIAL = [NAN, INF, -INF, 1e30, -1e30, -1.0, -0.5, 0.5, 2.75, -2.75]


def past_range(bits, signed):
    """The values just past both ends of the range, and inside it by less
    than one."""
    low, high = (-2 ** (bits - 1), 2 ** (bits - 1) - 1) if signed else (0, 2 ** bits - 1)
    return [high + 1.0, high + 0.5, low - 1.0, low - 0.5, float(high), float(low)]


# The ends of the 64-bit intermediate: -2^63 is held, 2^63 is not.
INTERMEDIATE_ENDS = [2.0 ** 63, -2.0 ** 63, 2.0 ** 63 + 2048, -2.0 ** 63 - 2048, 2.0 ** 64]

VALUES = SPECIAL + [v for t in TYPES.values() for v in past_range(*t)] + INTERMEDIATE_ENDS


def as_float(value):
    """value rounded to single precision."""
    return struct.unpack("f", struct.pack("f", value))[0]


def fits_float(value):
    return math.isnan(value) or math.isinf(value) or abs(value) < 3.4e38


def truncated_or_lowest(value, bits):
    low = -2 ** (bits - 1)
    return int(value) if low < value < -low else low


def narrowed(value, kind):
    bits, signed = TYPES[kind]
    wide = truncated_or_lowest(value, 64 if not signed or bits > 32 else 32) % 2 ** bits
    return wide - 2 ** bits if signed and wide >= 2 ** (bits - 1) else wide


def clamped(value, bits=32):
    low, high = -2 ** (bits - 1), 2 ** (bits - 1)
    if math.isnan(value):
        return 0
    return high - 1 if value >= high else (low if value <= low else int(value))


def components(vector):
    return [vector[i] for i in range(len(vector))]


def kind_of(class_name):
    return class_name[-1]


# --- Array conversion constructors ------------------------------------------------


def source_array(cls, values):
    a = cls(len(values))
    for i, v in enumerate(values):
        a[i] = v
    return a


@pytest.mark.parametrize("target, kind", [(vexel.IntArray, "i"), (vexel.UnsignedIntArray, "uint")])
@pytest.mark.parametrize("source", [vexel.DoubleArray, vexel.FloatArray])
@pytest.mark.parametrize("view", ["whole", "strided", "masked"])
def test_array_conversion_constructors_narrow(target, kind, source, view):
    values = VALUES if source is vexel.DoubleArray else [as_float(v) for v in VALUES if fits_float(v)]
    a = source_array(source, values)
    if view == "strided":
        a, values = a[::2], values[::2]
    elif view == "masked":
        mask = vexel.IntArray(len(values))
        mask[1::2] = 1
        a, values = a[mask], values[1::2]
    assert list(target(a)) == [narrowed(v, kind) for v in values]


@pytest.mark.parametrize("target, expected", [
    (vexel.IntArray, [-2147483648, -2147483648, -1]),
    (vexel.UnsignedIntArray, [0, 0, 4294967295]),
])
def test_array_conversions_keep_their_values_for_nan_huge_and_negative(target, expected):
    assert list(target(source_array(vexel.DoubleArray, [NAN, 1e30, -1.0]))) == expected


# --- Vector constructors and products -----------------------------------------------

INTEGER_VECTORS = ["V2s", "V2i", "V3c", "V3s", "V3i", "V4c", "V4s", "V4i", "Color3c", "Color4c"]

# The float vector classes an integer vector class is made from.
SOURCES = {2: ["V2f", "V2d"], 3: ["V3f", "V3d", "Color3f"], 4: ["V4f", "V4d"]}
SOURCES_OF = {"Color3c": ["V3f", "V3d", "Color3f"], "Color4c": ["Color4f"]}


def dimension(name):
    return {"Color3c": 3, "Color4c": 4}.get(name, int(name[1:2]) if name[0] == "V" else 0)


def float_vectors(names, d, value):
    """(vector, its first component) for each of the float vector classes
    names whose first component can be value (V2f refuses the infinities)."""
    out = []
    for name in names:
        if name.endswith("f") and not fits_float(value):
            continue
        try:
            vector = getattr(vexel, name)(*([value] + [2.75] * (d - 1)))
        except OverflowError:
            continue
        out.append((vector, vector[0]))
    return out


def refused_by_component_constructor(value, kind):
    """The Vec2 constructor from two numbers takes only the values inside
    (min - 1, max + 1) of its type, and NaN."""
    bits, _ = TYPES[kind]
    return not math.isnan(value) and not -2.0 ** (bits - 1) - 1 < value < 2.0 ** (bits - 1)


def sources_of(name):
    return SOURCES_OF.get(name, SOURCES[dimension(name)])


@pytest.mark.parametrize("name", INTEGER_VECTORS)
def test_vector_constructors_from_floats_narrow(name):
    cls, d, kind = getattr(vexel, name), dimension(name), kind_of(name)
    rest = [narrowed(2.75, kind)] * (d - 1)
    for value in VALUES:
        assert components(cls(value)) == [narrowed(value, kind)] * d, value
        separate = [value] + [2.75] * (d - 1)
        if d == 2 and refused_by_component_constructor(value, kind):
            with pytest.raises(OverflowError):
                cls(*separate)
        else:
            assert components(cls(*separate)) == [narrowed(value, kind)] + rest, value
        for vector, held in float_vectors(sources_of(name), d, value):
            assert components(cls(vector)) == [narrowed(held, kind)] + rest, (type(vector), value)


@pytest.mark.parametrize("name", [n for n in INTEGER_VECTORS if n[0] == "V"])
def test_vector_products_with_float_vectors_narrow_the_operand(name):
    cls, d, kind = getattr(vexel, name), dimension(name), kind_of(name)
    ones = [1] * d
    for value in VALUES:
        for vector, held in float_vectors(SOURCES[d][:2], d, value):
            expected = [narrowed(held, kind)] + [narrowed(2.75, kind)] * (d - 1)
            assert components(cls(*ones) * vector) == expected, (type(vector), value)
            v = cls(*ones)
            v *= vector
            assert components(v) == expected, (type(vector), value)


@pytest.mark.parametrize("name", [n for n in INTEGER_VECTORS if n != "Color4c"])
def test_the_tolerance_of_an_equality_narrows(name):
    cls, d, kind = getattr(vexel, name), dimension(name), kind_of(name)
    for value in VALUES:
        # The components differ by 1: equal when the tolerance is at least 1.
        equal = cls(*([1] * d)).equalWithAbsError(tuple([2] * d), value)
        assert equal == (narrowed(value, kind) >= 1), value


@pytest.mark.parametrize("name", ["V3c", "V3s", "V3i"])
@pytest.mark.parametrize("matrix", ["M33f", "M33d", "M44f", "M44d"])
def test_products_with_matrices_narrow_the_sums(name, matrix):
    cls, kind = getattr(vexel, name), kind_of(name)
    for value in VALUES:
        if matrix.endswith("f") and not fits_float(value):
            continue
        m = getattr(vexel, matrix)()
        m[0][0] = value
        held = as_float(value) if matrix.endswith("f") else value
        # x is value * 1 + 0 + 0 (+ 0), exact in the matrix's type.
        expected = [narrowed(held, kind), 1, 1]
        assert components(cls(1, 1, 1) * m) == expected, value
        if matrix.startswith("M44"):
            a = getattr(vexel, name + "Array")(cls(1, 1, 1), 3)
            assert [components(e) for e in a * m] == [expected] * 3, value


# --- Box corners: clamped ---------------------------------------------------------

BOXES = ["Box2s", "Box2i", "Box3s", "Box3i"]


@pytest.mark.parametrize("name", BOXES)
def test_box_corners_from_floats_clamp(name):
    cls, d = getattr(vexel, name), int(name[3])
    bits = 16 if name.endswith("s") else 32
    for value in VALUES:
        corner = tuple([value] + [2.75] * (d - 1))
        expected = [clamped(value, bits)] + [2] * (d - 1)
        box = cls(corner, corner)
        assert components(box.min()) == expected == components(box.max()), value
        for vector, held in float_vectors(SOURCES[d][:2], d, value):
            float_box = getattr(vexel, "Box%d%s" % (d, type(vector).__name__[-1]))(vector, vector)
            box = cls(float_box)
            expected = [clamped(held, bits)] + [2] * (d - 1)
            assert components(box.min()) == expected == components(box.max()), (type(vector), value)


# --- Module functions: clamped ----------------------------------------------------

ROUNDINGS = {"trunc": lambda v: v, "floor": math.floor, "ceil": math.ceil}


def rounded(name, value):
    if math.isnan(value):
        return 0
    if math.isinf(value):
        return clamped(value)
    return clamped(float(ROUNDINGS[name](value)))


@pytest.mark.parametrize("name", sorted(ROUNDINGS))
def test_floor_ceil_trunc_clamp_to_int(name):
    f = getattr(vexel, name)
    for value in VALUES:
        assert f(value) == rounded(name, value), value
    doubles = source_array(vexel.DoubleArray, VALUES)
    assert list(f(doubles)) == [rounded(name, v) for v in VALUES]
    singles = [as_float(v) for v in VALUES if fits_float(v)]
    assert list(f(source_array(vexel.FloatArray, singles))) == [rounded(name, v) for v in singles]


# --- Item and slice assignment: refused -------------------------------------------

INTEGER_ARRAYS = ["BoolArray", "SignedCharArray", "UnsignedCharArray", "ShortArray", "UnsignedShortArray",
                  "IntArray", "UnsignedIntArray"]


def assignments(a, value):
    """Every form of item assignment of value into a."""
    mask = vexel.IntArray(len(a))
    mask[0] = 1
    return [lambda: a.__setitem__(0, value), lambda: a.__setitem__(slice(0, 2), value),
            lambda: a.__setitem__(mask, value)]


@pytest.mark.parametrize("name", INTEGER_ARRAYS)
def test_a_float_item_is_refused_by_integer_arrays(name):
    a = getattr(vexel, name)(3)
    before = list(a)
    for value in SPECIAL:
        for assign in assignments(a, value):
            with pytest.raises((TypeError, vexel.ArgExc)) as info:
                assign()
            assert type(info.value).__name__ in ("ArgumentError", "TypeError")
            assert list(a) == before


@pytest.mark.parametrize("name", [n for n in INTEGER_VECTORS if not n.startswith("Color")])
def test_float_items_are_refused_by_integer_vector_arrays(name):
    d, cls = dimension(name), getattr(vexel, name + "Array")
    a = cls(3)
    before = [components(e) for e in a]
    for value in SPECIAL:
        comps = [value] + [1.0] * (d - 1)
        for item in [tuple(comps), comps] + [v for v, _ in float_vectors(SOURCES[d][:2], d, value)]:
            for assign in assignments(a, item):
                with pytest.raises(Exception) as info:
                    assign()
                assert type(info.value).__name__ in ("ArgumentError", "TypeError"), (item, info.value)
        for assign in assignments(a.x, value):
            with pytest.raises(Exception) as info:
                assign()
            assert type(info.value).__name__ in ("ArgumentError", "TypeError")
        assert [components(e) for e in a] == before


@pytest.mark.parametrize("name", ["IntArray2D", "UnsignedCharArray2D"])
def test_a_float_item_is_refused_by_integer_grids(name):
    g = getattr(vexel, name)(2, 2)
    for value in SPECIAL:
        for index in [(0, 0), (slice(None), slice(None))]:
            with pytest.raises(Exception) as info:
                g[index] = value
            assert type(info.value).__name__ in ("ArgumentError", "TypeError")
    assert [g.item(i, j) for i in range(2) for j in range(2)] == [0] * 4
