"""Digest cases of the geometry classes, one value at a time: colors
(rgb2hsv, hsv2rgb), boxes of every vector class, lines and planes, and
frustums; and a box over a point array.

rotatePoint (sin, cos) and the frustums made from fields of view (tan,
atan2) call the C library's libm: they have cases of their own, so that a
difference between two C libraries stays in them."""

import vexel
from digest_case import each, letter_of, registry
from digest_inputs import VALUES, assembled, column, integers, uniform
from digest_results import values_part
from digest_vector_cases import vector_values_of

CASES = []
case = registry(CASES)


COLORS = {vexel.Color3f: 3, vexel.Color4f: 4, vexel.Color3c: 3, vexel.Color4c: 4}


@case("colors-hsv")
def _():
    def make(cls):
        n = COLORS[cls]
        if letter_of(cls) == "c":
            items = integers(200, 8, False, VALUES * n)
        else:
            items = uniform(201, -0.25, 1.25, VALUES * n, specials=[0.0, -0.0, 1.0, 0.5, 1e-40])
            # Every seventh color with red and green equal.
            for k in range(0, len(items) - n, 7 * n):
                items[k + 1] = items[k]
        return [cls(*items[k:k + n]) for k in range(0, len(items), n)]

    def inputs():
        return ([make(cls) for cls in COLORS],)

    def run(colors):
        return [values_part([f(c) for c in cs]) for cs in colors for f in (lambda c: c.rgb2hsv(), lambda c: c.hsv2rgb())]
    return inputs, run


BOXES = {vexel.Box2s: vexel.V2s, vexel.Box2i: vexel.V2i, vexel.Box2f: vexel.V2f, vexel.Box2d: vexel.V2d,
         vexel.Box3s: vexel.V3s, vexel.Box3i: vexel.V3i, vexel.Box3f: vexel.V3f, vexel.Box3d: vexel.V3d}


@case("boxes")
def _():
    def points(vec, seed):
        return vector_values_of(vec, seed, low=-100, high=100) if letter_of(vec) in "fd" else \
            [vec(*[x % 201 - 100 for x in xs]) for xs in zip(*[integers(seed + k, 16, True, VALUES)
                                                              for k in range(int(vec.__name__[1]))])]

    def inputs():
        return ([(cls, points(vec, 210), points(vec, 220), points(vec, 230)) for cls, vec in BOXES.items()],)

    def extended(box, item):
        box = type(box)(box.min(), box.max())
        box.extendBy(item)
        return box

    def run(rows):
        parts = []
        for cls, a, b, p in rows:
            boxes = [extended(cls(x), y) for x, y in zip(a, b)]
            others = [extended(cls(x), y) for x, y in zip(b, p)]
            parts += [values_part([extended(x, y) for x, y in zip(boxes, p)]),
                      values_part([extended(x, y) for x, y in zip(boxes, others)]),
                      values_part([x.intersects(y) for x, y in zip(boxes, p)], "?"),
                      values_part([x.intersects(y) for x, y in zip(boxes, others)], "?"),
                      values_part([x.center() for x in boxes]), values_part([x.size() for x in boxes]),
                      values_part([x.majorAxis() for x in boxes], "i"),
                      values_part([x.hasVolume() for x in others] + [x.isEmpty() for x in boxes], "?")]
        m = vexel.M44f((1, 2, 0, 0), (0, 1, 3, 0), (0.5, 0, 1, 0), (4, 5, 6, 1))
        _, a, b, _ = next(row for row in rows if row[0] is vexel.Box3f)
        return parts + [values_part([extended(vexel.Box3f(x), y) * m for x, y in zip(a, b)])]
    return inputs, run


@case("Box3f-over-point-arrays")
def _():
    def inputs():
        return (assembled(vexel.V3fArray, "xyz", [column("f", 150 + k, unit=True) * 2 for k in range(3)]),)

    def run(points):
        box = vexel.Box3f((-1, -1.5, -0.5), (1, 0.5, 1.5))
        inside = box.intersects(points)
        grown = vexel.Box3f(box)
        grown.extendBy(points)
        return [inside, values_part([grown])]
    return inputs, run


LINES = {vexel.Line3f: vexel.V3f, vexel.Line3d: vexel.V3d}


def present(results, letter):
    """Which of the results are not None, and those that are not."""
    return [values_part([r is not None for r in results], "?"),
            values_part([r for r in results if r is not None], letter)]


