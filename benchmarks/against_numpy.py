"""What the vector array benchmarks share: their options, their operands,
the timing of a vexel form against numpy's forms and the table they print.

An operation is a row (name, the vexel form, numpy's forms): each form takes
two operands, the vexel ones or the numpy ones. numpy has several ways to
the same result; each is timed and the fastest is the reference.
"""

import argparse
import timeit

import numpy as np

from pool_threads import this_process_header


def argument_parser(doc):
    """The options every vector array benchmark takes, described by the first
    line of doc: --length, --number and --repeat."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=7)
    return parser


def uniform(rng, shape):
    return rng.uniform(-10.0, 10.0, shape)


def to_vexel(values, array_class):
    """The rows of a 2-D numpy array as an array of array_class."""
    array = array_class(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = tuple(v)
    return array


def random_operands(array_class, length, dtype=np.float32, draw=uniform):
    """Two numpy arrays of length rows as wide as array_class's vectors,
    drawn one after the other by draw(rng, shape) from one seed, and the same
    values in arrays of array_class: (vexel a, vexel b, numpy a, numpy b)."""
    rng = np.random.default_rng(12345)
    shape = (length, len(array_class(1)[0]))
    na = draw(rng, shape).astype(dtype)
    nb = draw(rng, shape).astype(dtype)
    return to_vexel(na, array_class), to_vexel(nb, array_class), na, nb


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


def print_table(operations, operands, args):
    """A title naming both sides' operands, the pool's thread count, then one
    line per operation: the two times and their ratio (below 1 is faster
    than numpy)."""
    va, _, na, _ = operands
    print(f"{type(va).__name__} of {len(va)} elements against numpy (N, {na.shape[1]}) {na.dtype}")
    print(this_process_header())
    print(f"{'op':<11} {'vexel ms':>9} {'numpy ms':>9} {'ratio':>6}")
    for name, vexel_fn, numpy_fns in operations:
        tv, tn = best_times(vexel_fn, numpy_fns, operands, args.number, args.repeat)
        print(f"{name:<11} {tv * 1e3:>9.3f} {tn * 1e3:>9.3f} {tv / tn:>6.2f}")
