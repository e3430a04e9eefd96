"""The matrix array classes M33fArray, M33dArray, M44fArray, M44dArray."""

import gc

import pytest

import vexel
from conftest import int_array, raises_exactly
from matrix_cases import M33d, M33f, M44d, M44f, counting, name_of

ARRAYS = [(vexel.M33fArray, M33f), (vexel.M33dArray, M33d), (vexel.M44fArray, M44f), (vexel.M44dArray, M44d)]
IDS = [a.__name__ for a, _ in ARRAYS]


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_construction_and_default_element(A, M):
    a = A(3)
    assert len(a) == 3 and all(a[i] == M() for i in range(3))
    b = A(counting(M), 2)
    assert b[1] == counting(M)
    assert len(A(M(), 0)) == 0
    assert A.__doc__.startswith("Fixed length array of VERIV_NAMESPACE::Matrix" + ("33" if "33" in A.__name__ else "44"))


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_indexes_and_their_errors(A, M):
    a = A(3)
    a[-1] = counting(M)
    assert a[2] == counting(M)
    for bad in (3, -4):
        with raises_exactly(IndexError, "Index out of range"):
            a[bad]
        with raises_exactly(IndexError, "Index out of range"):
            a[bad] = counting(M)
    assert all(a[i] == M() for i in range(2))


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_elements_are_live_references(A, M):
    a = A(2)
    e = a[0]
    e[0][1] = 7
    assert a[0][0][1] == 7
    e.makeIdentity()
    assert a[0] == M()
    del a
    gc.collect()
    e[1][1] = 3
    assert e[1][1] == 3


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_slices_copy_and_copies_share(A, M):
    a = A(4)
    b = a[1:3]
    b[0] = counting(M)
    assert a[1] == M()
    c = A(a)
    c[0] = counting(M)
    assert a[0] == counting(M)


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_masked_references(A, M):
    a = A(4)
    r = a[int_array([0, 1, 0, 1])]
    assert len(r) == 2
    r[0] = counting(M)
    assert a[1] == counting(M) and a[0] == M()
    r[-1] = counting(M, 5)
    assert a[3] == counting(M, 5)
    with pytest.raises(vexel.NoImplExc):
        r[int_array([1, 0])]


@pytest.mark.parametrize("A, M", ARRAYS, ids=IDS)
def test_assignment_of_arrays_and_ifelse(A, M):
    a = A(3)
    one = A(counting(M), 1)
    a[1] = one
    assert a[1] == counting(M)
    with raises_exactly(IndexError, "Dimensions of source do not match destination"):
        a[1] = A(2)
    with raises_exactly(vexel.ArgExc, "Dimensions of source do not match destination"):
        a.ifelse(int_array([1, 0]), counting(M))
    chosen = a.ifelse(int_array([1, 0, 1]), counting(M, 9))
    assert [chosen[i] for i in range(3)] == [M(), counting(M, 9), M()]
    a[int_array([1, 0, 1])] = counting(M, 2)
    assert a[2] == counting(M, 2)
