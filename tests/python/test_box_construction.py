"""Box construction: the empty box, points, tuples, conversions between
classes, and the text form."""

import math
import struct

import pytest

import vexel
from box_cases import BOXES, BOX2, BOX3, INTEGER, FLOAT, box_id, v, make, corners

INVALID = "Invalid input to Box tuple constructor"
BY_NAME = {b.cls.__name__: b for b in BOXES}


@pytest.mark.parametrize("box", BOXES, ids=box_id)
@pytest.mark.parametrize("args", [(), "point", "pair"])
def test_points_and_the_empty_box(box, args):
    if args == ():
        b = box.cls()
        assert corners(b) == ((box.largest,) * box.dimension, (box.lowest,) * box.dimension)
        assert b.isEmpty() and not b.isInfinite() and not b.hasVolume()
    elif args == "point":
        b = box.cls(v(box, 3, 4, 5))
        assert corners(b) == ((3, 4, 5)[: box.dimension],) * 2
    else:
        # Stored as given, even reversed.
        b = make(box, (2, 2, 2), (1, 1, 1))
        assert corners(b) == ((2,) * box.dimension, (1,) * box.dimension)
        assert b.isEmpty()


TUPLE_CASES = [
    # (class, argument, min, max)
    ("Box2i", ((3, 4),), (3, 4), (3, 4)),
    ("Box2i", ((1.9, -1.9),), (1, -1), (1, -1)),
    ("Box2f", (((0, 0), (1, 2)),), (0, 0), (1, 2)),
    ("Box2f", (([0, 0], [1, 2]),), (0, 0), (1, 2)),
    ("Box2s", ((vexel.V2i(0, 0), vexel.V2i(1, 1)),), (0, 0), (1, 1)),
    ("Box2d", ((vexel.V2f(0.5, 0), vexel.V2d(1, 2)),), (0.5, 0), (1, 2)),
    ("Box2f", ((0, 0), (1, 1)), (0, 0), (1, 1)),
    ("Box2s", ((-1.5, 2.5), (3.9, 4)), (-1, 2), (3, 4)),
    ("Box3f", ((1, 2, 3),), (1, 2, 3), (1, 2, 3)),
    ("Box3f", (((0, 0, 0), (1, 1, 1)),), (0, 0, 0), (1, 1, 1)),
    ("Box3i", (([0, 1, 2], vexel.V3f(3.7, 4, 5)),), (0, 1, 2), (3, 4, 5)),
    ("Box3d", ((0, 1, 2), (3, 4, 5)), (0, 1, 2), (3, 4, 5)),
    # Numbers beyond a short or int clamp; a NaN becomes 0.
    ("Box2s", ((1e6, -1e6),), (32767, -32768), (32767, -32768)),
    ("Box3i", ((1e300, -1e300, float("nan")),), (2 ** 31 - 1, -2 ** 31, 0), (2 ** 31 - 1, -2 ** 31, 0)),
    ("Box2s", (((40000, -40000), (0, 0)),), (32767, -32768), (0, 0)),
    ("Box2f", ((1e300, -1e300),), (math.inf, -math.inf), (math.inf, -math.inf)),
]


@pytest.mark.parametrize("name, args, low, high", TUPLE_CASES)
def test_tuple_forms(name, args, low, high):
    b = BY_NAME[name].cls(*args)
    assert corners(b) == (low, high)


class LengthLies(tuple):
    def __len__(self):
        return 7


REFUSED = [
    # (class, argument, error, text)
    ("Box3f", ((1, 2),), vexel.LogicExc, INVALID),
    ("Box3f", ((),), vexel.LogicExc, INVALID),
    ("Box3f", (((0, 0, 0), 5),), vexel.LogicExc, INVALID),
    ("Box2f", ((1, 2, 3),), vexel.LogicExc, INVALID),
    ("Box2f", ((),), vexel.LogicExc, INVALID),
    ("Box2f", ((0, 0), (1, 1, 1)), vexel.LogicExc, INVALID),
    ("Box3d", ((0, 0), (1, 1, 1)), vexel.LogicExc, INVALID),
    ("Box2f", (LengthLies((1, 2)),), vexel.LogicExc, INVALID),
    ("Box2f", (((0, 0), 5),), TypeError, None),
    ("Box2s", ((vexel.V2s(0, 0), vexel.V2s(1, 1)),), TypeError, None),
    ("Box3s", ((vexel.V3s(0, 0, 0), vexel.V3s(1, 1, 1)),), vexel.LogicExc, INVALID),
    ("Box2f", ((0, "a"),), TypeError, None),
    ("Box2f", ((0, 0), ((0, 0), 1)), TypeError, None),
    ("Box2f", ((0, 0), vexel.V2f(1, 1)), TypeError, None),
    ("Box2f", ([0, 0],), TypeError, None),
    ("Box2s", (vexel.Box2s(),), TypeError, None),
    ("Box3s", (vexel.Box3s(),), TypeError, None),
    ("Box2i", (vexel.Box2s(),), TypeError, None),
    ("Box3f", (vexel.Box2f(),), TypeError, None),
]


@pytest.mark.parametrize("name, args, error, text", REFUSED)
def test_refused_arguments(name, args, error, text):
    with pytest.raises(error) as caught:
        BY_NAME[name].cls(*args)
    if text is not None:
        assert str(caught.value) == text


def _as(letter, x):
    """x as the nearest value of the element type (float or double)."""
    return struct.unpack("f", struct.pack("f", x))[0] if letter == "f" else float(x)


def _conversion_cases():
    for target in BOXES:
        for letter in "fdi":
            source = BY_NAME["Box%d%s" % (target.dimension, letter)]
            yield target, source


