"""A short tour of vexel: arrays, views, masks and the errors they raise."""

import vexel


def show(label, array):
    print(f"{label:<34} {type(array).__name__}{[array[i] for i in range(len(array))]}")


a = vexel.IntArray(7, 5)
a[1:4] = 0
show("IntArray(7, 5) with a[1:4] = 0", a)

b = vexel.IntArray(a)
b[0] = 42
show("b = IntArray(a); b[0] = 42: a", a)

mask = vexel.IntArray(5)
mask[::2] = 1
selected = a[mask]
show("a[mask] selects elements 0, 2, 4", selected)
selected[1] = -1
show("selected[1] = -1 writes a[2]: a", a)

r = a[::-1]
r[0] = 99
show("r = a[::-1]; r[0] = 99: r", r)
show("a is unchanged: r is a new array", a)
show("a.ifelse(mask, 100)", a.ifelse(mask, 100))

names = vexel.StringArray("spam", 3)
names[1] = "eggs"
print(f"{'StringArray':<34} {[names[i] for i in range(len(names))]}")
label = 'names == "spam"'
print(f"{label:<34} {list(names == 'spam')}")

for attempt, call in [("a[10]", lambda: a[10]),
                      ("a[IntArray(4)]", lambda: a[vexel.IntArray(4)]),
                      ("a[1.5]", lambda: a[1.5])]:
    try:
        call()
    except Exception as e:
        print(f"{attempt:<34} {type(e).__name__}: {e}")

v = vexel.V3f(1, 2, 3)
w = vexel.V3f(0, 1, 0)
print(f"{'V3f(1, 2, 3).cross(V3f(0, 1, 0))':<34} {v.cross(w)}")
print(f"{'v.dot(w), v.length()':<34} {v.dot(w)}, {v.length():.6f}")
print(f"{'v.normalized()':<34} {v.normalized()}")
print(f"{'V3i(7, -7, 3) / 2':<34} {vexel.V3i(7, -7, 3) / 2}")

points = vexel.V3fArray(3)
points[0] = v
points[1] = (4, 5, 6)
points[2] = w
show("points.x", points.x)
show("points.length()", points.length())
show("points.dot(v)", points.dot(v))
print(f"{'points.cross(w)':<34} {[str(p) for p in points.cross(w)]}")
print(f"{'points.min(), points.max()':<34} {points.min()}, {points.max()}")

for attempt, call in [("V3i(1, 2, 3) / 0", lambda: vexel.V3i(1, 2, 3) / 0),
                      ("V3f(0, 0, 0).normalizeExc()", lambda: vexel.V3f(0, 0, 0).normalizeExc())]:
    try:
        call()
    except vexel.MathExc as e:
        print(f"{attempt:<34} {type(e).__name__}: {e}")

m = vexel.M44f().rotationMatrixWithUpDir((0, 0, 1), (1, 0, 0), (0, 1, 0))
m.scale(2).translate((0, 0, 5))
print(f"{'m: move z 5, scale 2, turn z to x':<34} {m}")
print(f"{'m.multVecMatrix(points)':<34} {[str(p) for p in m.multVecMatrix(points)]}")
print(f"{'points * m.inverse() * m':<34} {[str(p) for p in points * m.inverse() * m]}")
ray = vexel.Line3f((0.25, 0.25, 5), (0.25, 0.25, 4))
print(f"{'ray':<34} {ray}")
# intersectWithTriangle gives the point, its barycentric coordinates and
# whether the ray meets the triangle from the front: against the normal
# (v2 - v1) x (v1 - v0), which is -z for this triangle.
v0, v1, v2 = (0, 0, 0), (1, 0, 0), (0, 1, 0)
point, barycentric, front = ray.intersectWithTriangle(v0, v1, v2)
print(f"{'triangle v0, v1, v2':<34} {(v0, v1, v2)}")
print(f"{'where the ray meets it':<34} {point}")
print(f"{'barycentric: weights of v0, v1, v2':<34} {barycentric}")
print(f"{'front: ray against (v2-v1)x(v1-v0)':<34} {front}")
print(f"{'front, with v1 and v2 swapped':<34} {ray.intersectWithTriangle(v0, v2, v1)[2]}")
floor = vexel.Plane3f((0, 0, 1), 2)
print(f"{'floor.intersect(ray)':<34} {floor.intersect(ray)}")
camera = vexel.Frustumf()
print(f"{'Frustumf().planes()[0]':<34} {camera.planes()[0]}")
print(f"{'camera.projectScreenToRay((1, 1))':<34} {camera.projectScreenToRay((1, 1))}")
try:
    vexel.Frustumf(1, 10, -1, 1, 1, 1, False).aspect()
except vexel.DivzeroExc as e:
    print(f"{'flat frustum .aspect()':<34} {type(e).__name__}: {e}")
# Module functions take numbers or arrays in any mix; random generators.
samples = vexel.FloatArray(4)
for i, x in enumerate([-1.5, 0.25, 0.75, 2.0]):
    samples[i] = x
