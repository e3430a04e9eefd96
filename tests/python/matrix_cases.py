"""Classes and helpers shared by the matrix tests."""

import struct

import vexel

M33f, M33d, M44f, M44d = vexel.M33f, vexel.M33d, vexel.M44f, vexel.M44d
ALL = [M33f, M33d, M44f, M44d]
SIZE = {M33f: 3, M33d: 3, M44f: 4, M44d: 4}
IS_FLOAT = {M33f: True, M33d: False, M44f: True, M44d: False}
PARTNER = {M33f: M33d, M33d: M33f, M44f: M44d, M44d: M44f}
VEC = {M44f: vexel.V3f, M44d: vexel.V3d}
VEC_ARRAY = {vexel.V3f: vexel.V3fArray, vexel.V3d: vexel.V3dArray}
NAN = float("nan")


def name_of(cls):
    return cls.__name__


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def elements(m):
    n = len(m)
    return [[m[r][c] for c in range(n)] for r in range(n)]


def from_rows(cls, rows):
    return cls(*[tuple(r) for r in rows])


def counting(cls, start=1):
    """The matrix with elements start, start + 1, ... row by row."""
    n = SIZE[cls]
    return cls(*[float(start + i) for i in range(n * n)])


def near(a, b, tol):
    return all(abs(x - y) <= tol for ra, rb in zip(elements(a), elements(b)) for x, y in zip(ra, rb))


def product(a, b):
    n = len(a)
    return [[sum(a[i][k] * b[k][j] for k in range(n)) for j in range(n)] for i in range(n)]
