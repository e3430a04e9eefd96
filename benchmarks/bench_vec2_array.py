"""Times the V2fArray operations against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec2_array.py

For a V2fArray of 10^6 elements it times +, * by a scalar, dot, cross,
length and normalized, and numpy doing the same work on an (N, 2) float32
array. numpy has several ways to the same result; each is timed and the
fastest is the reference; the forms are timed in turns. Each time is
printed with its ratio to numpy's (below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header


def numpy_cross(a, b):
    return a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0]


def numpy_dot(a, b):
    return a[:, 0] * b[:, 0] + a[:, 1] * b[:, 1]


def numpy_length(a):
    return np.sqrt(numpy_dot(a, a))


# name, the V2fArray form, numpy's forms
OPERATIONS = [
    ("+", lambda a, b: a + b, [lambda a, b: a + b]),
    ("* 2.0", lambda a, b: a * 2.0, [lambda a, b: a * np.float32(2.0)]),
    ("dot", lambda a, b: a.dot(b), [numpy_dot, lambda a, b: np.einsum("ij,ij->i", a, b)]),
    ("cross", lambda a, b: a.cross(b), [numpy_cross]),
    ("length", lambda a, b: a.length(),
     [lambda a, b: numpy_length(a), lambda a, b: np.linalg.norm(a, axis=1), lambda a, b: np.hypot(a[:, 0], a[:, 1])]),
    ("normalized", lambda a, b: a.normalized(),
     [lambda a, b: a / numpy_length(a)[:, None], lambda a, b: a / np.linalg.norm(a, axis=1)[:, None]]),
]


def to_vexel(values):
    array = vexel.V2fArray(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = tuple(v)
    return array


def time_once(fn, a, b, number):
    return timeit.timeit(lambda: fn(a, b), number=number) / number


def best_times(vexel_fn, numpy_fns, operands, number, repeat):
    """The best time of the vexel form and of numpy's fastest form, timed in
    turns so that a change in the machine's load meets both."""
    va, vb, na, nb = operands
    tv = tn = float("inf")
    for _ in range(repeat):
        tv = min(tv, time_once(vexel_fn, va, vb, number))
        tn = min([tn] + [time_once(fn, na, nb, number) for fn in numpy_fns])
    return tv, tn


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    na = rng.uniform(-10.0, 10.0, (args.length, 2)).astype(np.float32)
    nb = rng.uniform(-10.0, 10.0, (args.length, 2)).astype(np.float32)
    va, vb = to_vexel(na), to_vexel(nb)

    print(f"V2fArray of {args.length} elements against numpy (N, 2) float32")
    print(this_process_header())
    print(f"{'op':<11} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fns in OPERATIONS:
        tv, tn = best_times(vexel_fn, numpy_fns, (va, vb, na, nb), args.number, args.repeat)
        print(f"{name:<11} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")


if __name__ == "__main__":
    main()
