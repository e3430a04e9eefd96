"""Digest cases of numbers: the operators of the primitive arrays of every
element type, the conversions between them, the module functions over
arrays and one value at a time, and the draws of the random generators.

The operations that call the C library's libm (log, log10, pow, the
gaussian draws' log, and rotationXYZWithUpDir's atan2) have cases of their
own, so that a difference between two C libraries stays in them."""

import vexel
from digest_case import each, registry
from digest_inputs import (
    ARRAYS, DOUBLE_SPECIALS, FLOAT_SPECIALS, INTEGER_FORMATS, N, SPECIALS, VALUES, assembled, column, filled,
    integers, uniform, wide, with_nans)
from digest_results import values_part

CASES = []
case = registry(CASES)


def flags(*results):
    """IntArrays of 0 and 1 as the bits of one IntArray, the first lowest."""
    total = results[0]
    for k, r in enumerate(results[1:], 1):
        total = total + r * (1 << k)
    return total


def comparisons(a, b):
    return flags(a == b, a != b, a < b, a <= b, a > b, a >= b)


def integer_arithmetic(fmt):
    def inputs():
        return column(fmt, 1), column(fmt, 2, nonzero=True)

    def run(a, b):
        return [a + b, a - b, a * b, a / b, a % b, -a, comparisons(a, b)]
    return inputs, run


def float_arithmetic(fmt):
    # Every kind of NaN on the left, none on the right.
    def inputs():
        return column(fmt, 3, nans="all"), column(fmt, 4, nans="none")

    def run(a, b):
        return [a + b, a - b, a * b, a / b, -a, 0.75 - a, comparisons(a, b)]
    return inputs, run


def float_powers(fmt):
    def inputs():
        # Bases of both signs meet integer and fractional exponents.
        exponents = [round(x) if i % 3 == 0 else x for i, x in enumerate(uniform(6, -8, 8))]
        return (filled(ARRAYS[fmt], uniform(5, -4, 4, specials=with_nans(SPECIALS[fmt], "all"))),
                filled(ARRAYS[fmt], exponents))

    def run(a, b):
        return [a ** b, a ** 0.5, 2.0 ** b]
    return inputs, run


for fmt, cls in ARRAYS.items():
    if fmt in INTEGER_FORMATS:
        case(f"{cls.__name__}-arithmetic", elementwise=True)(lambda f=fmt: integer_arithmetic(f))
    else:
        case(f"{cls.__name__}-arithmetic", elementwise=True)(lambda f=fmt: float_arithmetic(f))
        case(f"{cls.__name__}-pow", elementwise=True)(lambda f=fmt: float_powers(f))


@case("BoolArray-comparisons", elementwise=True)
def _():
    def inputs():
        return tuple(filled(vexel.BoolArray, [x & 1 for x in integers(seed, 8, False)]) for seed in (7, 8))
    return inputs, lambda a, b: [a == b, a != b]


@case("primitive-array-sums")
def _():
    # A sum adds in index order on the calling thread: short arrays do.
    def inputs():
        return ([filled(cls, wide(9, 2000, specials=()) if fmt in SPECIALS else integers(9, *INTEGER_FORMATS[fmt], 2000))
                 for fmt, cls in ARRAYS.items()],)

    def run(arrays):
        return [values_part([a.reduce()], fmt) for a, fmt in zip(arrays, ARRAYS)]
    return inputs, run


# Conversions between the element types. A float converts to an integer
# type only inside its range: what happens outside it is not settled here.

@case("array-conversions-to-floating", elementwise=True)
def _():
    def inputs():
        return (column("i", 1), filled(vexel.DoubleArray, wide(12, specials=with_nans(DOUBLE_SPECIALS, "all"),
                                                              lowest=-200, highest=200)),
                column("f", 3, nans="all"))

    def run(i, d, f):
        return [vexel.FloatArray(i), vexel.DoubleArray(i), vexel.FloatArray(d), vexel.DoubleArray(f)]
    return inputs, run


