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


NAN, INF = float("nan"), float("inf")


@pytest.mark.parametrize("fill", [NAN, INF], ids=["nan", "inf"])
@pytest.mark.parametrize("call, answer", [
    (lambda m: m.inverse(False), (M44f,)),
    (lambda m: m.gjInverse(False), (M44f,)),
    (lambda m: m.singularValueDecomposition(False), (M44f, vexel.V4f, M44f)),
    (lambda m: m.singularValueDecomposition(True), (M44f, vexel.V4f, M44f)),
    (lambda m: m.symmetricEigensolve(), (M44f, vexel.V4f)),
    (lambda m: m.extractSHRT(vexel.V3f(), vexel.V3f(), vexel.V3f(), vexel.V3f(), 0), (int,)),
], ids=["inverse", "gjInverse", "svd", "svd positive", "symmetricEigensolve", "extractSHRT"])
def test_nan_and_infinite_matrices_answer_and_stay(call, answer, fill):
    m = M44f(fill)
    before = repr(m)
    result = call(m)
    parts = result if isinstance(result, tuple) else (result,)
    assert tuple(type(p) for p in parts) == answer
    assert repr(m) == before


@pytest.mark.parametrize("call", [
    lambda m: m.rotationMatrix((NAN, 0, 0), (1, 0, 0)),
    lambda m: m.rotationMatrixWithUpDir((1, 0, 0), (INF, 0, 0), (0, NAN, 0)),
], ids=["rotationMatrix", "rotationMatrixWithUpDir"])
def test_rotation_from_nan_and_infinite_directions_returns_the_receiver(call):
    m = M44f(NAN)
    assert call(m) is m
