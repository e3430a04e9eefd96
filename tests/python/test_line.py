"""Line3f and Line3d: construction and its routing, the tuple forms and their
error, accessors and setters, distances, closest points, triangle vertices
and intersections, rotation about the line, the matrix product, comparison,
text and copies."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly

V3f, V3d = vexel.V3f, vexel.V3d
Line3f, Line3d = vexel.Line3f, vexel.Line3d
LINE_CLASSES = [(Line3f, V3f), (Line3d, V3d)]
LINE_IDS = ["Line3f", "Line3d"]
TUPLE_TEXT = "Line3 expects tuple of length 3"
HAS_M44 = hasattr(vexel, "M44f")


def comps(v):
    return (v.x, v.y, v.z)


def approx(values, abs=1e-6):
    return pytest.approx(values, abs=abs)


lines = pytest.mark.parametrize("cls,vec", LINE_CLASSES, ids=LINE_IDS)

# --- construction -----------------------------------------------------------------


@lines
@pytest.mark.parametrize("make,pos,dir", [
    (lambda cls, vec: cls(), (0, 0, 0), (1, 0, 0)),
    (lambda cls, vec: cls((0, 0, 0), (0, 0, 5)), (0, 0, 0), (0, 0, 1)),
    (lambda cls, vec: cls((1, 2, 3), (1, 2, 3)), (1, 2, 3), (0, 0, 0)),
    (lambda cls, vec: cls(V3f(1, 0, 0), V3f(1, 4, 0)), (1, 0, 0), (0, 1, 0)),
    (lambda cls, vec: cls(V3d(1, 0, 0), V3d(1, 0, -3)), (1, 0, 0), (0, 0, -1)),
    (lambda cls, vec: cls(Line3f(V3f(1, 2, 3), V3f(1, 2, 4))), (1, 2, 3), (0, 0, 1)),
    (lambda cls, vec: cls(Line3d(V3d(1, 2, 3), V3d(4, 2, 3))), (1, 2, 3), (1, 0, 0)),
], ids=["default", "tuples", "equal-points", "V3f-points", "V3d-points", "from-Line3f", "from-Line3d"])
def test_construction_routes_to_its_form(cls, vec, make, pos, dir):
    line = make(cls, vec)
    assert type(line) is cls
    assert comps(line.pos()) == pos
    assert comps(line.dir()) == dir
    assert type(line.pos()) is vec


@lines
@pytest.mark.parametrize("args", [
    ([0, 0, 0], [1, 1, 1]),
    ((0, 0, 0), V3f(1, 1, 1)),
    (V3f(0, 0, 0), V3d(1, 1, 1)),
    (V3f(0, 0, 0),),
    ((0, 0, 0),),
    (None,),
], ids=["lists", "tuple-and-vector", "mixed-precision", "one-vector", "one-tuple", "none"])
def test_construction_refuses_other_arguments(cls, vec, args):
    with pytest.raises(TypeError):
        cls(*args)


def test_conversion_between_precisions_copies_without_normalizing():
    d = Line3d(V3d(0, 0, 0), V3d(1, 1, 0))
    f = Line3f(d)
    assert comps(f.dir()) == (pytest.approx(math.sqrt(0.5)),) * 2 + (0,)
    assert comps(Line3d(f).dir()) == comps(f.dir())

    # A direction that is not unit length survives the conversion as it is.
    d.setPos(V3d(0.1, 0, 0))
    assert Line3f(d).pos().x == V3f(0.1, 0, 0).x


# --- tuple forms ------------------------------------------------------------------

TUPLE_CALLS = [
    ("init", lambda cls, l, bad: cls(bad, (1, 1, 1))),
    ("init-second", lambda cls, l, bad: cls((1, 1, 1), bad)),
    ("setPos", lambda cls, l, bad: l.setPos(bad)),
    ("setDir", lambda cls, l, bad: l.setDir(bad)),
    ("set", lambda cls, l, bad: l.set((0, 0, 0), bad)),
    ("distanceTo", lambda cls, l, bad: l.distanceTo(bad)),
    ("closestPointTo", lambda cls, l, bad: l.closestPointTo(bad)),
    ("closestTriangleVertex", lambda cls, l, bad: l.closestTriangleVertex((0, 0, 0), bad, (0, 1, 0))),
    ("intersectWithTriangle", lambda cls, l, bad: l.intersectWithTriangle((0, 0, 0), (1, 0, 0), bad)),
    ("rotatePoint", lambda cls, l, bad: l.rotatePoint(bad, 1.0)),
]


@lines
@pytest.mark.parametrize("name,call", TUPLE_CALLS, ids=[c[0] for c in TUPLE_CALLS])
@pytest.mark.parametrize("bad", [(0, 0), (0, 0, 0, 0), ()], ids=["two", "four", "empty"])
def test_tuple_of_wrong_length_raises_and_changes_nothing(cls, vec, name, call, bad):
    line = cls((1, 2, 3), (1, 2, 4))
    with raises_exactly(vexel.LogicExc, TUPLE_TEXT):
        call(cls, line, bad)
    assert line == cls((1, 2, 3), (1, 2, 4))


@lines
@pytest.mark.parametrize("name,call", TUPLE_CALLS, ids=[c[0] for c in TUPLE_CALLS])
def test_tuple_item_that_is_not_a_number_raises_type_error(cls, vec, name, call):
    line = cls((1, 2, 3), (1, 2, 4))
    with pytest.raises(TypeError):
        call(cls, line, (0, "x", 0))
    assert line == cls((1, 2, 3), (1, 2, 4))


@lines
def test_lengths_are_tested_before_any_item_is_read(cls, vec):
    # The second tuple is too short: the first one's bad item is never read.
    with raises_exactly(vexel.LogicExc, TUPLE_TEXT):
        cls((0, "x", 0), (1, 1))


@lines
@pytest.mark.parametrize("name", ["setPos", "setDir", "distanceTo", "closestPointTo"])
def test_lists_match_no_form(cls, vec, name):
    with pytest.raises(TypeError):
        getattr(cls(), name)([0, 0, 1])


# --- accessors and setters ------------------------------------------------------


@lines
def test_accessors_return_copies(cls, vec):
    line = cls()
    p = line.pos()
    p.x = 5
    d = line.dir()
    d.y = 5
    assert line == cls()
    assert callable(line.pos) and callable(line.dir)


@lines
def test_setters(cls, vec):
    line = cls((0, 0, 0), (1, 0, 0))
    line.setPos(vec(1, 2, 3))
    assert comps(line.pos()) == (1, 2, 3) and comps(line.dir()) == (1, 0, 0)
    line.setPos((4, 5, 6))
    assert comps(line.pos()) == (4, 5, 6)
    line.setDir(vec(0, 0, 2))
    assert comps(line.dir()) == (0, 0, 1) and comps(line.pos()) == (4, 5, 6)
    line.setDir((0, 0, 0))
    assert comps(line.dir()) == (0, 0, 0)
    line.set(vec(1, 1, 1), vec(1, 3, 1))
    assert comps(line.pos()) == (1, 1, 1) and comps(line.dir()) == (0, 1, 0)
    line.set((2, 2, 2), (2, 2, 2))
    assert comps(line.pos()) == (2, 2, 2) and comps(line.dir()) == (0, 0, 0)


@lines
@pytest.mark.parametrize("t,expected", [(0, (1, 2, 3)), (1, (1, 2, 4)), (-2.5, (1, 2, 0.5))])
def test_point_at(cls, vec, t, expected):
    assert comps(cls((1, 2, 3), (1, 2, 7)).pointAt(t)) == expected


# --- distances and closest points -----------------------------------------------


@lines
@pytest.mark.parametrize("other,expected", [
    (((0, 1, 0), (1, 1, 0)), 1.0),
    (((0, 1, 0), (-3, 1, 0)), 1.0),
    (((0, 0, 2), (1, 1, 2)), 2.0),
    (((0, 3, 0), (0, 3, 5)), 3.0),
    (((5, 0, 0), (6, 0, 0)), 0.0),
    (((2, -1, 0), (2, 1, 0)), 0.0),
], ids=["parallel", "antiparallel", "skew-45", "skew-90", "same", "crossing"])
def test_distance_between_lines(cls, vec, other, expected):
    x_axis = cls((0, 0, 0), (1, 0, 0))
    assert x_axis.distanceTo(cls(*other)) == pytest.approx(expected, abs=1e-6)


@lines
@pytest.mark.parametrize("point,distance,closest", [
    ((3, 4, 0), 4.0, (3, 0, 0)),
    ((-2, 0, 0), 0.0, (-2, 0, 0)),
    ((1, 3, 4), 5.0, (1, 0, 0)),
])
def test_distance_and_closest_point_to_a_point(cls, vec, point, distance, closest):
    line = cls((0, 0, 0), (1, 0, 0))
    assert line.distanceTo(vec(*point)) == pytest.approx(distance)
    assert line.distanceTo(point) == pytest.approx(distance)
    assert comps(line.closestPointTo(vec(*point))) == approx(closest)
    assert comps(line.closestPointTo(point)) == approx(closest)


@lines
def test_point_distance_takes_only_a_vector_object_of_its_class(cls, vec):
    other = V3d if vec is V3f else V3f
    with pytest.raises(TypeError):
        cls().distanceTo(other(1, 1, 1))


@lines
def test_closest_point_to_a_line(cls, vec):
    line = cls((0, 0, 0), (1, 0, 0))
    assert comps(line.closestPointTo(cls((2, 1, 1), (2, 1, 5)))) == approx((2, 0, 0))
    parallel = cls((7, 1, 0), (8, 1, 0))
    assert comps(cls((3, 0, 0), (4, 0, 0)).closestPointTo(parallel)) == (3, 0, 0)


@lines
def test_closest_points_of_skew_lines_in_both_forms(cls, vec):
    l1 = cls((0, 0, 0), (1, 0, 0))
    l2 = cls((2, 1, 3), (2, 2, 3))
    points = l1.closestPoints(l2)
    assert type(points) is tuple and len(points) == 2
    assert all(type(c) is float for p in points for c in p)
    assert points[0] == approx((2, 0, 0)) and points[1] == approx((2, 0, 3))

    p0, p1 = vec(9, 9, 9), vec(9, 9, 9)
    assert l1.closestPoints(l2, p0, p1) is None
    assert comps(p0) == approx(points[0]) and comps(p1) == approx(points[1])


@lines
def test_closest_points_of_parallel_lines(cls, vec):
    l1 = cls((1, 0, 0), (2, 0, 0))
    l2 = cls((5, 2, 0), (7, 2, 0))
    # A true closest pair: this line's start point and its foot on l2.
    assert l1.closestPoints(l2) == ((1.0, 0.0, 0.0), (1.0, 2.0, 0.0))
    p0, p1 = vec(9, 8, 7), vec(6, 5, 4)
    l1.closestPoints(l2, p0, p1)
    assert comps(p0) == (9, 8, 7) and comps(p1) == (6, 5, 4)


@lines
@pytest.mark.parametrize("vertices,expected", [
    (((0, 2, 0), (5, 1, 0), (3, 3, 0)), (5, 1, 0)),
    (((0, 1, 0), (5, -1, 0), (3, 0, 1)), (0, 1, 0)),
    (((0, 3, 0), (5, 0, 2), (3, 2, 0)), (5, 0, 2)),
    (((0, 3, 0), (5, 3, 0), (3, 2, 0)), (3, 2, 0)),
], ids=["nearest", "tie-keeps-first", "tie-later", "last"])
def test_closest_triangle_vertex(cls, vec, vertices, expected):
    line = cls((0, 0, 0), (1, 0, 0))
    assert comps(line.closestTriangleVertex(*[vec(*v) for v in vertices])) == expected
    assert comps(line.closestTriangleVertex(*vertices)) == expected


# --- triangle intersection ------------------------------------------------------

TRIANGLE = ((0, 0, 0), (1, 0, 0), (0, 1, 0))


@lines
@pytest.mark.parametrize("start,end,front", [
    ((0.25, 0.25, 5), (0.25, 0.25, 4), False),
    ((0.25, 0.25, -5), (0.25, 0.25, -4), True),
], ids=["from-above", "from-below"])
def test_triangle_hit(cls, vec, start, end, front):
    line = cls(start, end)
    for result in (line.intersectWithTriangle(*[vec(*v) for v in TRIANGLE]),
                   line.intersectWithTriangle(*TRIANGLE)):
        point, barycentric, hit_front = result
        assert type(point) is vec and type(barycentric) is vec
        assert comps(point) == approx((0.25, 0.25, 0))
        assert comps(barycentric) == approx((0.5, 0.25, 0.25))
        assert hit_front is front


@lines
@pytest.mark.parametrize("line_points,triangle", [
    (((0, 0, 1), (1, 1, 1)), TRIANGLE),
    (((0.25, 0.25, 5), (0.25, 0.25, 4)), ((0, 0, 0), (1, 1, 1), (2, 2, 2))),
    (((2, 2, 5), (2, 2, 4)), TRIANGLE),
    (((0.75, 0.75, 5), (0.75, 0.75, 4)), TRIANGLE),
], ids=["parallel", "collinear-points", "beside", "beyond-hypotenuse"])
def test_triangle_miss(cls, vec, line_points, triangle):
    line = cls(*line_points)
    assert line.intersectWithTriangle(*[vec(*v) for v in triangle]) is None
    assert line.intersectWithTriangle(*triangle) == ()


@lines
def test_triangle_form_with_outputs_cannot_be_called(cls, vec):
    line = cls((0.25, 0.25, 5), (0.25, 0.25, 4))
    pt, bary = vec(0, 0, 0), vec(0, 0, 0)
    with pytest.raises(TypeError):
        line.intersectWithTriangle(*[vec(*v) for v in TRIANGLE], pt, bary, True)
    assert comps(pt) == (0, 0, 0)


# --- rotation about the line ----------------------------------------------------


@lines
@pytest.mark.parametrize("point,angle,expected", [
    ((1, 0, 0), 0.0, (1, 0, 0)),
    ((1, 0, 0), 2 * math.pi, (1, 0, 0)),
    ((1, 0, 0), math.pi / 2, (0, -1, 0)),
    ((2, 0, 7), math.pi, (-2, 0, 7)),
    ((0, 0, 3), 1.0, (0, 0, 3)),
], ids=["zero", "full-turn", "quarter", "half", "on-the-line"])
def test_rotate_point_about_the_z_axis(cls, vec, point, angle, expected):
    line = cls((0, 0, 0), (0, 0, 1))
    p = vec(*point)
    assert comps(line.rotatePoint(p, angle)) == approx(expected, abs=1e-5)
    assert comps(line.rotatePoint(point, angle)) == approx(expected, abs=1e-5)
    assert comps(p) == point


# --- matrix product ----------------------------------------------------------------


@lines
@pytest.mark.parametrize("operand", [2, (1, 2, 3), V3f(1, 1, 1), None])
def test_product_with_anything_but_a_matrix_is_unsupported(cls, vec, operand):
    with pytest.raises(TypeError):
        cls() * operand


@pytest.mark.skipif(not HAS_M44, reason="the matrix classes are not registered")
@pytest.mark.parametrize("cls,vec,matrix", [(Line3f, V3f, "M44f"), (Line3d, V3d, "M44d")], ids=LINE_IDS)
def test_product_with_a_translation(cls, vec, matrix):
    m = getattr(vexel, matrix)()
    m[3][0], m[3][1], m[3][2] = 1, 2, 3
    line = cls((0, 0, 0), (0, 0, 2))
    moved = line * m
    assert type(moved) is cls
    assert comps(moved.pos()) == approx((1, 2, 3)) and comps(moved.dir()) == approx((0, 0, 1))
    assert line == cls((0, 0, 0), (0, 0, 2))
    other = getattr(vexel, "M44d" if matrix == "M44f" else "M44f")()
    with pytest.raises(TypeError):
        line * other


# --- comparison, text, copies --------------------------------------------------


@lines
def test_equality(cls, vec):
    a = cls((1, 2, 3), (1, 2, 4))
    assert a == cls((1, 2, 3), (1, 2, 4)) and not a != cls((1, 2, 3), (1, 2, 4))
    assert a != cls((1, 2, 3), (1, 2, 2)) and not a == cls((1, 2, 3), (1, 2, 2))
    nan = cls((float("nan"), 0, 0), (1, 0, 0))
    assert not nan == nan and nan != nan
    assert (a == 1) is False and (a != "x") is True


def test_lines_of_the_two_classes_do_not_compare_equal():
    assert not Line3f() == Line3d()
    assert Line3f() != Line3d()


@pytest.mark.parametrize("line,text", [
    (Line3f(), "Line3f(V3f(0, 0, 0), V3f(1, 0, 0))"),
    (Line3d(), "Line3d(V3d(0, 0, 0), V3d(1, 0, 0))"),
    (Line3f((0.1, 0, 0), (0.1, 3, 0)), "Line3f(V3f(0.100000001, 0, 0), V3f(0.100000001, 1, 0))"),
    (Line3d((0.1, 0, 0), (0.1, 0, -3)), "Line3d(V3d(0.10000000000000001, 0, 0), V3d(0.10000000000000001, 0, -1))"),
])
def test_text(line, text):
    assert repr(line) == text
    assert str(line) == text


@lines
@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy], ids=["copy", "deepcopy"])
def test_copies_are_independent(cls, vec, copier):
    a = cls((1, 2, 3), (1, 2, 4))
    b = copier(a)
    assert type(b) is cls and b == a
    b.setPos((0, 0, 0))
    assert comps(a.pos()) == (1, 2, 3)


@pytest.mark.parametrize("member,doc", [
    ("pos", "l.pos() -- returns the start point of line l"),
    ("dir", "l.dir() -- returns the direction of line l\n"),
    ("pointAt", "l.pointAt(t) -- returns l.pos() + t * l.dir()"),
    ("closestPoints", "l1.closestPoints(l2,p0,p1)"),
])
def test_docstrings(member, doc):
    assert doc in getattr(Line3f, member).__doc__


# --- tuples that do not tell the truth --------------------------------------------


class LyingTuple(tuple):
    """Claims three items whatever it holds."""

    def __len__(self):
        return 3


class LyingPair(tuple):
    """Claims two items whatever it holds."""

    def __len__(self):
        return 2


class FailingTuple(tuple):
    def __len__(self):
        raise KeyError("no length")


HOSTILE_CALLS = [
    lambda: Line3f(LyingTuple((1, 2)), (0, 0, 0)),
    lambda: Line3d().setDir(LyingTuple(())),
    lambda: Line3d().intersectWithTriangle((0, 0, 0), (1, 0, 0), LyingTuple((1,))),
    lambda: vexel.Plane3f(LyingTuple((1, 2)), 3),
    lambda: vexel.Plane3d((0, 0, 0), LyingTuple(())),
    lambda: vexel.Frustumf().projectScreenToRay(LyingPair((1,))),
    lambda: vexel.Frustumd().worldRadius(LyingTuple((1, 2)), 1),
    lambda: vexel.Frustumf().projectPointToScreen(LyingTuple((1, 2))),
]


@pytest.mark.parametrize("call", HOSTILE_CALLS)
def test_tuple_claiming_more_items_than_it_holds(call):
    # The lying tuple is read by checked item access, never past its end.
    with pytest.raises(IndexError):
        call()


@pytest.mark.parametrize("call", [
    lambda: Line3f(FailingTuple((1, 2, 3)), (0, 0, 0)),
    lambda: vexel.Plane3f(FailingTuple((1, 2, 3)), 3),
    lambda: vexel.Frustumd().screenRadius(FailingTuple((1, 2, 3)), 1),
])
def test_failing_length_passes_its_error(call):
    with pytest.raises(KeyError):
        call()
