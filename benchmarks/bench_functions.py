"""Times the module functions abs, clamp and lerp on FloatArrays against
numpy on the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_functions.py

Each function runs on 10^6-element float32 data: abs(a); clamp(a, lo, hi)
with scalar bounds and with array bounds; lerp(a, b, t) with a scalar t and
with an array t. numpy's counterparts are np.abs,
np.minimum(np.maximum(a, lo), hi) (faster here than np.clip) and
(1 - t) * a + t * b. Each time is printed with its ratio to numpy's (below
1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel


def to_vexel(values):
    array = vexel.FloatArray(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = v
    return array


def best_time(fn, number, repeat):
    return min(timeit.repeat(fn, number=number, repeat=repeat)) / number


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()

    rng = np.random.default_rng(1)
    na = rng.uniform(-2.0, 2.0, args.length).astype(np.float32)
    nb = rng.uniform(-2.0, 2.0, args.length).astype(np.float32)
    nt = rng.uniform(0.0, 1.0, args.length).astype(np.float32)
    nlo = np.full(args.length, -1.0, np.float32)
    nhi = np.full(args.length, 1.0, np.float32)
    va, vb, vt, vlo, vhi = (to_vexel(x) for x in (na, nb, nt, nlo, nhi))
    one_minus = np.float32(1.0)
    t = np.float32(0.25)

    cases = [
        ("abs(a)", lambda: vexel.abs(va), lambda: np.abs(na)),
        ("clamp(a, -1, 1)", lambda: vexel.clamp(va, -1.0, 1.0), lambda: np.minimum(np.maximum(na, np.float32(-1)), np.float32(1))),
        ("clamp(a, lo, hi)", lambda: vexel.clamp(va, vlo, vhi), lambda: np.minimum(np.maximum(na, nlo), nhi)),
        ("lerp(a, b, 0.25)", lambda: vexel.lerp(va, vb, 0.25), lambda: (one_minus - t) * na + t * nb),
        ("lerp(a, b, t)", lambda: vexel.lerp(va, vb, vt), lambda: (one_minus - nt) * na + nt * nb),
    ]
    print("FloatArray, %d elements (best of %d x %d)" % (args.length, args.repeat, args.number))
    print("%-18s %12s %12s %8s" % ("call", "vexel (ms)", "numpy (ms)", "ratio"))
    for name, ours, theirs in cases:
        mine = best_time(ours, args.number, args.repeat)
        reference = best_time(theirs, args.number, args.repeat)
        print("%-18s %12.3f %12.3f %8.2f" % (name, mine * 1e3, reference * 1e3, mine / reference))


if __name__ == "__main__":
    main()
