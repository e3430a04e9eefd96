"""Times the V2fArray operations against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec2_array.py

For a V2fArray of 10^6 elements it times +, * by a scalar, dot, cross,
length and normalized, and numpy doing the same work on an (N, 2) float32
array. numpy has several ways to the same result; each is timed and the
fastest is the reference; the forms are timed in turns. Each time is
printed with its ratio to numpy's (below 1 is faster than numpy).
"""

import numpy as np

import vexel
from against_numpy import argument_parser, print_table, random_operands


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


def main():
    args = argument_parser(__doc__).parse_args()
    print_table(OPERATIONS, random_operands(vexel.V2fArray, args.length), args)


if __name__ == "__main__":
    main()
