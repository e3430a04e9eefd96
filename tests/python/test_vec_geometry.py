"""Inner products, negate, closestVertex, the projections and the limits of
the element type of the vectors of every family. Vectors are written with
four components, zero past the second where the rows must hold in every
dimension, and cut to each family's dimension."""

import sys

import pytest

from vector_families import (
    I32_MAX, I32_MIN, assert_vec, comps, f32, fitted, is_integer, letter, per_class, value_classes)


def other_classes(family, cls):
    return [c for c in family.classes.values() if c is not cls]


@pytest.mark.parametrize("family, cls", value_classes())
def test_dot_and_its_operator(family, cls):
    a_items, b_items = family.items(1, 2, 3, 4), family.items(4, 5, 6, 7)
    a, b = cls(*a_items), cls(*b_items)
    expected = sum(x * y for x, y in zip(a_items, b_items))
    for result in (a.dot(b), a ^ b):
        assert result == expected
        assert type(result) is (int if is_integer(cls) else float)
    assert comps(family, a) == a_items and comps(family, b) == b_items


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", ["dot", "__xor__"])
def test_dot_takes_only_the_own_class(family, cls, method):
    items = family.items(1, 2, 3, 4)
    v = cls(*items)
    for other in [c(*items) for c in other_classes(family, cls)] + [items, list(items), 2]:
        if method.startswith("__"):
            assert getattr(v, method)(other) is NotImplemented
        else:
            with pytest.raises(TypeError):
                getattr(v, method)(other)


@pytest.mark.parametrize("family, cls, v, expected", per_class([
    ("c", (1, 0, 255, 2), (255, 0, 1, 254)),
    ("s", (-32768, 1, 0, 5), (-32768, -1, 0, -5)),
    ("i", (I32_MIN, I32_MAX, 0, -1), (I32_MIN, -I32_MAX, 0, 1)),
    ("f", (0, 1, 2, 3), (-0.0, -1.0, -2.0, -3.0)),
    ("d", (-0.0, -1.5, 1e300, 0.0), (0.0, 1.5, -1e300, -0.0)),
]))
def test_negate_changes_self_and_returns_it(family, cls, v, expected):
    u = family.vec(cls, *v)
    alias = u
    r = u.negate()
    assert r is alias
    assert_vec(family, u, cls, family.items(*expected))


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("vertices, chosen", [
    (((3, 0, 0, 0), (0, 2, 0, 0), (2, 0, 0, 0)), 1),     # t1 and t2 tie: the earlier one
    (((0, 0, 2, 0), (3, 0, 0, 0), (2, 0, 0, 0)), 0),     # t0 and t2 tie
    (((2, 0, 0, 0), (0, 2, 0, 0), (0, 0, 3, 0)), 0),     # t0 and t1 tie
    (((2, 0, 0, 0), (0, 0, 2, 0), (0, 2, 0, 0)), 0),     # all three tie
    (((3, 0, 0, 0), (2, 0, 0, 0), (1, 0, 0, 0)), 2),
    (((1, 1, 1, 1), (3, 0, 0, 0), (5, 5, 5, 5)), 0),
    (((9, 9, 9, 9), (1, 1, 1, 1), (4, 4, 4, 4)), 1),
])
def test_closest_vertex_strictly_nearer_replaces_the_earlier(family, cls, vertices, chosen):
    if any(any(x[family.dimension:]) for x in vertices):
        pytest.skip("the case needs more components than the family has")
    vertices = [family.items(*x) for x in vertices]
    origin = (0,) * family.dimension
    p = cls(*origin)
    t = [cls(*x) for x in vertices]
    r = p.closestVertex(*t)
    assert r is not t[chosen]
    assert_vec(family, r, cls, vertices[chosen])
    assert comps(family, p) == origin
    assert [comps(family, x) for x in t] == vertices


@pytest.mark.parametrize("family, cls", value_classes())
def test_closest_vertex_takes_three_vectors_of_the_own_class(family, cls):
    p = cls()
    other = next(c for c in other_classes(family, cls) if letter(c) in "fd")
    for args in [(cls(), cls()), (cls(), cls(), other()), (family.items(1, 2, 3, 4), cls(), cls()),
                 (cls(), cls(), cls(), cls())]:
        with pytest.raises(TypeError):
            p.closestVertex(*args)


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method, v, w, expected", [
    ("project", (3, 4, 0, 0), (2, 0, 0, 0), (3, 0, 0, 0)),
    ("project", (1, 1, 0, 0), (0, 5, 0, 0), (0, 1, 0, 0)),
    ("reflect", (1, 1, 0, 0), (1, 0, 0, 0), (1, -1, 0, 0)),
    ("orthogonal", (1, 0, 0, 0), (1, 1, 0, 0), (0, 1, 0, 0)),
    # a zero vector normalizes to zero
    ("project", (1, 2, 3, 4), (0, 0, 0, 0), (0, 0, 0, 0)),
    ("orthogonal", (0, 0, 0, 0), (1, 2, 3, 4), (1, 2, 3, 4)),
    ("reflect", (1, 2, 3, 4), (0, 0, 0, 0), (-1, -2, -3, -4)),
])
def test_projections(family, cls, method, v, w, expected):
    v, w = family.items(*v), family.items(*w)
    a, b = cls(*v), cls(*w)
    assert_vec(family, getattr(a, method)(b), cls, fitted(cls, family.items(*expected)))
    assert comps(family, a) == v and comps(family, b) == w


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", ["project", "reflect", "orthogonal"])
def test_projections_take_only_the_own_class(family, cls, method):
    other = family.classes["d"] if letter(cls) != "d" else family.classes["f"]
    unit = family.items(1, 0, 0, 0)
    for operand in (other(*unit), unit, list(unit), 1):
        with pytest.raises(TypeError):
            getattr(family.vec(cls, 1, 2, 3, 4), method)(operand)


# --- limits -------------------------------------------------------------------

LIMITS = {
    "c": (1, 255, 0, 1),
    "s": (1, 32767, -32768, 1),
    "i": (1, I32_MAX, I32_MIN, 1),
    "f": (2.0 ** -23, f32(3.4028234663852886e38), -f32(3.4028234663852886e38), 2.0 ** -126),
    "d": (2.0 ** -52, sys.float_info.max, -sys.float_info.max, 2.0 ** -1022),
}


@pytest.mark.parametrize("family, cls", value_classes())
def test_limits_of_the_element_type(family, cls):
    names = ["baseTypeEpsilon", "baseTypeMax", "baseTypeMin", "baseTypeSmallest"]
    element = int if is_integer(cls) else float
    for name, expected in zip(names, LIMITS[letter(cls)]):
        for holder in (cls, family.vec(cls, 1, 2, 3, 4)):
            value = getattr(holder, name)()
            assert value == expected, name
            assert type(value) is element
    assert cls.dimensions() == family.dimension
    assert family.vec(cls, 1, 2, 3, 4).dimensions() == family.dimension


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("name", ["baseTypeEpsilon", "baseTypeMax", "baseTypeMin",
                                  "baseTypeSmallest", "dimensions"])
def test_static_methods_take_no_argument(family, cls, name):
    with pytest.raises(TypeError):
        getattr(cls, name)(1)
