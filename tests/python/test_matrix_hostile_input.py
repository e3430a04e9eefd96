"""Inputs that must raise and never crash or write outside a matrix."""

import pytest

import vexel
from matrix_cases import M33f, M44d, M44f


class LyingTuple(tuple):
    """Claims more items than it holds."""

    def __len__(self):
        return 4


class FailingLength(tuple):
    def __len__(self):
        raise KeyError("no length")


@pytest.mark.parametrize("call", [
    lambda: M44f(LyingTuple((1, 2)), (1, 2, 3, 4), (1, 2, 3, 4), (1, 2, 3, 4)),
    lambda: M44f().scale(LyingTuple((1,))),
    lambda: M44f().shear(LyingTuple(())),
    lambda: vexel.Shear6f(LyingTuple((1, 2))),
    lambda: M44f().translate(LyingTuple((1, 2))),
])
def test_sequences_claiming_more_items(call):
    with pytest.raises((IndexError, vexel.LogicExc)):
        call()


@pytest.mark.parametrize("call", [
    lambda: M33f(FailingLength(), (1, 2, 3), (1, 2, 3)),
    lambda: M44d().setScale(FailingLength()),
    lambda: vexel.Shear6d() + FailingLength(),
])
def test_errors_of_len_pass_through(call):
    with pytest.raises(KeyError):
        call()


@pytest.mark.parametrize("index", [2 ** 63, -(2 ** 63) - 1, 2 ** 100])
def test_huge_indexes(index):
    with pytest.raises((IndexError, OverflowError, TypeError)):
        M44f()[index]
    with pytest.raises((IndexError, OverflowError, TypeError)):
        M44f()[0][index]
    with pytest.raises((IndexError, OverflowError, TypeError)):
        vexel.M44fArray(2)[index] = M44f()
    with pytest.raises((vexel.LogicExc, OverflowError, TypeError)):
        vexel.Shear6f()[index]


def test_huge_minor_indexes():
    with pytest.raises((IndexError, OverflowError, TypeError)):
        M44f().fastMinor(0, 1, 2 ** 40, 0, 1, 2)
    assert M44f().minorOf(2 ** 30, -(2 ** 30)) == M44f().minorOf(3, 0)


def test_nan_and_infinite_matrices_return():
    m = M44f(float("nan"))
    m.inverse(False)
    m.gjInverse(False)
    m.singularValueDecomposition(False)
    m.symmetricEigensolve()
    m.extractSHRT(vexel.V3f(), vexel.V3f(), vexel.V3f(), vexel.V3f(), 0)
    M44f(float("inf")).singularValueDecomposition(True)
    m.rotationMatrix((float("nan"), 0, 0), (1, 0, 0))
    m.rotationMatrixWithUpDir((1, 0, 0), (float("inf"), 0, 0), (0, float("nan"), 0))
