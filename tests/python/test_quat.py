"""The quaternion classes: construction, operator routing, rotations,
degenerate values, text forms and docstrings."""

import copy
import math

import pytest

import vexel
from rotation_cases import FAMILIES, FAMILY_IDS, HALF_PI, close, matrix_values, quat_values

INF, NAN = float("inf"), float("nan")


def quarter_turn(family):
    q = family["quat"]()
    q.setAxisAngle(family["vec"](0, 0, 1), HALF_PI)
    return q


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("make,expected", [
    (lambda f: f["quat"](), (1, 0, 0, 0)),
    (lambda f: f["quat"].identity(), (1, 0, 0, 0)),
    (lambda f: f["quat"](1, 2, 3, 4), (1, 2, 3, 4)),
    (lambda f: f["quat"](1, f["vec"](2, 3, 4)), (1, 2, 3, 4)),
    (lambda f: f["quat"](vexel.Quatf(1, 2, 3, 4)), (1, 2, 3, 4)),
    (lambda f: f["quat"](vexel.Quatd(1, 2, 3, 4)), (1, 2, 3, 4)),
    (lambda f: f["quat"](f["m33"]()), (1, 0, 0, 0)),
    (lambda f: f["quat"](f["m44"]()), (1, 0, 0, 0)),
    (lambda f: f["quat"](f["euler"]()), (1, 0, 0, 0)),
])
def test_construction(family, make, expected):
    q = make(family)
    assert type(q) is family["quat"] and quat_values(q) == expected


