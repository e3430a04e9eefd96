"""Times M44f.multVecMatrix and multDirMatrix on a V3fArray against numpy on
the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_matrix_transform.py

For 10^6 points (the default) it times the matrix forms and numpy doing the
same work on an (N, 3) float32 array: the homogeneous product with the
division by w for points, the 3x3 block product for directions. numpy's
forms are timed too and the fastest is the reference; all forms are timed
in turns and the best of the repeats is kept. Each time is printed with its
ratio to numpy's (below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header


def numpy_points(m, a):
    h = a @ m[:3, :] + m[3, :]
    return h[:, :3] / h[:, 3:4]


def numpy_points_affine(m, a):
    # numpy's best case: a known affine matrix skips the division by w.
    return a @ m[:3, :3] + m[3, :3]


def numpy_directions(m, a):
    return a @ m[:3, :3]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()

    rng = np.random.default_rng(1)
    values = rng.uniform(-10, 10, size=(args.length, 3)).astype(np.float32)
    array = vexel.V3fArray(args.length)
    for i, v in enumerate(values.tolist()):
        array[i] = tuple(v)
    rows = ((0.9, 0.1, -0.2, 0.0), (-0.1, 1.1, 0.3, 0.0), (0.2, -0.3, 0.8, 0.001), (1.0, 2.0, 3.0, 1.0))
    m = vexel.M44f(*rows)
    mn = np.array(rows, dtype=np.float32)

    got = m.multVecMatrix(array)
    assert np.allclose(np.array([[got[i].x, got[i].y, got[i].z] for i in range(5)]),
                       numpy_points(mn, values[:5]), rtol=1e-5)

    print(this_process_header())
    forms = [
        ("multVecMatrix", lambda: m.multVecMatrix(array), [lambda: numpy_points(mn, values),
                                                           lambda: numpy_points_affine(mn, values)]),
        ("multDirMatrix", lambda: m.multDirMatrix(array), [lambda: numpy_directions(mn, values)]),
    ]
    for name, ours, theirs in forms:
        best = {}
        for _ in range(args.repeat):
            for key, fn in [("vexel", ours)] + [("numpy%d" % k, f) for k, f in enumerate(theirs)]:
                t = timeit.timeit(fn, number=1)
                best[key] = min(best.get(key, t), t)
        reference = min(v for k, v in best.items() if k.startswith("numpy"))
        print("%-14s vexel %8.2f ms   numpy %8.2f ms   ratio %.2f" % (
            name, best["vexel"] * 1e3, reference * 1e3, best["vexel"] / reference))


if __name__ == "__main__":
    main()