def line_geometry(cls):
    vec = LINES[cls]

    def inputs():
        return tuple(vector_values_of(vec, 250 + k) for k in range(6)) + (uniform(256, -3, 3, VALUES),)

    def run(p0, p1, q0, q1, r, s, t):
        lines = [cls(a, b) for a, b in zip(p0, p1)]
        others = [cls(a, b) for a, b in zip(q0, q1)]
        hits = [line.intersectWithTriangle(a, b, c) for line, a, b, c in zip(lines, q0, q1, r)]
        planes = [{vexel.V3f: vexel.Plane3f, vexel.V3d: vexel.Plane3d}[vec](a, b, c) for a, b, c in zip(q0, r, s)]
        letter = letter_of(vec)
        return [values_part(lines), values_part(each(lambda line, x: line.pointAt(x), lines, t)),
                values_part(each(lambda line, x: line.distanceTo(x), lines, r), letter),
                values_part(each(lambda line, x: line.closestPointTo(x), lines, r)),
                values_part(each(lambda line, other: line.closestPoints(other), lines, others), letter),
                *present(hits, letter),
                values_part(each(lambda line, x: line.closestTriangleVertex(x, line.pos(), x * 2), lines, r)),
                values_part(planes), values_part(each(lambda pl, x: pl.distanceTo(x), planes, r), letter),
                values_part(each(lambda pl, x: pl.reflectPoint(x), planes, r)),
                values_part(each(lambda pl, x: pl.reflectVector(x), planes, r)),
                values_part(each(lambda pl, line: pl.intersectT(line), planes, lines), letter),
                *present(each(lambda pl, line: pl.intersect(line), planes, lines), letter)]
    return inputs, run


def line_rotations(cls):
    vec = LINES[cls]

    def inputs():
        return vector_values_of(vec, 260), vector_values_of(vec, 261), vector_values_of(vec, 262), \
            uniform(263, -7, 7, VALUES)

    def run(a, b, p, angle):
        return [values_part(each(lambda x, y, q, w: cls(x, y).rotatePoint(q, w), a, b, p, angle))]
    return inputs, run


FRUSTUMS = {vexel.Frustumf: vexel.V3f, vexel.Frustumd: vexel.V3d}


def frustum_projections(cls, fields_of_view):
    vec = FRUSTUMS[cls]
    letter = letter_of(cls)

    def inputs():
        bounds = [uniform(270 + k, low, high, VALUES) for k, (low, high) in
                  enumerate([(0.01, 1), (10, 1000), (-2, -0.1), (0.1, 2), (0.1, 2), (-2, -0.1)])]
        if fields_of_view:
            near, far, fovx, aspect = bounds[0], bounds[1], uniform(276, 0.1, 3, VALUES), uniform(277, 0.5, 2, VALUES)
            frustums = [cls(n, f, x, 0, a) for n, f, x, a in zip(near, far, fovx, aspect)]
        else:
            frustums = [cls(*b, i % 2 == 1) for i, b in enumerate(zip(*bounds))]
        return frustums, vector_values_of(vec, 278, low=-5, high=5), uniform(279, -1, 1, VALUES)

    def run(frustums, points, z):
        if fields_of_view:
            return [values_part([(f.left(), f.right(), f.top(), f.bottom(), f.fovx(), f.fovy()) for f in frustums],
                                letter)]
        points = [vec(p.x, p.y, -abs(p.z) - 0.5) for p in points]
        return [values_part([f.aspect() for f in frustums], letter),
                values_part([f.projectionMatrix() for f in frustums]),
                values_part(each(lambda f, p: f.projectPointToScreen(p), frustums, points)),
                values_part(each(lambda f, x: f.projectScreenToRay((x, x * 0.5)), frustums, z)),
                values_part(each(lambda f, x: (f.ZToDepth(int(x * 1000), -1000, 1000), f.normalizedZToDepth(x)),
                                 frustums, z), letter),
                values_part(each(lambda f, x: f.DepthToZ(5 + x, -1000, 1000), frustums, z), "i"),
                values_part(each(lambda f, p: (f.screenRadius(p, 0.5), f.worldRadius(p, 0.5)), frustums, points),
                            letter),
                values_part([f.planes() for f in frustums], letter)]
    return inputs, run


for cls in LINES:
    case(f"{cls.__name__}-and-plane-geometry")(lambda c=cls: line_geometry(c))
    case(f"{cls.__name__}-rotatePoint")(lambda c=cls: line_rotations(c))
for cls in FRUSTUMS:
    case(f"{cls.__name__}-projections")(lambda c=cls: frustum_projections(c, False))
    case(f"{cls.__name__}-fields-of-view")(lambda c=cls: frustum_projections(c, True))
