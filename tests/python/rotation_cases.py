"""Shared rows of the rotation tests: the 24 orders with their values and
decoded flags, and the classes of each precision."""

import math

import vexel

# name, value, initial axis, parity even, initial axis repeated, frame static
ORDERS = [
    ("XYZ", 257, 0, True, False, True), ("XZY", 1, 0, False, False, True),
    ("YZX", 4353, 1, True, False, True), ("YXZ", 4097, 1, False, False, True),
    ("ZXY", 8449, 2, True, False, True), ("ZYX", 8193, 2, False, False, True),
    ("XZX", 17, 0, False, True, True), ("XYX", 273, 0, True, True, True),
    ("YXY", 4113, 1, False, True, True), ("YZY", 4369, 1, True, True, True),
    ("ZYZ", 8209, 2, False, True, True), ("ZXZ", 8465, 2, True, True, True),
    ("XYZr", 8192, 2, False, False, False), ("XZYr", 8448, 2, True, False, False),
    ("YZXr", 4096, 1, False, False, False), ("YXZr", 4352, 1, True, False, False),
    ("ZXYr", 0, 0, False, False, False), ("ZYXr", 256, 0, True, False, False),
    ("XZXr", 8464, 2, True, True, False), ("XYXr", 8208, 2, False, True, False),
    ("YXYr", 4368, 1, True, True, False), ("YZYr", 4112, 1, False, True, False),
    ("ZYZr", 272, 0, True, True, False), ("ZXZr", 16, 0, False, True, False),
]
ORDER_NAMES = [row[0] for row in ORDERS]

# Euler class, its vector class, its quaternion class, matrices, arrays.
FAMILIES = [
    dict(euler=vexel.Eulerf, other=vexel.Eulerd, vec=vexel.V3f, quat=vexel.Quatf, m33=vexel.M33f,
         m44=vexel.M44f, euler_array=vexel.EulerfArray, quat_array=vexel.QuatfArray,
         vec_array=vexel.V3fArray, scalar_array=vexel.FloatArray, m33_array=vexel.M33fArray,
         m44_array=vexel.M44fArray, eps=1e-5),
    dict(euler=vexel.Eulerd, other=vexel.Eulerf, vec=vexel.V3d, quat=vexel.Quatd, m33=vexel.M33d,
         m44=vexel.M44d, euler_array=vexel.EulerdArray, quat_array=vexel.QuatdArray,
         vec_array=vexel.V3dArray, scalar_array=vexel.DoubleArray, m33_array=vexel.M33dArray,
         m44_array=vexel.M44dArray, eps=1e-12),
]
FAMILY_IDS = ["float", "double"]

HALF_PI = math.pi / 2


def close(a, b, eps):
    return all(abs(x - y) <= eps for x, y in zip(a, b))


def quat_values(q):
    v = q.v()
    return (q.r(), v.x, v.y, v.z)


def matrix_values(m):
    n = len(m)
    return [m[i][j] for i in range(n) for j in range(n)]
