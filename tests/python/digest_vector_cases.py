"""Digest cases of vectors, matrices and rotations: the vector arrays and
value classes of every family, the matrix products, inverses, transforms
and decompositions, the quaternions and the Euler angles.

The operations that call the C library's libm (sin, cos, atan2, hypot)
have cases of their own, apart from the arithmetic that does not, so that
a difference between two C libraries stays in them; their inputs are made
without it."""

import vexel
from digest_case import each, letter_of, registry
from digest_inputs import (
    DEFAULT_NAN, N, VALUES, assembled, column, filled, numbers, tiled, uniform, vectors, wide)
from digest_results import format_of, values_part
from vector_families import FAMILIES

CASES = []
case = registry(CASES)


def floating(cls):
    return letter_of(cls) in "fd"


# Vectors: the arrays and the value classes of every family.

def vector_array(family, cls, seed, nonzero=False):
    return assembled(cls, family.components,
                     [column(format_of(cls), seed + k, nonzero) for k in range(family.dimension)])


def vector_array_operations(family, cls):
    def inputs():
        return vector_array(family, cls, 50), vector_array(family, cls, 60, nonzero=True)

    def run(a, b):
        if not floating(cls):
            # Wrapping products, truncating quotients.
            return [a * b, a / b, a.dot(b)]
        results = [a + b, a / b, a.dot(b), a.length(), a.normalized()]
        if family.dimension < 4:
            results.append(a.cross(b))
        return results
    return inputs, run


VECTOR_ARRAYS = [(f, cls) for f in FAMILIES for cls in {**f.arrays, **f.integer_arrays}.values()]
for family, cls in VECTOR_ARRAYS:
    case(f"{cls.__name__}-operations", elementwise=True)(lambda f=family, c=cls: vector_array_operations(f, c))


@case("vector-array-reductions")
def _():
    # Sums add in index order on the calling thread: short arrays do.
    def inputs():
        return ([vectors(cls, f.components, [wide(70 + k, 2000, specials=()) if floating(cls)
                                               else numbers(format_of(cls), 70 + k, 2000) for k in range(f.dimension)])
                 for f, cls in VECTOR_ARRAYS],)

    def run(arrays):
        # There is no box class of unsigned char vectors.
        return [values_part([v]) for a in arrays for v in (a.reduce(), a.min(), a.max())] + \
               [values_part([a.bounds()]) for a in arrays if hasattr(a, "bounds") and letter_of(type(a)) != "c"]
    return inputs, run


def vector_values(family, cls):
    fmt = format_of(cls)
    s = 2.5 if floating(cls) else 3

    def make(seed, nonzero=False):
        # A float vector comes from a double one: the Vec2 constructor from
        # numbers refuses an infinity.
        build = (lambda *xs: cls(family.classes["d"](*xs))) if floating(cls) else cls
        return [build(*items) for items in zip(*[numbers(fmt, seed + k, VALUES, nonzero) for k in range(family.dimension)])]

    def inputs():
        return make(80), make(90, nonzero=True)

    def run(a, b):
        results = [values_part(each(f, a, b)) for f in (
            lambda x, y: x + y, lambda x, y: x - y, lambda x, y: x * y, lambda x, y: x / y, lambda x, y: -x,
            lambda x, y: x * s, lambda x, y: x / s)]
        # The tolerance tests read a tuple in every family.
        results += [values_part(each(lambda x, y: x.dot(y), a, b), fmt),
                    values_part(each(lambda x, y: x.length2(), a, b), fmt),
                    values_part(each(lambda x, y: x.equalWithAbsError(tuple(y), s), a, b), "?")]
        if family.dimension < 4:
            results.append(values_part(each(lambda x, y: x.cross(y), a, b), fmt))
        if floating(cls):
            results += [values_part(each(lambda x, y: x.length(), a, b), fmt)] + [
                values_part(each(f, a, b)) for f in (
                    lambda x, y: x.normalized(), lambda x, y: x.project(y), lambda x, y: x.reflect(y),
                    lambda x, y: x.orthogonal(y))]
        return results
    return inputs, run


for family in FAMILIES:
    for cls in family.classes.values():
        case(f"{cls.__name__}-values")(lambda f=family, c=cls: vector_values(f, c))


# Matrices: products, inverses and transforms (no libm), then the
# decompositions (square roots, atan2 and hypot).