INT_LIMIT = 2.0 ** 31
# The floats nearest the ends of the int and unsigned int ranges, inside.
INT_EDGES = [-INT_LIMIT, INT_LIMIT - 128, -0.0, 0.0, 0.5, -0.99, 1e-40, -1.4e-45]
UINT_EDGES = [2.0 ** 32 - 256, -0.0, 0.0, 0.99, -0.75, 1e-40]


@case("array-conversions-to-integers-in-range", elementwise=True)
def _():
    def inputs():
        return (filled(vexel.FloatArray, uniform(14, -INT_LIMIT + 128, INT_LIMIT - 128, specials=INT_EDGES)),
                filled(vexel.DoubleArray, uniform(15, -INT_LIMIT - 0.999, INT_LIMIT - 0.001,
                                                  specials=INT_EDGES + [INT_LIMIT - 1e-6, -INT_LIMIT - 0.999999])),
                filled(vexel.FloatArray, uniform(16, 0, 2.0 ** 32 - 256, specials=UINT_EDGES)),
                filled(vexel.DoubleArray, uniform(17, -0.999, 2.0 ** 32 - 0.001, specials=UINT_EDGES + [2.0 ** 32 - 1e-6])))

    def run(f, d, uf, ud):
        return [vexel.IntArray(f), vexel.IntArray(d), vexel.UnsignedIntArray(uf), vexel.UnsignedIntArray(ud)]
    return inputs, run


# The module functions over arrays, then one value at a time.

@case("functions-abs-sign-rounding", elementwise=True)
def _():
    def inputs():
        # Magnitudes up to 2^40: floor, ceil and trunc saturate beyond 2^31.
        return (column("i", 1),) + tuple(filled(cls, wide(19, specials=with_nans(SPECIALS[fmt], "all"), highest=40))
                                         for fmt, cls in (("f", vexel.FloatArray), ("d", vexel.DoubleArray)))

    def run(i, f, d):
        return [vexel.abs(i), vexel.sign(i)] + [g(a) for a in (f, d)
                                                for g in (vexel.abs, vexel.sign, vexel.floor, vexel.ceil, vexel.trunc)]
    return inputs, run


@case("functions-lerp-clamp", elementwise=True)
def _():
    def inputs():
        return (column("f", 3), column("f", 4), column("f", 50, unit=True), column("d", 3), column("d", 4),
                column("d", 50, unit=True), column("i", 1), column("i", 2), column("i", 50))

    def run(f1, f2, ft, d1, d2, dt, i1, i2, i3):
        return [vexel.lerp(f1, f2, ft), vexel.lerp(2.0, d2, dt), vexel.lerpfactor(ft, f1, f2),
                vexel.lerpfactor(dt, d1, d2), vexel.clamp(f1, ft, f2), vexel.clamp(d1, -1.0, dt), vexel.clamp(i1, i2, i3)]
    return inputs, run


@case("functions-integer-division", elementwise=True)
def _():
    def inputs():
        return column("i", 1), column("i", 2, nonzero=True)

    def run(x, y):
        return [f(x, y) for f in (vexel.divs, vexel.mods, vexel.divp, vexel.modp)] + [vexel.modp(x, 7), vexel.divs(-9, y)]
    return inputs, run


@case("functions-log-log10", elementwise=True)
def _():
    def inputs():
        # Three in four positive.
        return tuple(filled(ARRAYS[fmt], [abs(x) if i % 4 else x for i, x in
                                          enumerate(wide(28, specials=with_nans(SPECIALS[fmt], "all"),
                                                         lowest=-200, highest=200))])
                     for fmt in "fd")

    def run(f, d):
        return [vexel.log(f), vexel.log(d), vexel.log10(f), vexel.log10(d)]
    return inputs, run