def test_precision_conversion():
    assert vexel.Quatf(vexel.Quatd(0.1, 0, 0, 0)).r() == vexel.V3f(0.1, 0, 0).x
    f = vexel.Quatf(0.1, 0.2, 0.3, 0.4)
    assert quat_values(vexel.Quatd(f)) == quat_values(f)
    assert vexel.Quatf(vexel.Quatd(1e300, 0, 0, 0)).r() == INF


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_construction_from_rotations(family):
    E = family["euler"]
    e = E(0.3, -0.4, 0.5, E.ZXYr)
    assert quat_values(family["quat"](e)) == quat_values(e.toQuat())
    m = E(0.3, -0.4, 0.5).toMatrix33()
    for q in (family["quat"](m), family["quat"](E(0.3, -0.4, 0.5).toMatrix44())):
        assert close(matrix_values(q.toMatrix33()), matrix_values(m), 10 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("args", [(1, 2, 3), ("a",), (None,), (1, 2, 3, "x"), ([1, 2, 3, 4],)])
def test_arguments_of_no_overload(family, args):
    with pytest.raises(TypeError):
        family["quat"](*args)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_products_route_by_operand(family):
    Q, V, M = family["quat"], family["vec"], family["m33"]
    q, p = Q(1, 2, 3, 4), Q(0.5, -1, 0.25, 2)
    assert quat_values(q * 2) == quat_values(2 * q) == (2, 4, 6, 8)
    assert quat_values(q * 2.5) == (2.5, 5, 7.5, 10)
    assert quat_values(q * p) != quat_values(p * q)
    qp = q * p
    assert quat_values(qp) == (1 * 0.5 - (2 * -1 + 3 * 0.25 + 4 * 2),) + tuple(
        1 * b + 0.5 * a + c for a, b, c in zip((2, 3, 4), (-1, 0.25, 2), tuple(V(2, 3, 4).cross(V(-1, 0.25, 2)))))
    r = quarter_turn(family)
    m = family["euler"](0.2, 0.1, 0).toMatrix33()
    assert type(r * m) is M and type(m * r) is M
    assert close(matrix_values(r * m), matrix_values(r.toMatrix33() * m), family["eps"])
    assert close(matrix_values(m * r), matrix_values(m * r.toMatrix33()), family["eps"])
    w = V(1, 0, 0) * r
    assert type(w) is V and close(tuple(w), (0, 1, 0), family["eps"])
    a = family["vec_array"](3)
    a[0], a[2] = V(1, 0, 0), V(0, 2, 0)
    got = a * r
    assert type(got) is family["vec_array"] and len(got) == 3
    assert close(tuple(got[0]), (0, 1, 0), family["eps"]) and close(tuple(got[2]), (-2, 0, 0), family["eps"])
    assert len(family["vec_array"](0) * r) == 0
    picked = a[vexel.IntArray(3)]
    assert len(picked * r) == 0


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_product_applies_the_right_factor_first(family):
    E, V = family["euler"], family["vec"]
    q, p = E(0.3, 0.2, -0.5).toQuat(), E(-1.0, 0.4, 0.9).toQuat()
    v = V(0.3, -0.7, 1.5)
    assert close(tuple(v * (q * p)), tuple((v * p) * q), 10 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_other_operators(family):
    Q = family["quat"]
    q, p = Q(1, 2, 3, 4), Q(0.5, -1, 0.25, 2)
    assert quat_values(q + p) == (1.5, 1, 3.25, 6) and quat_values(q - p) == (0.5, 3, 2.75, 2)
    assert quat_values(-q) == (-1, -2, -3, -4) and quat_values(~q) == (1, -2, -3, -4)
    assert q ^ q == 30 and q ^ q == pytest.approx(q.length() ** 2)
    assert close(quat_values((q / p) * p), quat_values(q), 10 * family["eps"])
    assert quat_values(q / 2) == (0.5, 1, 1.5, 2)
    for name in ("__div__", "__truediv__"):
        assert quat_values(getattr(q, name)(2)) == (0.5, 1, 1.5, 2)
    assert quat_values(q) == (1, 2, 3, 4)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("op,operand,expected", [
    ("__imul__", 2, (2, 4, 6, 8)),
    ("__idiv__", 2, (0.5, 1, 1.5, 2)),
    ("__itruediv__", 2, (0.5, 1, 1.5, 2)),
    ("__iadd__", (1, 1, 1, 1), (2, 3, 4, 5)),
    ("__isub__", (1, 1, 1, 1), (0, 1, 2, 3)),
    ("__imul__", (1, 0, 0, 0), (1, 2, 3, 4)),
    ("__idiv__", (1, 0, 0, 0), (1, 2, 3, 4)),
    ("__itruediv__", (1, 0, 0, 0), (1, 2, 3, 4)),
])
def test_in_place_operators_return_the_receiver(family, op, operand, expected):
    Q = family["quat"]
    q = Q(1, 2, 3, 4)
    arg = Q(*operand) if isinstance(operand, tuple) else operand
    assert getattr(q, op)(arg) is q and quat_values(q) == expected


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_in_place_syntax_keeps_the_object(family):
    q = family["quat"](1, 2, 3, 4)
    before = q
    q *= 2
    q /= 2
    q += family["quat"]()
    q -= family["quat"]()
    assert q is before and quat_values(q) == (1, 2, 3, 4)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("method,args", [
    ("invert", ()), ("normalize", ()), ("setAxisAngle", ("axis", 1.0)), ("setRotation", ("axis", "axis")),
])
def test_changing_methods_return_the_receiver(family, method, args):
    q = family["quat"](1, 2, 3, 4)
    args = [family["vec"](0, 1, 0) if a == "axis" else a for a in args]
    assert getattr(q, method)(*args) is q


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("make,length,normalized", [
    ((0, 0, 0, 0), 0, (1, 0, 0, 0)), ((2, 0, 0, 0), 2, (1, 0, 0, 0)), ((0, 3, 0, 4), 5, (0, 0.6, 0, 0.8)),
])
def test_length_and_normalization(family, make, length, normalized):
    q = family["quat"](*make)
    assert q.length() == length
    assert close(quat_values(q.normalized()), normalized, family["eps"]) and quat_values(q) == make
    assert close(quat_values(q.normalize()), normalized, family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_division_by_zero_gives_ieee_values(family):
    Q = family["quat"]
    assert quat_values(Q(1, 2, -3, 4) / 0) == (INF, INF, -INF, INF)
    q = Q(1, 2, -3, 4)
    q /= 0
    assert quat_values(q) == (INF, INF, -INF, INF)
    assert all(math.isnan(c) for c in quat_values(Q(1, 2, 3, 4) / Q(0, 0, 0, 0)))
    assert all(math.isnan(c) or math.isinf(c) for c in quat_values(Q(0, 0, 0, 0).inverse()))
    assert all(math.isnan(c) or math.isinf(c) for c in quat_values(Q(0, 0, 0, 0).invert()))


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_inverse(family):
    q = family["quat"](1, 2, 3, 4)
    assert close(quat_values(q.inverse()), (1 / 30, -2 / 30, -3 / 30, -4 / 30), family["eps"])
    assert quat_values(q) == (1, 2, 3, 4)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_axis_angle(family):
    q = quarter_turn(family)
    assert q.angle() == pytest.approx(HALF_PI, abs=family["eps"])
    assert close(tuple(q.axis()), (0, 0, 1), family["eps"]) and type(q.axis()) is family["vec"]
    zero = family["quat"]().setAxisAngle(family["vec"](0, 0, 0), 1.0)
    assert close(quat_values(zero), (math.cos(0.5), 0, 0, 0), family["eps"])
    assert tuple(family["quat"](1, 0, 0, 0).axis()) == (0, 0, 0)


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("start,end", [((1, 0, 0), (0, 1, 0)), ((1, 2, 3), (-3, 0.5, 2)), ((0, 0, 2), (0, 0, -1)),
                                       ((1, 1, 0), (1, 1, 0))])
def test_set_rotation(family, start, end):
    V = family["vec"]
    q = family["quat"]().setRotation(V(*start), V(*end))
    got = V(*start) * q
    want = V(*end).normalized() * V(*start).length()
    assert close(tuple(got), tuple(want), 20 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_matrices_and_extract(family):
    E = family["euler"]
    q = E(0.3, 0.2, -0.1).toQuat()
    assert type(q.toMatrix33()) is family["m33"] and type(q.toMatrix44()) is family["m44"]
    p = family["quat"](0, 0, 0, 0)
    assert p.extract(q.toMatrix44()) is None
    assert close(quat_values(p), quat_values(q), 10 * family["eps"]) or \
        close(quat_values(-p), quat_values(q), 10 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_slerp_log_exp(family):
    Q = family["quat"]
    q, p = Q(), quarter_turn(family)
    assert quat_values(q.slerp(p, 0)) == quat_values(q)
    assert quat_values(q.slerp(p, 1)) == quat_values(p)
    half = q.slerp(p, 0.5)
    assert half.angle() == pytest.approx(HALF_PI / 2, abs=10 * family["eps"])
    negated = -p
    assert quat_values(q.slerp(negated, 1)) == quat_values(negated)
    assert close(quat_values(p.log().exp()), quat_values(p), 10 * family["eps"])
    assert close(quat_values(p.log()), (0, 0, 0, HALF_PI / 2), 10 * family["eps"])


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_components(family):
    q = family["quat"](1, 2, 3, 4)
    v = q.v()
    v.x = 10
    assert q.v().x == 2 and type(v) is family["vec"] and q.r() == 1
    assert q.setR(2 ** 0.5) is None and q.r() == (vexel.V3f(2 ** 0.5, 0, 0).x if family["quat"] is vexel.Quatf
                                                  else 2 ** 0.5)
    q.setR(3)
    assert q.setV(family["vec"](1, 2, 3)) is None and quat_values(q) == (3, 1, 2, 3)
    assert not hasattr(q, "x")


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_equality(family):
    Q = family["quat"]
    assert Q(1, 0.0, 0, 0) == Q(1, -0.0, 0, 0) and not (Q(1, 0.0, 0, 0) != Q(1, -0.0, 0, 0))
    n = Q(NAN, 0, 0, 0)
    assert not (n == n) and n != n
    assert Q(1, 2, 3, 4) != Q(1, 2, 3, 5)
    assert (Q() == (1, 0, 0, 0)) is False


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
def test_copies_are_equal_and_independent(family):
    q = family["quat"](1, 2, 3, 4)
    for c in (copy.copy(q), copy.deepcopy(q)):
        assert c == q and c is not q
        c.setR(5)
        assert q.r() == 1
    with pytest.raises(TypeError):
        q.__deepcopy__(None)
    n = q.normalize()
    n.setR(7)
    assert q.r() == 7


@pytest.mark.parametrize("make,text_str,text_repr", [
    (lambda: vexel.Quatf(), "Quatf(1, 0, 0, 0)", "Quatf(1, 0, 0, 0)"),
    (lambda: vexel.Quatf(0.1, -2, 1e10, NAN), "Quatf(0.1, -2, 1e+10, nan)", "Quatf(0.100000001, -2, 1e+10, nan)"),
    (lambda: vexel.Quatd(0.1, 0, 0, -0.0), "Quatd(0.1, 0, 0, -0)", "Quatd(0.10000000000000001, 0, 0, -0)"),
    (lambda: vexel.Quatd(math.cos(math.pi / 4), 0, 0, math.sin(math.pi / 4)), "Quatd(0.707107, 0, 0, 0.707107)",
     "Quatd(0.70710678118654757, 0, 0, 0.70710678118654746)"),
])
def test_text_forms(make, text_str, text_repr):
    q = make()
    assert str(q) == text_str and repr(q) == text_repr


DOCS = {
    "__init__": ["copy construction", "veriv Quat initialization", "veriv Quat copy initialization",
                 "veriv Quat copy initialization", "make Quat from components", "make Quat from components"],
    "invert": ["q.invert() -- inverts quaternion q\n(modifying q); returns q"],
    "inverse": ["q.inverse() -- returns the inverse of\nquaternion q; q is not modified\n"],
    "normalize": ["q.normalize() -- normalizes quaternion q\n(modifying q); returns q"],
    "normalized": ["q.normalized() -- returns a normalized version\nof quaternion q; q is not modified\n"],
    "setAxisAngle": ["q.setAxisAngle(x,r) -- sets the value of\nquaternion q so that q represents a rotation\n"
                     "of r radians around axis x"],
    "setRotation": ["q.setRotation(v,w) -- sets the value of\nquaternion q so that rotating vector v by\n"
                    "q produces vector w"],
    "angle": ["q.angle() -- returns the rotation angle\n(in radians) represented by quaternion q"],
    "axis": ["q.axis() -- returns the rotation axis\nrepresented by quaternion q"],
    "toMatrix33": ["q.toMatrix33() -- returns a 3x3 matrix that\nrepresents the same rotation as quaternion q"],
    "toMatrix44": ["q.toMatrix44() -- returns a 4x4 matrix that\nrepresents the same rotation as quaternion q"],
    "v": ["q.v() -- returns the v (vector) component\nof quaternion q"],
    "r": ["q.r() -- returns the r (scalar) component\nof quaternion q"],
    "setR": ["q.setR(s) -- sets the r (scalar) component\nof quaternion q to s"],
    "setV": ["q.setV(w) -- sets the v (vector) component\nof quaternion q to w"],
    "extract": ["q.extract(m) -- extracts the rotation component\nfrom 4x4 matrix m and stores the result in q"],
    "slerp": ["q.slerp(p,t) -- performs sperical linear\ninterpolation between quaternions q and p:\n"
              "q.slerp(p,0) returns q; q.slerp(p,1) returns p.\nq and p must be normalized\n"],
}


@pytest.mark.parametrize("cls", [vexel.Quatf, vexel.Quatd], ids=["Quatf", "Quatd"])
@pytest.mark.parametrize("name", sorted(DOCS))
def test_member_docstrings(cls, name):
    # The texts of the overloads in their order of definition.
    doc, position = vars(cls)[name].__doc__, 0
    for piece in DOCS[name]:
        found = doc.find(piece, position)
        assert found >= 0, piece
        position = found + len(piece)


@pytest.mark.parametrize("cls", [vexel.Quatf, vexel.Quatd], ids=["Quatf", "Quatd"])
def test_undocumented_members(cls):
    assert cls.__doc__ == cls.__name__
    for name in ("identity", "length", "log", "exp", "__str__", "__repr__", "__mul__", "__add__", "__neg__",
                 "__xor__", "__invert__", "__copy__", "__deepcopy__"):
        assert not getattr(cls, name).__doc__, name