MATRICES = {vexel.M33f: (3, vexel.V2f), vexel.M33d: (3, vexel.V2d), vexel.M44f: (4, vexel.V3f), vexel.M44d: (4, vexel.V3d)}


def matrices(cls, seed, specials=()):
    n = MATRICES[cls][0]
    items = uniform(seed, -2, 2, VALUES * n * n, specials)
    return [cls(*[tuple(items[k + r * n:k + r * n + n]) for r in range(n)]) for k in range(0, len(items), n * n)]


def vector_values_of(cls, seed, count=VALUES, low=-10, high=10):
    dimension = int(cls.__name__[1])
    items = uniform(seed, low, high, count * dimension)
    return [cls(*items[k:k + dimension]) for k in range(0, len(items), dimension)]


def unit_quats(cls, seed, count=VALUES):
    items = uniform(seed, -1, 1, 4 * count)
    return [cls(*items[k:k + 4]).normalized() for k in range(0, len(items), 4)]


def matrix_products(cls):
    vec = MATRICES[cls][1]

    def inputs():
        # NaNs only where no sign is changed: not in a determinant's operands.
        return (matrices(cls, 100, specials=[0.0, -0.0, 1.0, DEFAULT_NAN]), matrices(cls, 101),
                vector_values_of(vec, 102))

    def run(a, b, v):
        return [values_part(each(f, a, b, v)) for f in (
            lambda x, y, p: x * y, lambda x, y, p: x + y, lambda x, y, p: x - y, lambda x, y, p: x * 1.5,
            lambda x, y, p: x.transposed(), lambda x, y, p: y.inverse(), lambda x, y, p: y.gjInverse(),
            lambda x, y, p: y.multVecMatrix(p), lambda x, y, p: y.multDirMatrix(p), lambda x, y, p: p * y)] + \
            [values_part(each(lambda x, y, p: y.determinant(), a, b, v), format_of(cls))]
    return inputs, run


def rotations(cls, seed, count=VALUES):
    """Rotation matrices made without the C library: from unit quaternions,
    or in two dimensions from unit vectors (c, s)."""
    if MATRICES[cls][0] == 4:
        return [cls(*[tuple(row) for row in q.toMatrix44()]) for q in unit_quats(vexel.Quatd, seed, count)]
    return [cls((d.x, d.y, 0), (-d.y, d.x, 0), (0, 0, 1))
            for d in (v.normalized() for v in vector_values_of(vexel.V2d, seed, count, low=-1, high=1))]


def composed(cls, seed):
    """Matrices of a scaling, a shear, a rotation and a translation."""
    n = MATRICES[cls][0]
    scales, shears, moves = (vector_values_of(vexel.V3d, seed + k, low=low, high=high)
                             for k, (low, high) in enumerate([(0.25, 4), (-1, 1), (-10, 10)]))
    return [cls().setScale(tuple(s)[:n - 1]) * cls().setShear(tuple(h)[:n - 1]) * r *
            cls().setTranslation(tuple(t)[:n - 1])
            for s, h, r, t in zip(scales, shears, rotations(cls, seed + 3), moves)]


def matrix_decompositions(cls, rotations):
    """The scaling, shear and translation that extractSHRT and
    extractScalingAndShear find, and the matrices without the first two; or
    with rotations, the angles of extractSHRT and the Euler extractions."""
    n, vec = MATRICES[cls]
    fmt = format_of(cls)

    def shrt(m):
        s, h, r, t = vec(), vec(), vec(), vec()
        return m.extractSHRT(s, h, r, t), s, h, r, t

    def scaling_and_shear(m):
        s, h = vec(), vec()
        m.extractScalingAndShear(s, h)
        return s, h

    def euler(m, name):
        r = vec()
        getattr(m, name)(r)
        return r

    def inputs():
        return (composed(cls, 110),)

    def run(ms):
        extracted = [shrt(m) for m in ms]
        if rotations:
            names = ["extractEulerXYZ", "extractEulerZYX"] if n == 4 else ["extractEuler"]
            return [values_part([e[3] for e in extracted])] + \
                [values_part([euler(m, name) for m in ms]) for name in names]
        return [values_part([e[0] for e in extracted], "?"), values_part([(e[1], e[2], e[4]) for e in extracted], fmt),
                values_part([scaling_and_shear(m) for m in ms], fmt),
                values_part([m.sansScaling() for m in ms]), values_part([m.sansScalingAndShear() for m in ms])]
    return inputs, run