@case("functions-bias-gain", elementwise=True)
def _():
    def inputs():
        return (filled(vexel.FloatArray, uniform(29, -0.25, 1.25, specials=with_nans(FLOAT_SPECIALS, "all"))),
                filled(vexel.FloatArray, uniform(30, 0, 1, specials=[0.5, 0.0, 1.0, -0.0, 1e-40])))

    def run(x, b):
        return [vexel.bias(x, b), vexel.gain(x, b), vexel.bias(x, 0.25), vexel.gain(0.75, b)]
    return inputs, run


@case("functions-rotationXYZWithUpDir", elementwise=True)
def _():
    def inputs():
        return tuple(assembled(vexel.V3fArray, "xyz", [column("f", 290 + 3 * k + j, unit=True) for j in range(3)])
                     for k in range(3))

    def run(source, to, up):
        return [vexel.rotationXYZWithUpDir(source, to, up), vexel.rotationXYZWithUpDir(vexel.V3f(1, 0, 0), to, up)]
    return inputs, run


@case("functions-one-value-at-a-time")
def _():
    def inputs():
        return (wide(40, VALUES, lowest=-4, highest=4), wide(41, VALUES, lowest=-4, highest=4),
                uniform(42, 0, 2, VALUES), integers(43, 32, True, VALUES), integers(44, 32, True, VALUES, nonzero=True))

    def run(a, b, t, i, j):
        return [
            values_part(each(vexel.cmp, a, b), "i"), values_part(each(vexel.cmpt, a, b, t), "i"),
            values_part(each(vexel.iszero, a, t), "?"), values_part(each(vexel.equal, a, b, t), "?"),
            # A Python int takes the double forms of abs, sign and clamp.
            values_part(each(vexel.abs, a) + each(vexel.sign, a) + each(vexel.lerp, a, b, t) +
                        each(vexel.lerpfactor, t, a, b) + each(vexel.clamp, a, b, t) + each(vexel.abs, i) +
                        each(vexel.sign, i) + each(lambda x, y: vexel.clamp(x, y, 0), i, j), "d"),
            values_part(each(vexel.floor, a) + each(vexel.ceil, a) + each(vexel.trunc, a) +
                        each(vexel.divs, i, j) + each(vexel.mods, i, j) + each(vexel.divp, i, j) +
                        each(vexel.modp, i, j), "i"),
        ]
    return inputs, run


# The random generators: a sequence of draws from a fixed seed.

def draws(cls, gaussian):
    fmt = "f" if cls is vexel.Rand32 else "d"

    def inputs():
        return (cls(2024),)

    def run(rand):
        if gaussian:
            return [values_part([rand.nextGauss() for _ in range(VALUES)], fmt),
                    *[values_part([rand.nextGaussSphere(v()) for _ in range(VALUES)]) for v in (vexel.V2f, vexel.V3d)]]
        # Rand48's integers are signed.
        return [values_part([rand.nexti() for _ in range(VALUES)], "I" if cls is vexel.Rand32 else "i"),
                values_part([rand.nextf() for _ in range(VALUES)], fmt),
                values_part([rand.nextf(-3, 5) for _ in range(VALUES)], fmt),
                values_part([rand.nextb() for _ in range(VALUES)], "?"),
                *[values_part([rand.nextHollowSphere(v()) for _ in range(VALUES)]) for v in (vexel.V2f, vexel.V3d)],
                *[values_part([rand.nextSolidSphere(v()) for _ in range(VALUES)]) for v in (vexel.V3f, vexel.V2d)]]
    return inputs, run


for cls in (vexel.Rand32, vexel.Rand48):
    case(f"{cls.__name__}-draws")(lambda c=cls: draws(c, False))
    case(f"{cls.__name__}-gaussian-draws")(lambda c=cls: draws(c, True))


@case("sphere-rand-arrays")
def _():
    def inputs():
        return vexel.Rand32(7), vexel.Rand32(8)
    return inputs, lambda a, b: [vexel.hollowSphereRand(a, N), vexel.solidSphereRand(b, N)]
