"""Times the V4fArray operations against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_vec4_array.py

For a V4fArray of 10^6 elements it times +, * by a scalar, dot, length and
normalized, and numpy doing the same work on an (N, 4) float32 array; the
fastest of numpy's forms is the reference, and the forms are timed in turns
(against_numpy.best_times). Each time is printed with its ratio to numpy's
(below 1 is faster than numpy).
"""

import numpy as np

import vexel
from against_numpy import argument_parser, print_table, random_operands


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


def main():
    args = argument_parser(__doc__).parse_args()
    print_table(OPERATIONS, random_operands(vexel.V4fArray, args.length), args)


if __name__ == "__main__":
    main()