for cls in MATRICES:
    case(f"{cls.__name__}-products")(lambda c=cls: matrix_products(c))
    case(f"{cls.__name__}-scaling-shear-translation")(lambda c=cls: matrix_decompositions(c, False))
    case(f"{cls.__name__}-rotation-extraction")(lambda c=cls: matrix_decompositions(c, True))


def matrix_vector_transforms(m, array_cls):
    def inputs():
        return (assembled(array_cls, "xyz", [column(format_of(array_cls), 50 + k) for k in range(3)]),)

    def run(v):
        return [m.multVecMatrix(v), m.multDirMatrix(v)]
    return inputs, run


for m, array_cls in [(vexel.M44f((1, 2, 0, 0.25), (0, 1, 3, 0), (0.5, 0, 1, 0), (4, 5, 6, 1.5)), vexel.V3fArray),
                     (vexel.M44d((0.75, 2, 0, 0), (0, 1, 3, -0.125), (0.5, 0, 1, 0), (4, 5, 6, 1)), vexel.V3dArray)]:
    case(f"{type(m).__name__}-transforms-of-{array_cls.__name__}", elementwise=True)(
        lambda m=m, a=array_cls: matrix_vector_transforms(m, a))


# Quaternions and Euler angles.

# Quaternion class -> its vector, quaternion array, vector array, scalar
# array, Euler class, Euler array and 4x4 matrix array classes.
QUATS = {vexel.Quatf: (vexel.V3f, vexel.QuatfArray, vexel.V3fArray, vexel.FloatArray, vexel.Eulerf,
                       vexel.EulerfArray, vexel.M44fArray),
         vexel.Quatd: (vexel.V3d, vexel.QuatdArray, vexel.V3dArray, vexel.DoubleArray, vexel.Eulerd,
                       vexel.EulerdArray, vexel.M44dArray)}


def quat_algebra(cls):
    fmt = format_of(cls)

    def inputs():
        return unit_quats(cls, 130), unit_quats(cls, 131)

    def run(q, p):
        return [values_part(each(f, q, p)) for f in (
            lambda a, b: a * b, lambda a, b: a + b, lambda a, b: a / b, lambda a, b: ~a, lambda a, b: a.inverse(),
            lambda a, b: (a * 3).normalized(), lambda a, b: a.toMatrix33(), lambda a, b: a.toMatrix44())] + \
            [values_part(each(lambda a, b: a ^ b, q, p), fmt),
             values_part(each(lambda a, b: (a * 3).length(), q, p), fmt)]
    return inputs, run


def quat_rotations(cls, angles):
    """Rotations made from axes, angles and directions; or with angles, the
    angles of rotations and what is made from them (slerp, log, exp)."""
    vec = QUATS[cls][0]

    def set_axis_angle(axis, angle):
        q = cls()
        q.setAxisAngle(axis, angle)
        return q

    def set_rotation(a, b):
        q = cls()
        q.setRotation(a, b)
        return q

    def inputs():
        return unit_quats(cls, 140), unit_quats(cls, 141), uniform(142, -0.25, 1.25, VALUES), \
            vector_values_of(vec, 143, low=-1, high=1), vector_values_of(vec, 144, low=-1, high=1)

    def run(q, p, t, u, v):
        if angles:
            return [values_part(each(lambda a, b, s: a.slerp(b, s), q, p, t)),
                    values_part(each(lambda a: a.angle(), q), format_of(cls)),
                    values_part(each(lambda a: a.log(), q)), values_part(each(lambda a: a.log().exp(), q))]
        return [values_part(each(lambda a: a.axis(), q)),
                values_part(each(lambda a, s: set_axis_angle(a.normalized(), 4 * s), u, t)),
                values_part(each(set_rotation, u, v))]
    return inputs, run


