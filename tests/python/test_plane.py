"""Plane3f and Plane3d: construction and its routing, the tuple forms and
their texts, setters, line intersections, distances and reflections,
negation, the matrix product, comparison, text and copies."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly

V3f, V3d = vexel.V3f, vexel.V3d
Plane3f, Plane3d = vexel.Plane3f, vexel.Plane3d
Line3f, Line3d = vexel.Line3f, vexel.Line3d
PLANE_CLASSES = [(Plane3f, V3f, Line3f), (Plane3d, V3d, Line3d)]
PLANE_IDS = ["Plane3f", "Plane3d"]
ONE_TUPLE = "Plane3 expects tuple of length 3"
TWO_TUPLES = "Plane3 expects tuples of length 3"
CONSTRUCTOR_TEXT = "invalid parameter passed to Plane constructor"
HAS_M44 = hasattr(vexel, "M44f")

planes = pytest.mark.parametrize("cls,vec,line", PLANE_CLASSES, ids=PLANE_IDS)


def comps(v):
    return (v.x, v.y, v.z)


def state(plane):
    return comps(plane.normal()) + (plane.distance(),)


def approx(values, abs=1e-6):
    return pytest.approx(values, abs=abs)


# --- construction -----------------------------------------------------------------


@planes
@pytest.mark.parametrize("make,expected", [
    (lambda cls, vec: cls(), (1, 0, 0, 0)),
    (lambda cls, vec: cls((0, 0, 2), 5), (0, 0, 1, 5)),
    (lambda cls, vec: cls(vec(0, 0, 2), 5), (0, 0, 1, 5)),
    (lambda cls, vec: cls((0, 0, 0), 1), (0, 0, 0, 1)),
    (lambda cls, vec: cls((0, 0, 5), (0, 0, 2)), (0, 0, 1, 5)),
    (lambda cls, vec: cls(vec(0, 0, 5), vec(0, 0, 2)), (0, 0, 1, 5)),
    (lambda cls, vec: cls((0, 0, 3), (1, 0, 3), (0, 1, 3)), (0, 0, 1, 3)),
    (lambda cls, vec: cls(vec(0, 0, 3), vec(0, 1, 3), vec(1, 0, 3)), (0, 0, -1, -3)),
    (lambda cls, vec: cls((0, 0, 0), (1, 1, 1), (2, 2, 2)), (0, 0, 0, 0)),
    (lambda cls, vec: cls(vec(1, 1, 1), vec(1, 1, 1), vec(1, 1, 1)), (0, 0, 0, 0)),
], ids=["default", "normal-distance-tuple", "normal-distance", "zero-normal", "point-normal-tuples",
        "point-normal", "points-tuples", "points-reversed", "collinear", "coincident"])
def test_construction_routes_to_its_form(cls, vec, line, make, expected):
    plane = make(cls, vec)
    assert type(plane) is cls
    assert state(plane) == expected
    assert type(plane.normal()) is vec


@planes
@pytest.mark.parametrize("other", [None, (0, 0, 1), V3f(0, 0, 1), V3d(0, 0, 1), Line3f(), 1.5, [0, 0, 1]],
                         ids=["none", "tuple", "V3f", "V3d", "line", "number", "list"])
def test_one_argument_that_is_not_a_plane(cls, vec, line, other):
    with raises_exactly(vexel.LogicExc, CONSTRUCTOR_TEXT):
        cls(other)


@planes
@pytest.mark.parametrize("args", [([0, 0, 1], 3), ([0, 0, 0], [0, 0, 1]), ((0, 0, 1), [0, 0, 1]),
                                  (V3d(0, 0, 1), (0, 0, 1))],
                         ids=["list-number", "lists", "tuple-list", "vector-tuple"])
def test_other_argument_shapes_match_no_constructor(cls, vec, line, args):
    with pytest.raises(TypeError):
        cls(*args)


def test_conversion_between_precisions():
    d = Plane3d((0, 0, 1), 0.1)
    f = Plane3f(d)
    assert f.distance() == V3f(0.1, 0, 0).x
    assert state(Plane3d(f)) == state(f)
    # Neither side normalizes again.
    d.setNormal(V3d(0, 0, 3))
    assert state(Plane3f(Plane3f((0, 0, 1), 2))) == (0, 0, 1, 2)


# --- tuple texts -----------------------------------------------------------------

TUPLE_CASES = [
    ("init-normal", lambda cls, p, bad: cls(bad, 3), ONE_TUPLE),
    ("init-point-normal", lambda cls, p, bad: cls(bad, (0, 0, 1)), TWO_TUPLES),
    ("init-point-normal-second", lambda cls, p, bad: cls((0, 0, 1), bad), TWO_TUPLES),
    ("init-points", lambda cls, p, bad: cls((0, 0, 0), (1, 0, 0), bad), ONE_TUPLE),
    ("set-normal", lambda cls, p, bad: p.set(bad, 3), ONE_TUPLE),
    ("set-point-normal", lambda cls, p, bad: p.set((0, 0, 0), bad), TWO_TUPLES),
    ("set-points", lambda cls, p, bad: p.set(bad, (1, 0, 0), (0, 1, 0)), ONE_TUPLE),
    ("distanceTo", lambda cls, p, bad: p.distanceTo(bad), ONE_TUPLE),
    ("reflectPoint", lambda cls, p, bad: p.reflectPoint(bad), ONE_TUPLE),
    ("reflectVector", lambda cls, p, bad: p.reflectVector(bad), ONE_TUPLE),
]


@planes
@pytest.mark.parametrize("name,call,text", TUPLE_CASES, ids=[c[0] for c in TUPLE_CASES])
@pytest.mark.parametrize("bad", [(1, 2), (1, 2, 3, 4)], ids=["two", "four"])
def test_tuple_of_wrong_length(cls, vec, line, name, call, text, bad):
    plane = cls((0, 1, 0), 2)
    with raises_exactly(vexel.LogicExc, text):
        call(cls, plane, bad)
    assert state(plane) == (0, 1, 0, 2)


@planes
@pytest.mark.parametrize("name,call,text", TUPLE_CASES, ids=[c[0] for c in TUPLE_CASES])
def test_tuple_item_that_is_not_a_number(cls, vec, line, name, call, text):
    plane = cls((0, 1, 0), 2)
    with pytest.raises(TypeError):
        call(cls, plane, (1, "x", 3))
    assert state(plane) == (0, 1, 0, 2)


# --- setters --------------------------------------------------------------------


@planes
def test_setters(cls, vec, line):
    plane = cls()
    plane.setNormal(vec(0, 3, 0))
    assert state(plane) == (0, 1, 0, 0)
    plane.setDistance(-4)
    assert state(plane) == (0, 1, 0, -4)
    plane.set(vec(0, 0, 4), 2)
    assert state(plane) == (0, 0, 1, 2)
    plane.set(vec(0, 7, 0), vec(0, -2, 0))
    assert state(plane) == (0, -1, 0, -7)
    plane.set(vec(0, 0, 1), vec(1, 0, 1), vec(0, 1, 1))
    assert state(plane) == (0, 0, 1, 1)
    plane.set((3, 0, 0), 1)
    assert state(plane) == (1, 0, 0, 1)
    plane.set((0, 0, 2), (0, 0, 9))
    assert state(plane) == (0, 0, 1, 2)
    plane.set((0, 0, 0), (0, 1, 0), (1, 0, 0))
    assert state(plane) == (0, 0, -1, 0)


@planes
def test_normal_is_a_copy(cls, vec, line):
    plane = cls()
    n = plane.normal()
    n.x = 7
    assert state(plane) == (1, 0, 0, 0)
    assert callable(plane.normal) and callable(plane.distance)


# --- intersections --------------------------------------------------------------


@planes
@pytest.mark.parametrize("line_class", [Line3f, Line3d], ids=["Line3f", "Line3d"])
def test_intersection_with_a_line_of_either_precision(cls, vec, line, line_class):
    plane = cls((0, 0, 1), 5)
    ln = line_class((1, 2, 1), (1, 2, 3))
    point = plane.intersect(ln)
    assert type(point) is vec
    assert comps(point) == approx((1, 2, 5))
    assert plane.intersectT(ln) == pytest.approx(4)
    assert type(plane.intersectT(ln)) is float


@planes
def test_intersection_into_a_vector(cls, vec, line):
    plane = cls((0, 0, 1), 5)
    pt = vec(0, 0, 0)
    assert plane.intersect(line((0, 0, 0), (0, 0, 1)), pt) is True
    assert comps(pt) == (0, 0, 5)

    pt = vec(7, 8, 9)
    assert plane.intersect(line((0, 0, 0), (1, 0, 0)), pt) is False
    assert comps(pt) == (7, 8, 9)


@planes
def test_intersection_into_a_vector_takes_only_its_own_line_class(cls, vec, line):
    other = Line3d if line is Line3f else Line3f
    with pytest.raises(TypeError):
        cls().intersect(other(), vec(0, 0, 0))


@planes
@pytest.mark.parametrize("line_class", [Line3f, Line3d], ids=["Line3f", "Line3d"])
def test_parallel_line(cls, vec, line, line_class):
    plane = cls((0, 0, 1), 5)
    parallel = line_class((0, 0, 0), (1, 1, 0))
    assert plane.intersect(parallel) is None
    assert plane.intersectT(parallel) is None


def test_intersection_of_a_float_plane_with_a_double_line():
    # The line converts to float: the point is that of the float line.
    assert type(Plane3f((0, 0, 1), 0.1).intersect(Line3d((0, 0, 0), (0, 0, 1)))) is V3f
    t = Plane3d((0, 0, 1), 0.1).intersectT(Line3f((0, 0, 0), (0, 0, 1)))
    assert t == pytest.approx(0.1, abs=1e-15)


# --- distances and reflections -------------------------------------------------


@planes
@pytest.mark.parametrize("point,distance,reflected", [
    ((1, 2, 8), 3, (1, 2, 2)),
    ((0, 0, 5), 0, (0, 0, 5)),
    ((4, 4, -1), -6, (4, 4, 11)),
], ids=["above", "on", "below"])
def test_signed_distance_and_reflection_of_a_point(cls, vec, line, point, distance, reflected):
    plane = cls((0, 0, 1), 5)
    assert plane.distanceTo(vec(*point)) == pytest.approx(distance)
    assert plane.distanceTo(point) == pytest.approx(distance)
    assert comps(plane.reflectPoint(vec(*point))) == approx(reflected)
    assert comps(plane.reflectPoint(point)) == approx(reflected)


@planes
@pytest.mark.parametrize("v,reflected", [
    ((0, 0, 1), (0, 0, 1)),
    ((1, 0, 0), (-1, 0, 0)),
    ((1, 2, 3), (-1, -2, 3)),
])
def test_reflection_of_a_vector(cls, vec, line, v, reflected):
    plane = cls((0, 0, 1), 5)
    assert comps(plane.reflectVector(vec(*v))) == approx(reflected)
    assert comps(plane.reflectVector(v)) == approx(reflected)


@planes
def test_zero_normal_distance(cls, vec, line):
    assert cls((0, 0, 0), 1).distanceTo((4, 5, 6)) == -1


@planes
def test_negation_keeps_the_point_set(cls, vec, line):
    plane = cls((0, 3, 4), 2)
    neg = -plane
    assert type(neg) is cls
    assert state(neg) == approx((0, -0.6, -0.8, -2))
    for point in [(1, 2, 3), (0, 0.4, 0.8 + 0.3)]:
        assert neg.distanceTo(point) == pytest.approx(-plane.distanceTo(point))
    assert state(plane) == approx((0, 0.6, 0.8, 2))


# --- matrix product ----------------------------------------------------------------


@planes
@pytest.mark.parametrize("operand", [2, (1, 2, 3), None])
def test_product_with_anything_but_a_matrix_is_unsupported(cls, vec, line, operand):
    with pytest.raises(TypeError):
        cls() * operand


@pytest.mark.skipif(not HAS_M44, reason="the matrix classes are not registered")
@pytest.mark.parametrize("cls,matrix", [(Plane3f, "M44f"), (Plane3d, "M44d")], ids=PLANE_IDS)
@pytest.mark.parametrize("normal,distance", [((0, 0, 1), 5), ((1, 2, 2), -3), ((0, -1, 0), 0)])
def test_product_with_identity_and_translation(cls, matrix, normal, distance):
    plane = cls(normal, distance)
    identity = getattr(vexel, matrix)()
    assert state(plane * identity) == approx(state(plane), abs=1e-5)
    m = getattr(vexel, matrix)()
    m[3][0], m[3][1], m[3][2] = 1, 2, 3
    moved = plane * m
    n = comps(plane.normal())
    shift = n[0] * 1 + n[1] * 2 + n[2] * 3
    assert state(moved) == approx(n + (distance + shift,), abs=1e-5)


# --- comparison, text, copies --------------------------------------------------


@planes
def test_equality(cls, vec, line):
    a = cls((0, 0, 1), 2)
    assert a == cls((0, 0, 1), 2) and not a != cls((0, 0, 1), 2)
    assert a != cls((0, 0, 1), 3) and not a == cls((0, 0, 1), 3)
    assert cls((0, 0, 0), 0) == cls((-0.0, 0, 0), -0.0)
    nan = cls((0, 0, 1), float("nan"))
    assert not nan == nan and nan != nan
    assert (a == 2) is False and (a != 2) is True


def test_planes_of_the_two_classes_do_not_compare_equal():
    assert not Plane3f() == Plane3d()
    assert Plane3f() != Plane3d()


@pytest.mark.parametrize("plane,rep,text", [
    (Plane3f(), "Plane3f(V3f(1, 0, 0), 0)", "Plane3f(V3f(1, 0, 0), 0)"),
    (Plane3d(), "Plane3d(V3d(1, 0, 0), 0)", "Plane3d(V3d(1, 0, 0), 0)"),
    (Plane3f((0, 0, 1), 0.1), "Plane3f(V3f(0, 0, 1), 0.100000001)", "Plane3f(V3f(0, 0, 1), 0.1)"),
    (Plane3d((0, 0, 1), 0.1), "Plane3d(V3d(0, 0, 1), 0.10000000000000001)", "Plane3d(V3d(0, 0, 1), 0.1)"),
    (Plane3d((0, 0, 1), 1234567.0), "Plane3d(V3d(0, 0, 1), 1234567)", "Plane3d(V3d(0, 0, 1), 1.23457e+06)"),
])
def test_text(plane, rep, text):
    assert repr(plane) == rep
    assert str(plane) == text


def test_text_names_the_class_of_the_value():
    class Sub(Plane3f):
        pass
    assert repr(Sub()) == "Plane3f(V3f(1, 0, 0), 0)"


@planes
@pytest.mark.parametrize("copier", [copy.copy, copy.deepcopy], ids=["copy", "deepcopy"])
def test_copies_are_independent(cls, vec, line, copier):
    a = cls((0, 0, 1), 2)
    b = copier(a)
    assert type(b) is cls and b == a
    b.setDistance(9)
    assert a.distance() == 2


@pytest.mark.parametrize("member,doc", [
    ("normal", "normal()"),
    ("distance", "distance()"),
    ("setNormal", "setNormal()"),
    ("setDistance", "setDistance()"),
    ("set", "set()"),
    ("distanceTo", "distanceTo()"),
    ("reflectPoint", "reflectPoint()"),
    ("reflectVector", "reflectVector()"),
    ("__init__", "initialize normal to  (1,0,0), distance to 0"),
])
def test_docstrings(member, doc):
    assert doc in getattr(Plane3f, member).__doc__
