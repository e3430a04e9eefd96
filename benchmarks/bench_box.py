"""Times Box3f.extendBy and Box3f.intersects over a V3fArray against numpy.

Run by hand against a build:

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_box.py

For 10^6 points it times extending an empty Box3f by the whole array
against numpy's per-column min and max of an (N, 3) float32 array, and the
intersects flags against numpy's comparisons with the corners (all over the
columns, cast to int32). The forms are timed in turns; each time is printed
with its ratio to numpy's (below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header


def to_vexel(values):
    array = vexel.V3fArray(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = tuple(v)
    return array


def vexel_extend(points, box):
    b = vexel.Box3f()
    b.extendBy(points)
    return b


def numpy_extend(points, box):
    return points.min(axis=0), points.max(axis=0)


def vexel_intersects(points, box):
    return box.intersects(points)


def numpy_intersects(points, box):
    low, high = box
    return np.all((points >= low) & (points <= high), axis=1).astype(np.int32)


OPERATIONS = [
    ("extendBy", vexel_extend, numpy_extend),
    ("intersects", vexel_intersects, numpy_intersects),
]


def best_times(vexel_fn, numpy_fn, operands, number, repeat):
    vp, vb, npp, nb = operands
    tv = tn = float("inf")
    for _ in range(repeat):
        tv = min(tv, timeit.timeit(lambda: vexel_fn(vp, vb), number=number) / number)
        tn = min(tn, timeit.timeit(lambda: numpy_fn(npp, nb), number=number) / number)
    return tv, tn


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    npp = rng.uniform(-10.0, 10.0, (args.length, 3)).astype(np.float32)
    vp = to_vexel(npp)
    vb = vexel.Box3f(vexel.V3f(-5, -5, -5), vexel.V3f(5, 5, 5))
    nb = (np.full(3, -5, np.float32), np.full(3, 5, np.float32))
    low, high = vexel_extend(vp, vb).min(), vexel_extend(vp, vb).max()
    assert tuple(low) == tuple(npp.min(axis=0).tolist()) and tuple(high) == tuple(npp.max(axis=0).tolist())

    print(f"Box3f over a V3fArray of {args.length} points against numpy (N, 3) float32")
    print(this_process_header())
    print(f"{'op':<11} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fn in OPERATIONS:
        tv, tn = best_times(vexel_fn, numpy_fn, (vp, vb, npp, nb), args.number, args.repeat)
        print(f"{name:<11} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")


if __name__ == "__main__":
    main()
