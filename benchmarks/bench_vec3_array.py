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

import numpy as np

import vexel
from against_numpy import argument_parser, print_table, random_operands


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


def positive(rng, shape):
    return rng.integers(1, 1000, shape)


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


def main():
    parser = argument_parser(__doc__)
    parser.add_argument("--element", choices=["float", "int"], default="float")
    args = parser.parse_args()

    if args.element == "int":
        print_table(INT_OPERATIONS, random_operands(vexel.V3iArray, args.length, np.int32, positive), args)
    else:
        print_table(OPERATIONS, random_operands(vexel.V3fArray, args.length), args)


if __name__ == "__main__":
    main()
