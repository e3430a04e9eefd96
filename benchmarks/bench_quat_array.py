"""Times the QuatfArray members against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_quat_array.py

For arrays of 2 * 10^5 unit quaternions and vectors it times the
element-wise product, the rotation of a vector array, angle, axis and ==,
and numpy doing the same work on (N, 4) and (N, 3) float32 arrays. Each time
is the best of the repeats, the two sides timed in turns, and is printed
with its ratio to numpy's (below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header


def numpy_product(a, b):
    ar, av, br, bv = a[:, 0], a[:, 1:], b[:, 0], b[:, 1:]
    out = np.empty_like(a)
    out[:, 0] = ar * br - np.einsum("ij,ij->i", av, bv)
    out[:, 1:] = av * br[:, None] + bv * ar[:, None] + np.cross(av, bv)
    return out


def numpy_rotate(q, v):
    # v rotated by the unit quaternion q = (r, u): with t = 2 u x v, v + r t + u x t.
    r, u = q[:, 0:1], q[:, 1:]
    t = 2.0 * np.cross(u, v)
    return v + r * t + np.cross(u, t)


def numpy_angle(q):
    return 2.0 * np.arctan2(np.linalg.norm(q[:, 1:], axis=1), q[:, 0])


def numpy_axis(q):
    v = q[:, 1:]
    n = np.linalg.norm(v, axis=1)[:, None]
    return np.divide(v, n, out=np.zeros_like(v), where=n != 0)


# name, the vexel form, the numpy form
OPERATIONS = [
    ("q * q", lambda q, v: q * q, lambda q, v: numpy_product(q, q)),
    ("v * q", lambda q, v: v * q, lambda q, v: numpy_rotate(q, v)),
    ("angle", lambda q, v: q.angle(), lambda q, v: numpy_angle(q)),
    ("axis", lambda q, v: q.axis(), lambda q, v: numpy_axis(q)),
    ("== q", lambda q, v: q == vexel.Quatf(), lambda q, v: np.all(q == np.float32([1, 0, 0, 0]), axis=1)),
]


def best_times(vexel_fn, numpy_fn, operands, number, repeat):
    vq, vv, nq, nv = operands
    tv = tn = float("inf")
    for _ in range(repeat):
        tv = min(tv, timeit.timeit(lambda: vexel_fn(vq, vv), number=number) / number)
        tn = min(tn, timeit.timeit(lambda: numpy_fn(nq, nv), number=number) / number)
    return tv, tn


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--length", type=int, default=2 * 10 ** 5)
    parser.add_argument("--number", type=int, default=10)
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    nq = rng.normal(size=(args.length, 4)).astype(np.float32)
    nq /= np.linalg.norm(nq, axis=1)[:, None]
    nv = rng.uniform(-10.0, 10.0, (args.length, 3)).astype(np.float32)
    vq, vv = vexel.QuatfArray(args.length), vexel.V3fArray(args.length)
    for i, (q, v) in enumerate(zip(nq.tolist(), nv.tolist())):
        vq[i] = vexel.Quatf(*q)
        vv[i] = tuple(v)

    print(f"QuatfArray of {args.length} elements against numpy (N, 4) float32")
    print(this_process_header())
    print(f"{'op':<7} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fn in OPERATIONS:
        tv, tn = best_times(vexel_fn, numpy_fn, (vq, vv, nq, nv), args.number, args.repeat)
        print(f"{name:<7} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")


if __name__ == "__main__":
    main()
