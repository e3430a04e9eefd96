"""Rows of the matrix classes: live views with the index rule -N .. N-1."""

import gc

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import ALL, M33d, M33f, M44d, SIZE, counting, name_of


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_indexes_from_both_ends(cls):
    n = SIZE[cls]
    m = counting(cls)
    assert m[-1][-1] == n * n
    assert list(m[-n]) == list(m[0])
    assert len(m[0]) == n
    assert type(m[0]).__name__ == cls.__name__ + "Row"


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("where", ["row", "column"])
@pytest.mark.parametrize("offset", [0, -1])
def test_indexes_out_of_range(cls, where, offset):
    n = SIZE[cls]
    bad = n if offset == 0 else -n - 1
    m = counting(cls)
    with raises_exactly(IndexError, "Index out of range"):
        if where == "row":
            m[bad]
        else:
            m[0][bad]
    with raises_exactly(IndexError, "Index out of range"):
        m[0][bad] = 1
    assert m == counting(cls)


def test_writes_through_rows_and_later_changes_are_seen():
    m = M33f()
    m[1][2] = 5
    assert m == M33f(1, 0, 0, 0, 1, 5, 0, 0, 1)
    r = m[0]
    r[1] = 7
    assert m[0][1] == 7.0
    m.makeIdentity()
    assert r[0] == 1.0 and r[1] == 0.0


def test_float_row_stores_the_nearest_float():
    f, d = M33f(), M33d()
    f[0][0] = 0.1
    d[0][0] = 0.1
    assert f[0][0] == 0.10000000149011612 and d[0][0] == 0.1


def test_row_keeps_its_matrix_alive():
    r = M33f(5)[2]
    gc.collect()
    assert list(r) == [5.0, 5.0, 5.0]


def test_iteration_and_what_is_not_allowed():
    assert list(M33f()[1]) == [0.0, 1.0, 0.0]
    assert len(list(M44d())) == 4
    with pytest.raises(TypeError):
        M33f()[0] = (1, 2, 3)
    with pytest.raises(TypeError):
        M33f()["a"]
    with pytest.raises(RuntimeError):
        vexel.M33fRow()


def test_huge_index_is_out_of_range():
    with raises_exactly(IndexError, "Index out of range"):
        M33f()[2 ** 70]