def quat_arrays(cls, kind):
    """The products, the rotations made from axes, angles and directions,
    or the angles of a quaternion array."""
    vec, quat_array, vec_array, scalar_array = QUATS[cls][:4]
    fmt = format_of(cls)

    def inputs():
        return (assembled(quat_array, "rxyz", [column(fmt, 150 + k, unit=True) for k in range(4)]),
                assembled(quat_array, "rxyz", [column(fmt, 154 + k, unit=True) for k in range(4)]),
                assembled(vec_array, "xyz", [column(fmt, 150 + k, unit=True) for k in range(3)]),
                assembled(vec_array, "xyz", [column(fmt, 154 + k, unit=True) for k in range(3)]),
                filled(scalar_array, uniform(158, -7, 7)))

    def run(q, p, u, v, angle):
        if kind == "products":
            return [q * p]
        if kind == "angles":
            return [q.angle()]
        a, b = quat_array(len(u)), quat_array(len(u))
        a.setAxisAngle(u.normalized(), angle)
        b.setRotation(u, v)
        return [a, b]
    return inputs, run


def euler_conversions(cls, extraction):
    """The matrices, quaternions and vectors of Euler angles of every order;
    or with extraction, the angles found in rotation matrices and
    quaternions."""
    quat = {vexel.Eulerf: vexel.Quatf, vexel.Eulerd: vexel.Quatd}[cls]
    orders = list(cls.Order.values.values())

    def inputs():
        angles = [uniform(180 + k, -4, 4, VALUES, specials=[0.0, -0.0, 1.5707963267948966]) for k in range(3)]
        return [cls(x, y, z, orders[i % len(orders)]) for i, (x, y, z) in enumerate(zip(*angles))], \
            unit_quats(quat, 183)

    def extracted(e, source):
        made = cls(e.order())
        made.extract(source)
        return made

    def run(es, qs):
        if extraction:
            return [values_part([extracted(e, e.toMatrix44()) for e in es]),
                    values_part([extracted(e, q) for e, q in zip(es, qs)])]
        return [values_part([e.toMatrix33() for e in es]), values_part([e.toMatrix44() for e in es]),
                values_part([e.toQuat() for e in es]), values_part([e.toXYZVector() for e in es])]
    return inputs, run


# The Euler and matrix arrays repeat this many distinct elements, a prime
# count, so that the pool's parts start at different ones.
DISTINCT = 997


def repeated(array_cls, items):
    base = array_cls(len(items))
    for i, item in enumerate(items):
        base[i] = item
    return tiled(array_cls(N), base)


def euler_arrays(cls, extraction):
    """A quaternion array from an Euler array of every order; or with
    extraction, an Euler array from an array of rotation matrices."""
    _, quat_array, _, _, euler, euler_array, matrix_array = QUATS[cls]
    matrix = {vexel.M44fArray: vexel.M44f, vexel.M44dArray: vexel.M44d}[matrix_array]

    def inputs():
        if extraction:
            return (repeated(matrix_array, rotations(matrix, 193, DISTINCT)),)
        orders = list(euler.Order.values.values())
        angles = [uniform(190 + k, -4, 4, DISTINCT, specials=[0.0, -0.0, 1.5707963267948966]) for k in range(3)]
        return (repeated(euler_array, [euler(x, y, z, orders[i % len(orders)]) for i, (x, y, z) in enumerate(zip(*angles))]),)

    def run(source):
        return [euler_array(source) if extraction else quat_array(source)]
    return inputs, run


for cls in QUATS:
    quat_array, euler_array, matrix_array = QUATS[cls][1], QUATS[cls][5], QUATS[cls][6]
    case(f"{cls.__name__}-algebra")(lambda c=cls: quat_algebra(c))
    case(f"{cls.__name__}-rotations")(lambda c=cls: quat_rotations(c, False))
    case(f"{quat_array.__name__}-products", elementwise=True)(lambda c=cls: quat_arrays(c, "products"))
    case(f"{quat_array.__name__}-rotations", elementwise=True)(lambda c=cls: quat_arrays(c, "rotations"))
    case(f"{quat_array.__name__}-from-{euler_array.__name__}", elementwise=True)(lambda c=cls: euler_arrays(c, False))
    case(f"{cls.__name__}-angles")(lambda c=cls: quat_rotations(c, True))
    case(f"{quat_array.__name__}-angles", elementwise=True)(lambda c=cls: quat_arrays(c, "angles"))
    case(f"{euler_array.__name__}-from-{matrix_array.__name__}", elementwise=True)(lambda c=cls: euler_arrays(c, True))
for cls in (vexel.Eulerf, vexel.Eulerd):
    case(f"{cls.__name__}-conversions")(lambda c=cls: euler_conversions(c, False))
    case(f"{cls.__name__}-extraction")(lambda c=cls: euler_conversions(c, True))
