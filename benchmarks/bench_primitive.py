"""Times the primitive array operators against numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_primitive.py

For FloatArray, DoubleArray and IntArray it times +, *, /, < (each with an
array operand) and reduce at 10^6 and 10^2 elements, and at 10^6 the sum of
two masked references to every second element, and prints each time as a
ratio to numpy's (below 1 is faster than numpy). numpy's counterparts are
+, *, / (// for ints, whose division truncates here), < and sum(), and for
the masked sum + of the selected elements, taken out beforehand.
"""

import argparse
import timeit

import numpy as np

import vexel
from pool_threads import this_process_header

CLASSES = [
    ("FloatArray", vexel.FloatArray, np.float32),
    ("DoubleArray", vexel.DoubleArray, np.float64),
    ("IntArray", vexel.IntArray, np.int32),
]

OPERATIONS = [
    ("+", lambda a, b: a + b, lambda a, b: a + b),
    ("*", lambda a, b: a * b, lambda a, b: a * b),
    ("/", lambda a, b: a / b, None),
    ("<", lambda a, b: a < b, lambda a, b: a < b),
    ("reduce", lambda a, b: a.reduce(), lambda a, b: a.sum()),
]


def numpy_division(dtype):
    if np.issubdtype(dtype, np.integer):
        return lambda a, b: a // b
    return lambda a, b: a / b


def make_data(dtype, length, rng):
    if np.issubdtype(dtype, np.integer):
        return (rng.integers(1, 1000, length).astype(dtype),
                rng.integers(1, 1000, length).astype(dtype))
    return (rng.uniform(0.5, 2.0, length).astype(dtype),
            rng.uniform(0.5, 2.0, length).astype(dtype))


def to_vexel(cls, values):
    array = cls(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = v
    return array


def best_time(fn, a, b, number, repeat):
    return min(timeit.repeat(lambda: fn(a, b), number=number, repeat=repeat)) / number


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()

    rng = np.random.default_rng(12345)
    sizes = [(10 ** 6, 20), (10 ** 2, 20000)]
    print(this_process_header())
    print(f"{'class':<12} {'op':<7} {'n':>8} {'vexel us':>10} {'numpy us':>10} {'ratio':>7}")
    for name, cls, dtype in CLASSES:
        for length, number in sizes:
            na, nb = make_data(dtype, length, rng)
            va, vb = to_vexel(cls, na), to_vexel(cls, nb)
            for op, vexel_fn, numpy_fn in OPERATIONS:
                numpy_fn = numpy_fn or numpy_division(dtype)
                tv = best_time(vexel_fn, va, vb, number, args.repeat)
                tn = best_time(numpy_fn, na, nb, number, args.repeat)
                print(f"{name:<12} {op:<7} {length:>8} {tv * 1e6:>10.2f} {tn * 1e6:>10.2f} "
                      f"{tv / tn:>7.2f}")
            if length >= 10 ** 6:
                mask = vexel.IntArray(0, length)
                mask[::2] = 1
                tv = best_time(lambda a, b: a + b, va[mask], vb[mask], number, args.repeat)
                tn = best_time(lambda a, b: a + b, na[::2].copy(), nb[::2].copy(), number, args.repeat)
                print(f"{name:<12} {'masked+':<7} {length:>8} {tv * 1e6:>10.2f} {tn * 1e6:>10.2f} "
                      f"{tv / tn:>7.2f}")


if __name__ == "__main__":
    main()