# abs of a number takes and returns a float (an int is taken as one), floor
# takes a float and returns an int, divs divides ints toward zero.
print(f"{'abs(-3): a float in and out':<34} {vexel.abs(-3)}")
print(f"{'floor(2.7): a float in, an int out':<34} {vexel.floor(2.7)}")
print(f"{'divs(-7, 2): ints, toward zero':<34} {vexel.divs(-7, 2)}")
show("clamp(samples, 0, 1)", vexel.clamp(samples, 0, 1))
show("lerp(0, 10, samples)", vexel.lerp(0, 10, samples))
show("floor(samples)", vexel.floor(samples))
rand = vexel.Rand32(42)
print(f"{'Rand32(42).nextf(), nexti()':<34} {rand.nextf():.6f}, {rand.nexti()}")
print(f"{'hollowSphereRand(rand, 2)':<34} {[str(p) for p in vexel.hollowSphereRand(rand, 2)]}")
# Colors: a row of byte colors to HSV through a float grid, its value
# channel set to 0.5, and back. A color holding HSV keeps h, s and v in its
# r, g and b channels, so the grid's b view is the value channel.
swatch = vexel.C3cArray(3)
for i, c in enumerate([(255, 128, 0), (0, 0, 255), (40, 200, 90)]):
    swatch[i] = vexel.Color3c(*c)
print(f"{'swatch.r':<34} {list(swatch.r[i] for i in range(3))}")
image = vexel.Color4fArray2D(3, 1)
for i in range(3):
    image[i, 0] = tuple(v / 255 for v in (swatch[i].r, swatch[i].g, swatch[i].b)) + (1.0,)
hsv = vexel.Color4fArray2D(3, 1)
for i in range(3):
    hsv[i, 0] = image.item(i, 0).rgb2hsv()
print(f"{'rgb2hsv() of the row: h, s, v, a':<34} {[str(hsv.item(i, 0)) for i in range(3)]}")
hsv.b[:, :] = 0.5
print(f"{'hsv.b[:, :] = 0.5, then hsv2rgb()':<34} {[str(hsv.item(i, 0).hsv2rgb()) for i in range(3)]}")
print(f"{'Color3c(255, 128, 0).rgb2hsv()':<34} {vexel.Color3c(255, 128, 0).rgb2hsv()}")

turns = vexel.QuatfArray(vexel.EulerfArray(vexel.Eulerf(0, 0, 1.5707964), 3))
points = vexel.V3fArray(vexel.V3f(1, 0, 0), 3)
points[2] = vexel.V3f(0, 2, 0)
show("points * quarter turns about z", points * turns)
show("their rotation angles", turns.angle())

p = vexel.V2f(3, 4)
print(f"{'V2f(3, 4).length()':<34} {p.length()}")
print(f"{'V2f(3, 4).cross(V2f(1, 0))':<34} {p.cross(vexel.V2f(1, 0))}")
print(f"{'V2s(32767, 0) + 1':<34} {vexel.V2s(32767, 0) + 1}")
# A 2-D point times a 3x3 matrix is (x, y, 1) times it, divided by the w it
# gives: here (5, 7, 2) / 2, kept in the point's own int type.
print(f"{'V2i(5, 7) * M33f diag(1, 1, 2)':<34} {vexel.V2i(5, 7) * vexel.M33f(1, 0, 0, 0, 1, 0, 0, 0, 2)}"
      ": (5, 7, 1) times it is (5, 7, 2), divided by w = 2")
flat = vexel.V2fArray(2)
flat[0] = (3, 4)
flat[1] = [0, 2]
show("V2fArray.length()", flat.length())
print(f"{'V2fArray.normalized()':<34} {[str(q) for q in flat.normalized()]}")
# Four-component vectors: a row vector times a 4x4 matrix (no division by
# w), and an array whose views and lengths run element by element.
print(f"{'V4f(1, 2, 3, 4) * M44f()':<34} {vexel.V4f(1, 2, 3, 4) * vexel.M44f()}")
quads = vexel.V4fArray(2)
quads[0], quads[1] = (1, 2, 2, 4), (0, 0, 3, 4)
show("V4fArray.w", quads.w)
show("V4fArray.length()", quads.length())
quads.w[1] = 0
print(f"{'quads.w[1] = 0, a view: quads[1]':<34} {quads[1]}")

# Boxes: the bounds of a point array, the points inside a box, a box moved
# by a matrix.
cloud = vexel.V3fArray(3)
for i, q in enumerate([(0, 1, 2), (4, -1, 0), (2, 2, 5)]):
    cloud[i] = q
around = vexel.Box3f()
around.extendBy(cloud)
print(f"{'Box3f().extendBy(cloud)':<34} {around}")
show("Box3f(0..2).intersects(cloud)", vexel.Box3f((0, 0, 0), (2, 2, 2)).intersects(cloud))
print(f"{'around * M44f (scale 2)':<34} {around * vexel.M44f(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1)}")
