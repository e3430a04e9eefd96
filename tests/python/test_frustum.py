"""Frustumf and Frustumd: construction, state, the fields of view, the six
planes, projections between screen and local space, depth conversions, the
errors of degenerate frustums, comparison, text and copies."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly

Frustumf, Frustumd = vexel.Frustumf, vexel.Frustumd
FRUSTUM_CLASSES = [(Frustumf, vexel.Line3f, vexel.Plane3f, vexel.V3f),
                   (Frustumd, vexel.Line3d, vexel.Plane3d, vexel.V3d)]
FRUSTUM_IDS = ["Frustumf", "Frustumd"]
HAS_M44 = hasattr(vexel, "M44f")
HAS_V2 = hasattr(vexel, "V2f")
I32_MAX, I32_MIN = 2 ** 31 - 1, -2 ** 31

frustums = pytest.mark.parametrize("cls,line,plane,vec", FRUSTUM_CLASSES, ids=FRUSTUM_IDS)


def comps(v):
    return (v.x, v.y, v.z)


def state(f):
    return (f.nearPlane(), f.farPlane(), f.left(), f.right(), f.top(), f.bottom(), f.orthographic())


def approx(values, abs=1e-6):
    return pytest.approx(values, abs=abs)


# --- construction and state -----------------------------------------------------


@frustums
def test_default(cls, line, plane, vec):
    f = cls()
    assert state(f) == approx((0.1, 1000, -1, 1, 1, -1, False))
    assert f.near() == f.nearPlane() and f.far() == f.farPlane()
    assert repr(f) == cls.__name__ + "(0.1, 1000, -1, 1, 1, -1, 0)"
    assert str(f) == repr(f)


@frustums
def test_constructors_and_set(cls, line, plane, vec):
    f = cls(1, 10, -2, 3, 4, -5, True)
    assert state(f) == (1, 10, -2, 3, 4, -5, True)
    assert repr(f) == cls.__name__ + "(1, 10, -2, 3, 4, -5, 1)"
    assert state(cls(f)) == state(f)
    f.set(2, 20, -1, 1, 1, -1, False)
    assert state(f) == (2, 20, -1, 1, 1, -1, False)
    f.set(1, 100, math.pi / 2, 0, 2)
    assert state(f) == approx((1, 100, -1, 1, 0.5, -0.5, False))
    f.setOrthographic(True)
    assert f.orthographic() is True and state(f)[:6] == approx((1, 100, -1, 1, 0.5, -0.5))


@frustums
@pytest.mark.parametrize("args", [(1, 10, -1, 1, 1, -1), (1, 10, -1), (1, "x", 0, 0, 1)],
                         ids=["six-numbers", "three", "text"])
def test_argument_lists_no_form_takes(cls, line, plane, vec, args):
    with pytest.raises(TypeError):
        cls(*args)
    f = cls()
    with pytest.raises(TypeError):
        f.set(*args)
    assert f == cls()


@frustums
@pytest.mark.parametrize("fovx,fovy,aspect,window", [
    (math.pi / 2, 0, 2.0, (-1, 1, 0.5, -0.5)),
    (0, math.pi / 2, 2.0, (-2, 2, 1, -1)),
    (math.pi / 3, 0, 1.0, (-math.tan(math.pi / 6), math.tan(math.pi / 6), math.tan(math.pi / 6), -math.tan(math.pi / 6))),
], ids=["fovx", "fovy", "square"])
def test_field_of_view_constructor(cls, line, plane, vec, fovx, fovy, aspect, window):
    f = cls(1, 100, fovx, fovy, aspect)
    assert (f.left(), f.right(), f.top(), f.bottom()) == approx(window)
    assert f.aspect() == pytest.approx(aspect, rel=1e-6)
    if fovx:
        assert f.fovx() == pytest.approx(fovx, rel=1e-6)
        assert f.fovy() == pytest.approx(2 * math.atan(math.tan(fovx / 2) / aspect), rel=1e-6)
    else:
        assert f.fovy() == pytest.approx(fovy, rel=1e-6)
        assert f.fovx() == pytest.approx(2 * math.atan(math.tan(fovy / 2) * aspect), rel=1e-6)


@frustums
def test_both_fields_of_view(cls, line, plane, vec):
    text = "fovx and fovy cannot both be non-zero."
    with raises_exactly(vexel.ArgExc, text):
        cls(1, 100, 1, 1, 1)
    f = cls(1, 10, -2, 3, 4, -5, True)
    with raises_exactly(vexel.ArgExc, text):
        f.set(1, 100, 1, 1, 1)
    assert state(f) == (1, 10, -2, 3, 4, -5, True)


@frustums
def test_modify_near_and_far_keeps_the_field_of_view(cls, line, plane, vec):
    f = cls(1, 100, 0, math.pi / 2, 1.5)
    fovx, fovy = f.fovx(), f.fovy()
    f.modifyNearAndFar(2, 50)
    assert (f.nearPlane(), f.farPlane()) == (2, 50)
    assert (f.fovx(), f.fovy()) == approx((fovx, fovy))

    ortho = cls(1, 10, -2, 3, 4, -5, True)
    ortho.modifyNearAndFar(3, 30)
    assert state(ortho) == (3, 30, -2, 3, 4, -5, True)


# --- planes ------------------------------------------------------------------------


@frustums
@pytest.mark.parametrize("ortho", [False, True], ids=["perspective", "orthographic"])
def test_planes_in_order_with_outward_normals(cls, line, plane, vec, ortho):
    f = cls(1, 10, -2, 3, 4, -1, ortho)
    sides = f.planes()
    assert type(sides) is tuple and len(sides) == 6
    assert all(type(p) is plane for p in sides)
    top, right, bottom, left, near, far = sides
    # Each side faces its own direction.
    assert top.normal().y > 0 and right.normal().x > 0
    assert bottom.normal().y < 0 and left.normal().x < 0
    assert comps(near.normal()) == (0, 0, 1) and near.distance() == -1
    assert comps(far.normal()) == (0, 0, -1) and far.distance() == 10
    inside = (0.5, 1.5, -5) if ortho else (0.25, 0.75, -2.5)
    for p in sides:
        assert p.distanceTo(inside) < 0
    # The corners of the near window lie on their sides.
    for corner, owners in [((3, 4, -1), (top, right)), ((-2, -1, -1), (bottom, left))]:
        for p in owners + (near,):
            assert p.distanceTo(corner) == pytest.approx(0, abs=1e-5)


@frustums
@pytest.mark.parametrize("dest", ["plane", None], ids=["plane", "none"])
def test_planes_with_a_destination_are_refused(cls, line, plane, vec, dest):
    target = plane() if dest == "plane" else None
    with pytest.raises(TypeError):
        cls().planes(target)
    if target is not None:
        assert target == plane()


@pytest.mark.skipif(not HAS_M44, reason="the matrix classes are not registered")
@pytest.mark.parametrize("cls,matrix", [(Frustumf, "M44f"), (Frustumd, "M44d")], ids=FRUSTUM_IDS)
def test_planes_transformed_by_a_matrix(cls, matrix):
    m = getattr(vexel, matrix)()
    m[3][0], m[3][1], m[3][2] = 5, 0, 0
    f = cls(1, 10, -2, 3, 4, -1, False)
    moved = f.planes(m)
    for p, q in zip(f.planes(), moved):
        assert q.distanceTo((5.25, 0.75, -2.5)) == pytest.approx(p.distanceTo((0.25, 0.75, -2.5)), abs=1e-5)
    projection = f.projectionMatrix()
    assert type(projection) is getattr(vexel, matrix)


# --- projections -------------------------------------------------------------------


@frustums
@pytest.mark.parametrize("screen,window_point", [
    ((0, 0), (0.5, 1.5)), ((-1, -1), (-2, -1)), ((1, 1), (3, 4)), ((1, -1), (3, -1)),
])
def test_screen_to_ray(cls, line, plane, vec, screen, window_point):
    f = cls(2, 10, -2, 3, 4, -1, False)
    ray = f.projectScreenToRay(screen)
    assert type(ray) is line
    assert comps(ray.pos()) == (0, 0, 0)
    length = math.sqrt(window_point[0] ** 2 + window_point[1] ** 2 + 4)
    assert comps(ray.dir()) == approx((window_point[0] / length, window_point[1] / length, -2 / length))

    f.setOrthographic(True)
    ray = f.projectScreenToRay(screen)
    assert comps(ray.pos()) == approx(window_point + (0,))
    assert comps(ray.dir()) == (0, 0, -1)


@pytest.mark.skipif(not HAS_V2, reason="the Vec2 classes are not registered")
@frustums
@pytest.mark.parametrize("ortho", [False, True], ids=["perspective", "orthographic"])
def test_screen_ray_screen_round_trip(cls, line, plane, vec, ortho):
    f = cls(2, 10, -2, 3, 4, -1, ortho)
    for screen in [(0, 0), (0.5, -0.25), (-1, 1)]:
        point = f.projectScreenToRay(screen).pointAt(7)
        back = f.projectPointToScreen(point)
        assert (back.x, back.y) == approx(screen, abs=1e-5)
        assert f.projectPointToScreen(comps(point)) == back
        assert f.projectPointToScreen(list(comps(point))) == back


@pytest.mark.parametrize("call,text", [
    (lambda f: f.projectScreenToRay((0, 0, 0)), "projectScreenToRay expects tuple of length 2"),
    (lambda f: f.projectScreenToRay(()), "projectScreenToRay expects tuple of length 2"),
    (lambda f: f.projectPointToScreen((0, 0)), "projectPointToScreen expects tuple of length 3"),
    (lambda f: f.projectPointToScreen([0, 0]), "projectPointToScreen expects tuple of length 3"),
    (lambda f: f.projectPointToScreen("abc"), "projectPointToScreen expects tuple of length 3"),
    (lambda f: f.projectPointToScreen(None), "projectPointToScreen expects tuple of length 3"),
    (lambda f: f.worldRadius((0, 0), 1), "worldRadius expects tuple of length 3"),
    (lambda f: f.screenRadius((0, 0, 0, 0), 1), "screenRadius expects tuple of length 3"),
], ids=["ray-three", "ray-empty", "point-two", "point-list-two", "point-text", "point-none",
        "world-two", "screen-four"])
def test_tuple_texts(call, text):
    for cls in (Frustumf, Frustumd):
        with raises_exactly(vexel.LogicExc, text):
            call(cls())


@frustums
@pytest.mark.parametrize("call", [
    lambda f: f.projectScreenToRay([0, 0]),
    lambda f: f.worldRadius([0, 0, -1], 1),
    lambda f: f.screenRadius([0, 0, -1], 1),
    lambda f: f.projectScreenToRay((0, "x")),
], ids=["ray-list", "world-list", "screen-list", "ray-text-item"])
def test_forms_that_take_no_list(cls, line, plane, vec, call):
    with pytest.raises(TypeError):
        call(cls())


@frustums
def test_radii(cls, line, plane, vec):
    f = cls(2, 10, -1, 1, 1, -1, False)
    assert f.worldRadius(vec(0, 0, -6), 0.5) == pytest.approx(1.5)
    assert f.worldRadius((0, 0, -6), 0.5) == pytest.approx(1.5)
    assert f.screenRadius(vec(0, 0, -8), 2) == pytest.approx(0.5)
    assert f.screenRadius((0, 0, -8), 2) == pytest.approx(0.5)
    f.setOrthographic(True)
    assert f.worldRadius((0, 0, -6), 0.5) == 0.5
    assert f.screenRadius((0, 0, -8), 2) == 2


# --- depth -------------------------------------------------------------------------


@frustums
@pytest.mark.parametrize("ortho", [False, True], ids=["perspective", "orthographic"])
def test_depth_conversions(cls, line, plane, vec, ortho):
    f = cls(1, 100, -1, 1, 1, -1, ortho)
    assert f.normalizedZToDepth(-1) == pytest.approx(-1)
    assert f.normalizedZToDepth(1) == pytest.approx(-100)
    assert f.ZToDepth(0, 0, 1000) == pytest.approx(-1)
    assert f.ZToDepth(1000, 0, 1000) == pytest.approx(-100)
    assert f.DepthToZ(-1, 0, 1000) == 0
    assert f.DepthToZ(-100, 0, 1000) == 1000
    assert f.DepthToZ(-100, -500, 500) == 500
    zmax = 1 << 20
    for depth in (-1.5, -7, -42, -99):
        z = f.DepthToZ(depth, 0, zmax)
        assert type(z) is int
        assert f.ZToDepth(z, 0, zmax) == pytest.approx(depth, rel=1e-3)


@frustums
def test_depth_integers_are_32_bits(cls, line, plane, vec):
    f = cls()
    with pytest.raises(OverflowError):
        f.ZToDepth(0, 0, 2 ** 31)
    with pytest.raises(OverflowError):
        f.DepthToZ(-1, -2 ** 31 - 1, 0)
    assert f.ZToDepth(I32_MAX, I32_MIN, I32_MAX) == pytest.approx(-1000, rel=1e-5)


@frustums
@pytest.mark.parametrize("depth,zmin,zmax,expected", [
    (1e30, 0, 1000, I32_MIN),
    (-1e30, 0, 1000, I32_MAX),
    (float("-inf"), 5, 5, 0),
], ids=["behind-the-eye", "far-beyond", "nan"])
def test_depth_to_z_saturates(cls, line, plane, vec, depth, zmin, zmax, expected):
    f = cls(1, 100, -1, 1, 1, -1, True)
    if expected == 0:
        f.setOrthographic(False)
    assert f.DepthToZ(depth, zmin, zmax) == expected


# --- degenerate frustums ----------------------------------------------------------

DEGENERATE = [
    ("aspect", (1, 10, -1, 1, 2, 2, False), lambda f: f.aspect(),
     "Bad viewing frustum: aspect ratio cannot be computed."),
    ("projection-window", (1, 10, 1, 1, 1, -1, False), lambda f: f.projectionMatrix(),
     "Bad viewing frustum: projection matrix cannot be computed."),
    ("projection-planes", (5, 5, -1, 1, 1, -1, False), lambda f: f.projectionMatrix(),
     "Bad viewing frustum: projection matrix cannot be computed."),
    ("projection-ortho", (1, 10, -1, 1, 3, 3, True), lambda f: f.projectionMatrix(),
     "Bad viewing frustum: projection matrix cannot be computed."),
    ("z-range", (1, 10, -1, 1, 1, -1, False), lambda f: f.ZToDepth(3, 7, 7),
     "Bad call to Frustum::ZToDepth: zmax == zmin"),
    ("normalized-z", (0, 0, -1, 1, 1, -1, False), lambda f: f.normalizedZToDepth(0.5),
     "Frustum::normalizedZToDepth cannot be computed.  The near and far clipping planes of the viewing "
     "frustum may be too close to each other"),
    ("z-range-normalized", (0, 0, -1, 1, 1, -1, False), lambda f: f.ZToDepth(3, 0, 7),
     "Frustum::normalizedZToDepth cannot be computed.  The near and far clipping planes of the viewing "
     "frustum may be too close to each other"),
    ("depth-planes", (5, 5, -1, 1, 1, -1, False), lambda f: f.DepthToZ(-5, 0, 100),
     "Bad viewing frustum: near and far clipping planes are too close to each other"),
    ("depth-planes-ortho", (5, 5, -1, 1, 1, -1, True), lambda f: f.DepthToZ(-5, 0, 100),
     "Bad viewing frustum: near and far clipping planes are too close to each other"),
    ("depth-zero", (1, 10, -1, 1, 1, -1, False), lambda f: f.DepthToZ(0, 0, 100),
     "Bad call to DepthToZ function: value of `depth' is too small"),
    ("point-window", (1, 10, 2, 2, 1, -1, False), lambda f: f.projectPointToScreen((0, 0, -3)),
     "Bad viewing frustum: local-to-screen transformation cannot be computed"),
    ("point-at-eye", (1, 10, -1, 1, 1, -1, False), lambda f: f.projectPointToScreen((1, 1, 0)),
     "Bad viewing frustum: local-to-screen transformation cannot be computed"),
    ("point-ortho", (1, 10, -1, 1, 4, 4, True), lambda f: f.projectPointToScreen([0, 0, -3]),
     "Bad viewing frustum: local-to-screen transformation cannot be computed"),
    ("world-radius", (0, 10, -1, 1, 1, -1, False), lambda f: f.worldRadius((0, 0, -3), 1),
     "Bad viewing frustum: the near clipping plane is too close to zero"),
    ("screen-radius", (1, 10, -1, 1, 1, -1, False), lambda f: f.screenRadius((0, 0, 0), 1),
     "Bad call to Frustum::screenRadius: the magnitude of `p' is too small"),
]


@frustums
@pytest.mark.parametrize("name,args,call,text", DEGENERATE, ids=[c[0] for c in DEGENERATE])
def test_degenerate_frustum_errors(cls, line, plane, vec, name, args, call, text):
    f = cls(*args)
    with raises_exactly(vexel.DivzeroExc, text):
        call(f)
    assert state(f) == state(cls(*args))


@frustums
def test_both_fields_of_view_zero_is_degenerate(cls, line, plane, vec):
    f = cls(1, 10, 0, 0, 1)
    assert (f.left(), f.right(), f.top(), f.bottom()) == (0, 0, 0, 0)
    with raises_exactly(vexel.DivzeroExc, "Bad viewing frustum: aspect ratio cannot be computed."):
        f.aspect()


@frustums
def test_nearly_degenerate_divisions_are_computable(cls, line, plane, vec):
    # A divisor below 1 is fine while the quotient stays finite.
    f = cls(1, 10, -1e-3, 1e-3, 1e-3, -1e-3, False)
    assert f.aspect() == pytest.approx(1)


# --- window, comparison, copies ---------------------------------------------------


@frustums
@pytest.mark.parametrize("ortho", [False, True], ids=["perspective", "orthographic"])
def test_window(cls, line, plane, vec, ortho):
    f = cls(0.3, 7, -0.7, 1.3, 0.9, -0.1, ortho)
    same = f.window(-1, 1, -1, 1)
    assert type(same) is cls and same == f
    half = f.window(0, 1, -1, 0)
    assert state(half) == approx((0.3, 7, 0.3, 1.3, 0.4, -0.1, ortho))
    assert state(f) == approx((0.3, 7, -0.7, 1.3, 0.9, -0.1, ortho))


@frustums
def test_equality(cls, line, plane, vec):
    assert cls() == cls() and not cls() != cls()
    assert cls() != cls(0.1, 1000, -1, 1, 1, -1, True)
    nan = cls(float("nan"), 1, -1, 1, 1, -1, False)
    assert not nan == nan and nan != nan
    assert (cls() == 1) is False


@frustums
@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy], ids=["copy", "deepcopy"])
def test_copies_are_independent(cls, line, plane, vec, copier):
    a = cls(1, 10, -2, 3, 4, -5, False)
    b = copier(a)
    assert type(b) is cls and b == a
    b.setOrthographic(True)
    assert a.orthographic() is False


@pytest.mark.parametrize("cls", [Frustumf, Frustumd], ids=FRUSTUM_IDS)
def test_docstrings(cls):
    assert cls.__doc__ == cls.__name__
    assert ("F.set(nearPlane, farPlane, left, right, top, bottom, [ortho])\nF.set(nearPlane, farPlane, fovx, "
            "fovy, aspect)                -- sets the entire state of frustum F as specified.  Only one of fovx "
            "or fovy may be non-zero.") in cls.set.__doc__
    assert "F.planes([M]) -- returns a sequence of 6 Plane3s" in cls.planes.__doc__
    assert "a result of  transformation" in cls.DepthToZ.__doc__


@pytest.mark.skipif(not HAS_M44, reason="the matrix classes are not registered")
@pytest.mark.parametrize("cls,vec", [(Frustumf, vexel.V3f), (Frustumd, vexel.V3d)], ids=FRUSTUM_IDS)
@pytest.mark.parametrize("ortho,points", [
    (False, [((3, 4, -1), (1, 1, -1)), ((-2, -1, -1), (-1, -1, -1)), ((30, 40, -10), (1, 1, 1))]),
    (True, [((3, 4, -1), (1, 1, -1)), ((-2, -1, -10), (-1, -1, 1)), ((0.5, 1.5, -5.5), (0, 0, 0))]),
], ids=["perspective", "orthographic"])
def test_projection_matrix_maps_the_frustum_onto_the_unit_cube(cls, vec, ortho, points):
    m = cls(1, 10, -2, 3, 4, -1, ortho).projectionMatrix()
    for local, projected in points:
        assert comps(vec(*local) * m) == approx(projected, abs=1e-5)
