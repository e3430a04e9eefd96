"""Three-dimensional boxes times 4x4 matrices: the affine bound, the
projective corners, the boxes left alone, and the integer rules."""

import pytest

import vexel
from box_cases import BOX3, box_id, v, make, corners

MATRICES = [vexel.M44f, vexel.M44d]


def matrix(cls, rows):
    return cls(*[x for row in rows for x in row])


def diagonal(cls, a, b, c, d=1):
    return matrix(cls, [(a, 0, 0, 0), (0, b, 0, 0), (0, 0, c, 0), (0, 0, 0, d)])


TRANSLATION = [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (1, 2, 3, 1)]
DIVIDE_BY_Z = [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 1), (0, 0, 0, 0)]


@pytest.mark.parametrize("box", BOX3, ids=box_id)
@pytest.mark.parametrize("m", MATRICES, ids=lambda m: m.__name__)
@pytest.mark.parametrize("rows, low, high, new_low, new_high", [
    (None, (1, 1, 1), (2, 2, 2), (1, 1, 1), (2, 2, 2)),
    (TRANSLATION, (1, 1, 1), (2, 2, 2), (2, 3, 4), (3, 4, 5)),
    ("scale", (1, 1, 1), (2, 2, 2), (2, 3, 4), (4, 6, 8)),
    ("mirror", (1, 0, 0), (2, 1, 1), (-2, 0, 0), (-1, 1, 1)),
])
def test_affine_bounds(box, m, rows, low, high, new_low, new_high):
    if rows is None:
        mat = m()
    elif rows == "scale":
        mat = diagonal(m, 2, 3, 4)
    elif rows == "mirror":
        mat = diagonal(m, -1, 1, 1)
    else:
        mat = matrix(m, rows)
    b = make(box, low, high)
    r = b * mat
    assert type(r) is box.cls
    assert corners(r) == (new_low, new_high)
    assert corners(b) == (low, high)


@pytest.mark.parametrize("box", [b for b in BOX3 if b.letter in "fd"], ids=box_id)
@pytest.mark.parametrize("m", MATRICES, ids=lambda m: m.__name__)
def test_projective_corners(box, m):
    r = make(box, (1, 1, 1), (2, 2, 2)) * matrix(m, DIVIDE_BY_Z)
    assert corners(r) == ((0.5, 0.5, 1), (2, 2, 1))


SINGULAR = [(0,) * 4] * 4


@pytest.mark.parametrize("box", BOX3, ids=box_id)
@pytest.mark.parametrize("m", MATRICES, ids=lambda m: m.__name__)
@pytest.mark.parametrize("rows", [SINGULAR, DIVIDE_BY_Z, TRANSLATION])
@pytest.mark.parametrize("which", ["empty", "infinite"])
def test_empty_and_infinite_boxes_are_left_alone(box, m, rows, which):
    b = box.cls()
    if which == "infinite":
        b.makeInfinite()
    before = corners(b)
    assert corners(b * matrix(m, rows)) == before
    b *= matrix(m, rows)
    assert corners(b) == before


@pytest.mark.parametrize("m", MATRICES, ids=lambda m: m.__name__)
def test_integer_factors_truncate(m):
    b = vexel.Box3i(vexel.V3i(2, 2, 2), vexel.V3i(4, 4, 4)) * diagonal(m, 0.5, 0.5, 0.5)
    assert corners(b) == ((0, 0, 0), (0, 0, 0))


@pytest.mark.parametrize("box", [b for b in BOX3 if b.letter in "si"], ids=box_id)
def test_integer_sums_saturate(box):
    b = make(box, (box.largest - 1,) * 3, (box.largest,) * 3)
    r = b * matrix(vexel.M44d, [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (10, -10, 0, 1)])
    assert corners(r) == ((box.largest, box.largest - 11, box.largest - 1), (box.largest, box.largest - 10, box.largest))
    r = make(box, (1, 1, 1), (2, 2, 2)) * diagonal(vexel.M44d, 1e12, -1e12, 1)
    assert corners(r) == ((box.largest, box.lowest, 1), (box.largest, box.lowest, 2))


@pytest.mark.parametrize("box", [b for b in BOX3 if b.letter in "si"], ids=box_id)
@pytest.mark.parametrize("m", MATRICES, ids=lambda m: m.__name__)
def test_integer_zero_weight_raises_and_leaves_the_box(box, m):
    b = make(box, (0, 0, 0), (2, 2, 2))
    # The weight is z: the corners with z = 0 have no image.
    with pytest.raises(vexel.MathExc, match="^Division by zero$"):
        b * matrix(m, DIVIDE_BY_Z)
    alias = b
    with pytest.raises(vexel.MathExc, match="^Division by zero$"):
        b *= matrix(m, DIVIDE_BY_Z)
    assert b is alias and corners(b) == ((0, 0, 0), (2, 2, 2))


@pytest.mark.parametrize("box", [b for b in BOX3 if b.letter in "si"], ids=box_id)
def test_integer_projective_division(box):
    b = make(box, (2, 4, 2), (6, 8, 4))
    r = b * matrix(vexel.M44f, DIVIDE_BY_Z)
    # x / z and y / z in integer division, z / z = 1.
    assert corners(r) == ((0, 1, 1), (3, 4, 1))
    # The lowest value divided by -1 stays the lowest value.
    low = make(box, (box.lowest, 0, 0), (box.lowest, 0, 0))
    minus = matrix(vexel.M44d, [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, -1)])
    assert corners(low * minus)[0] == (box.lowest, 0, 0)


@pytest.mark.parametrize("box, m", [(vexel.Box3f, vexel.M44d), (vexel.Box3d, vexel.M44f),
                                    (vexel.Box3i, vexel.M44f), (vexel.Box3s, vexel.M44d)])
def test_mixed_precision(box, m):
    b = box(box().min().__class__(1, 1, 1), box().min().__class__(2, 2, 2))
    assert corners(b * diagonal(m, 2, 2, 2)) == ((2, 2, 2), (4, 4, 4))


@pytest.mark.parametrize("box", BOX3, ids=box_id)
def test_in_place_product_keeps_the_object(box):
    b = make(box, (1, 1, 1), (2, 2, 2))
    alias = b
    b *= diagonal(vexel.M44f, 2, 2, 2)
    assert b is alias
    assert corners(alias) == ((2, 2, 2), (4, 4, 4))


@pytest.mark.parametrize("box", BOX3, ids=box_id)
@pytest.mark.parametrize("operand", [2, 2.0, vexel.M33f(), "m"])
def test_other_operands_are_refused(box, operand):
    b = make(box, (1, 1, 1), (2, 2, 2))
    with pytest.raises(TypeError):
        b * operand
    with pytest.raises(TypeError):
        b *= operand
    with pytest.raises(TypeError):
        operand * b


def test_box2_has_no_matrix_product():
    with pytest.raises(TypeError):
        vexel.Box2f() * vexel.M44f()