@pytest.mark.parametrize("target, source", _conversion_cases(),
                         ids=lambda b: box_id(b))
@pytest.mark.parametrize("kind", ["values", "empty", "infinite"])
def test_conversions_between_classes(target, source, kind):
    b = make(source, (1.75, -2.5, 3), (4, 5.5, -6.25)) if source.letter in "fd" \
        else make(source, (1, -2, 3), (4, 5, -6))
    if kind == "empty":
        b = source.cls()
    elif kind == "infinite":
        b.makeInfinite()
    c = target.cls(b)
    if kind == "values":
        expect = [tuple(int(x) if target.letter in "si" else x for x in corner) for corner in corners(b)]
        assert list(corners(c)) == expect
        return
    # The extreme values clamp into short and int, become infinities in a
    # float from a double, and stay in a wider type.
    low, high = corners(b)
    if target.letter in "si":
        expect_low = target.largest if kind == "empty" else target.lowest
        assert corners(c)[0] == (expect_low,) * target.dimension
        assert c.isEmpty() == (kind == "empty") and c.isInfinite() == (kind == "infinite")
    elif target.letter == "f" and source.letter == "d":
        sign = 1 if kind == "empty" else -1
        assert corners(c) == ((sign * math.inf,) * target.dimension, (-sign * math.inf,) * target.dimension)
        assert c.isEmpty() == (kind == "empty") and not c.isInfinite()
    else:
        rounded = [tuple(_as(target.letter, x) for x in corner) for corner in (low, high)]
        assert list(corners(c)) == rounded
    assert c.isEmpty() == (kind == "empty")


def test_double_empty_box_as_float_is_unequal_to_the_float_empty_box():
    assert vexel.Box2f(vexel.Box2d()) != vexel.Box2f()
    assert vexel.Box2s(vexel.Box2i()) == vexel.Box2s()


@pytest.mark.parametrize("text, box", [
    ("Box2i(V2i(1, 2), V2i(3, 4))", vexel.Box2i(vexel.V2i(1, 2), vexel.V2i(3, 4))),
    ("Box2s(V2s(32767, 32767), V2s(-32768, -32768))", vexel.Box2s()),
    ("Box3i(V3i(-1, 0, 1), V3i(2, 3, 4))", vexel.Box3i(vexel.V3i(-1, 0, 1), vexel.V3i(2, 3, 4))),
    ("Box2f(V2f(3.40282347e+38, 3.40282347e+38), V2f(-3.40282347e+38, -3.40282347e+38))", vexel.Box2f()),
    ("Box3f(V3f(0.100000001, 0, 0), V3f(1, 2, 3))", vexel.Box3f(vexel.V3f(0.1, 0, 0), vexel.V3f(1, 2, 3))),
    ("Box2d(V2d(0.10000000000000001, 0), V2d(1, 2))", vexel.Box2d(vexel.V2d(0.1, 0), vexel.V2d(1, 2))),
    ("Box3s(V3s(1, 1, 1), V3s(1, 1, 1))", vexel.Box3s(vexel.V3s(1, 1, 1))),
])
def test_repr_and_str(text, box):
    assert repr(box) == text
    assert str(box) == text


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_corners_are_copies_and_set_changes_them(box):
    b = make(box, (0, 0, 0), (1, 1, 1))
    low = b.min()
    low.x = 5
    assert corners(b)[0] == (0,) * box.dimension
    b.setMin(v(box, -1, -2, -3))
    b.setMax(v(box, 7, 8, 9))
    assert corners(b) == ((-1, -2, -3)[: box.dimension], (7, 8, 9)[: box.dimension])


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_equality(box):
    a, b = make(box, (0, 0, 0), (1, 1, 1)), make(box, (0, 0, 0), (1, 1, 1))
    assert a == b and not (a != b)
    b.setMax(v(box, 1, 1, 2) if box.dimension == 3 else v(box, 1, 2))
    assert a != b and not (a == b)
    assert not (a == 3) and a != 3


def test_boxes_of_different_classes_are_unequal():
    assert vexel.Box2f(vexel.V2f(1, 1)) != vexel.Box2d(vexel.V2d(1, 1))


@pytest.mark.parametrize("box", FLOAT, ids=box_id)
def test_nan_corners_are_unequal(box):
    n = float("nan")
    a = box.cls(v(box, n, n, n))
    assert a != a


@pytest.mark.parametrize("box", BOX3, ids=box_id)
def test_copies_of_box3_are_equal_and_independent(box):
    import copy
    b = make(box, (0, 0, 0), (1, 2, 3))
    for c in (copy.copy(b), copy.deepcopy(b)):
        assert c == b and c is not b
        c.setMin(v(box, -5, -5, -5))
        assert b.min() == v(box, 0, 0, 0)


@pytest.mark.parametrize("name, doc", [
    ("makeEmpty", "makeEmpty() make the box empty"),
    ("setMax", "setMax() sets the max value of the box"),
    ("hasVolume", "hasVolume() returns true if the box has volume"),
])
@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_docstrings_begin_with_the_system_text(box, name, doc):
    assert getattr(box.cls, name).__doc__.lstrip().startswith(doc)


@pytest.mark.parametrize("box", BOXES, ids=box_id)
def test_constructor_docstrings(box):
    doc = box.cls.__init__.__doc__
    for text in ["Box() create empty box", "Box(point)create box containing the given point",
                 "Box(point,point) create box continaing min and max", "Box(point) where point is a python tuple",
                 "Box(point,point) where point is a python tuple"]:
        assert text in doc
