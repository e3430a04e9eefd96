"""The inputs of the result digests: numbers drawn from random.Random(seed),
whose random() and getrandbits() give the same sequence on every Python the
module is built for, with awkward values spread among them at a step that
depends on the seed (so that two operands meet different ones), and the
arrays and values that hold them."""

import functools
import random
import struct

import vexel

from primitive_arrays import make

# Longer than two chunks of the worker pool (16384 elements each), so that
# every array operation runs in two parts of unequal lengths.
N = 33_333
# The value classes are called one object at a time over this many.
VALUES = 300


def from_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


INF = float("inf")
# Where two NaNs of different bits meet in one operation, the result is the
# one the compiler placed first (x86 keeps the first operand's), and the
# optimizer may swap the operands of a commutative one: Debian 13's build of
# the arrays' a + b and a * b gives b's NaN where Debian 12's gives a's, and
# the sanitizer build's dot products differ from the release build's. So
# the NaN of the inputs is the one x86 arithmetic makes (sign set, no
# payload), and NaNs of other bits, the plain quiet one and one whose
# payload lies in the bits that narrowing to float keeps, are only where no
# other NaN can meet them: as the one NaN operand of an element.
DEFAULT_NAN = from_bits(0xFFF8000000000000)
OTHER_NANS = [float("nan"), from_bits(0x7FF8123450000000)]
FLT_MAX = 3.4028234663852886e38
FLT_MIN = 1.1754943508222875e-38
FLT_TRUE_MIN = 1.401298464324817e-45
DBL_MAX = 1.7976931348623157e308
DBL_MIN = 2.2250738585072014e-308

FLOAT_SPECIALS = [
    0.0, -0.0, 1.0, -1.0, 0.5, -2.0, 0.1, INF, -INF, DEFAULT_NAN,
    FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, FLT_TRUE_MIN, -3 * FLT_TRUE_MIN, 1e-40, 1e30, -1e-30,
    16777217.0, 8388607.5,
]
DOUBLE_SPECIALS = FLOAT_SPECIALS + [
    DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, -1e-310, 1e300, -1e-300, 9007199254740993.0,
]


def with_nans(specials, nans):
    """The specials with the default NaN ("default"), with every NaN
    ("all") or with none ("none")."""
    plain = [x for x in specials if x == x]
    return {"default": specials, "all": specials + OTHER_NANS, "none": plain}[nans]


def spread(values, seed, specials):
    """values with the specials, in turn, at every k-th position, k and the
    first position depending on the seed."""
    if specials:
        step = 29 + seed % 13
        for turn, i in enumerate(range(seed % step, len(values), step)):
            values[i] = specials[(turn + seed) % len(specials)]
    return values


def wide(seed, n=N, specials=DOUBLE_SPECIALS, lowest=-30, highest=30):
    """Floats of either sign with magnitudes from 2^lowest to 2^highest."""
    r = random.Random(seed)
    span = highest - lowest + 1
    return spread([(r.random() - 0.5) * 2.0 ** (lowest + int(r.random() * span)) for _ in range(n)],
                  seed, specials)


def uniform(seed, low, high, n=N, specials=()):
    r = random.Random(seed)
    return spread([low + (high - low) * r.random() for _ in range(n)], seed, specials)


def integers(seed, bits, signed, n=N, nonzero=False):
    """Integers of the width, half of them from the whole range and half
    small, with the extremes and their neighbours spread among them; with
    nonzero, a zero becomes 7."""
    r = random.Random(seed)
    low = -(2 ** (bits - 1)) if signed else 0
    high = low + 2 ** bits - 1
    values = [low + r.getrandbits(bits) if r.random() < 0.5 else low // 2 ** (bits - 5) + r.getrandbits(5)
              for _ in range(n)]
    spread(values, seed, [low, high, low + 1, high - 1, 0, 1, -1 if signed else 2 ** (bits - 1)])
    return [v or 7 for v in values] if nonzero else values


def filled(cls, values):
    return make(cls, values)


def fill_components(array, names, columns):
    for name, column in zip(names, columns):
        view = getattr(array, name)
        for i, v in enumerate(column):
            view[i] = v
    return array


def vectors(cls, names, columns):
    """An array of cls whose components, by name, hold the columns."""
    return fill_components(cls(len(columns[0])), names, columns)


# Struct format -> the primitive array class and (bits, signed) of the
# integer ones.
ARRAYS = {"b": vexel.SignedCharArray, "B": vexel.UnsignedCharArray, "h": vexel.ShortArray,
          "H": vexel.UnsignedShortArray, "i": vexel.IntArray, "I": vexel.UnsignedIntArray,
          "f": vexel.FloatArray, "d": vexel.DoubleArray}
INTEGER_FORMATS = {"b": (8, True), "B": (8, False), "h": (16, True), "H": (16, False), "i": (32, True),
                   "I": (32, False)}
SPECIALS = {"f": FLOAT_SPECIALS, "d": DOUBLE_SPECIALS}


def numbers(fmt, seed, n=N, nonzero=False, lowest=-20, highest=20, nans="default"):
    """Numbers of the element type of the struct format: floats of wide
    magnitudes with the specials (and the NaNs of with_nans), or integers of
    its width."""
    if fmt in SPECIALS:
        return wide(seed, n, with_nans(SPECIALS[fmt], nans), lowest, highest)
    return integers(seed, *INTEGER_FORMATS[fmt], n, nonzero)


def period(seed):
    """A prime near 4000 for each seed: the length of a column's block."""
    p = 3989 + 24 * (seed % 97)
    while any(p % d == 0 for d in range(2, int(p ** 0.5) + 1)):
        p += 1
    return p


def tiled(array, block):
    """array with copies of block, one after another, from its start."""
    for start in range(0, len(array), len(block)):
        end = min(start + len(block), len(array))
        array[start:end] = block[:end - start]
    return array


@functools.lru_cache(maxsize=None)
def column(fmt, seed, nonzero=False, unit=False, nans="default"):
    """A primitive array of N elements repeating period(seed) of the
    numbers(fmt, seed, ..., nonzero, nans=nans), or with unit of floats in
    [-1, 1] with a few specials. Two columns of different seeds pair
    different elements all along the array. Several cases read the same
    one: it is filled once (no case changes its operands)."""
    n = period(seed)
    values = uniform(seed, -1, 1, n, [0.0, -0.0, 1.0, -1.0, 0.5]) if unit else \
        numbers(fmt, seed, n, nonzero, nans=nans)
    return tiled(ARRAYS[fmt](N), filled(ARRAYS[fmt], values))


def assembled(cls, names, columns):
    """An array of cls whose components, by name, are copies of the arrays
    in columns."""
    array = cls(len(columns[0]))
    for name, column in zip(names, columns):
        getattr(array, name)[:] = column
    return array
