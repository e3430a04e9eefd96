"""Times the V3fArray (or V3iArray) operations against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec3_array.py
    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec3_array.py --element int

For a V3fArray of 10^6 elements it times +, * by a scalar, dot, cross,
length and normalized, and numpy doing the same work on an (N, 3) float32
array. With --element int: a V3iArray of positive values against an (N, 3)
int32 array, timing +, * and / by a scalar (the divisor check included), /
by a vector array, dot and cross. numpy has several ways to the same result; each is timed and the
fastest is the reference; the forms are timed in turns. Each time is printed with its ratio to numpy's
(below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header


def numpy_cross(a, b):
    c = np.empty_like(a)
    c[:, 0] = a[:, 1] * b[:, 2] - a[:, 2] * b[:, 1]
    c[:, 1] = a[:, 2] * b[:, 0] - a[:, 0] * b[:, 2]
    c[:, 2] = a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0]
    return c


def numpy_dot(a, b):
    return a[:, 0] * b[:, 0] + a[:, 1] * b[:, 1] + a[:, 2] * b[:, 2]


def numpy_length(a):
    return np.sqrt(numpy_dot(a, a))


# name, the V3fArray form, numpy's forms
OPERATIONS = [
    ("+", lambda a, b: a + b, [lambda a, b: a + b]),
    ("* 2.0", lambda a, b: a * 2.0, [lambda a, b: a * np.float32(2.0)]),
    ("dot", lambda a, b: a.dot(b),
     [numpy_dot, lambda a, b: np.einsum("ij,ij->i", a, b)]),
    ("cross", lambda a, b: a.cross(b), [numpy_cross, lambda a, b: np.cross(a, b)]),
    ("length", lambda a, b: a.length(),
     [lambda a, b: numpy_length(a), lambda a, b: np.linalg.norm(a, axis=1)]),
    ("normalized", lambda a, b: a.normalized(),
     [lambda a, b: a / numpy_length(a)[:, None],
      lambda a, b: a / np.linalg.norm(a, axis=1)[:, None]]),
]


# the same for the int elements; the values are positive, where numpy's
# floor division equals the truncating one
INT_OPERATIONS = [
    ("+", lambda a, b: a + b, [lambda a, b: a + b]),
    ("* 3", lambda a, b: a * 3, [lambda a, b: a * np.int32(3)]),
    ("/ 3", lambda a, b: a / 3, [lambda a, b: a // np.int32(3)]),
    ("/ b", lambda a, b: a / b, [lambda a, b: a // b]),
    ("dot", lambda a, b: a.dot(b),
     [numpy_dot, lambda a, b: np.einsum("ij,ij->i", a, b)]),
    ("cross", lambda a, b: a.cross(b), [numpy_cross, lambda a, b: np.cross(a, b)]),
]


def to_vexel(values, array_class=vexel.V3fArray):
    array = array_class(len(values))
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
    parser.add_argument("--element", choices=["float", "int"], default="float")
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    if args.element == "int":
        na = rng.integers(1, 1000, (args.length, 3)).astype(np.int32)
        nb = rng.integers(1, 1000, (args.length, 3)).astype(np.int32)
        va, vb = to_vexel(na, vexel.V3iArray), to_vexel(nb, vexel.V3iArray)
        operations, title = INT_OPERATIONS, ("V3iArray", "int32")
    else:
        na = rng.uniform(-10.0, 10.0, (args.length, 3)).astype(np.float32)
        nb = rng.uniform(-10.0, 10.0, (args.length, 3)).astype(np.float32)
        va, vb = to_vexel(na), to_vexel(nb)
        operations, title = OPERATIONS, ("V3fArray", "float32")

    print(f"{title[0]} of {args.length} elements against numpy (N, 3) {title[1]}")
    print(this_process_header())
    print(f"{'op':<11} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fns in operations:
        tv, tn = best_times(vexel_fn, numpy_fns, (va, vb, na, nb), args.number, args.repeat)
        print(f"{name:<11} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")


if __name__ == "__main__":
    main()
