"""Times the V4fArray operations against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec4_array.py

For a V4fArray of 10^6 elements it times +, * by a scalar, dot, length and
normalized, and numpy doing the same work on an (N, 4) float32 array; the
fastest of numpy's forms is the reference, and the forms are timed in turns
(bench_vec3_array.best_times). Each time is printed with its ratio to
numpy's (below 1 is faster than numpy).
"""

import argparse

import numpy as np

import vexel
from bench_vec3_array import best_times
from pool_threads import this_process_header


def numpy_dot(a, b):
    return a[:, 0] * b[:, 0] + a[:, 1] * b[:, 1] + a[:, 2] * b[:, 2] + a[:, 3] * b[:, 3]


def numpy_length(a):
    return np.sqrt(numpy_dot(a, a))


# name, the V4fArray form, numpy's forms
OPERATIONS = [
    ("+", lambda a, b: a + b, [lambda a, b: a + b]),
    ("* 2.0", lambda a, b: a * 2.0, [lambda a, b: a * np.float32(2.0)]),
    ("dot", lambda a, b: a.dot(b),
     [numpy_dot, lambda a, b: np.einsum("ij,ij->i", a, b)]),
    ("length", lambda a, b: a.length(),
     [lambda a, b: numpy_length(a), lambda a, b: np.linalg.norm(a, axis=1)]),
    ("normalized", lambda a, b: a.normalized(),
     [lambda a, b: a / numpy_length(a)[:, None],
      lambda a, b: a / np.linalg.norm(a, axis=1)[:, None]]),
]


def to_vexel(values):
    array = vexel.V4fArray(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = tuple(v)
    return array


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    na = rng.uniform(-10.0, 10.0, (args.length, 4)).astype(np.float32)
    nb = rng.uniform(-10.0, 10.0, (args.length, 4)).astype(np.float32)
    va, vb = to_vexel(na), to_vexel(nb)

    print(f"V4fArray of {args.length} elements against numpy (N, 4) float32")
    print(this_process_header())
    print(f"{'op':<11} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fns in OPERATIONS:
        tv, tn = best_times(vexel_fn, numpy_fns, (va, vb, na, nb), args.number, args.repeat)
        print(f"{name:<11} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")


if __name__ == "__main__":
    main()
