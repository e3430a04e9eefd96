"""Times module functions on FloatArrays against numpy on the same data,
with the module's pool and with one thread, in one run.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_functions.py [--runs 5] [--length 1000000]

Each function runs on 10^6-element float32 data of both signs: abs(a);
floor, ceil and trunc against numpy's rounding followed by
.astype(np.int32); clamp(a, lo, hi) with scalar bounds and with array
bounds; lerp(a, b, t) with a scalar t and with an array t; lerpfactor(m,
a, b) against numpy's (m - a) / (b - a) where it is safe, else 0; divs and
divp of ints of both signs against numpy's truncated quotient through
float64 and its floor division. numpy's
clamp is np.minimum(np.maximum(a, lo), hi) (faster here than np.clip),
its lerp (1 - t) * a + t * b. Each time is printed with its ratio to
numpy's (below 1 is faster than numpy); bench_threads.py says how the runs
are made.
"""

import argparse

from bench_threads import in_turns, main


def to_vexel(cls, values):
    array = cls(len(values))
    for i, v in enumerate(values.tolist()):
        array[i] = v
    return array


def measure(argv):
    import numpy as np
    import vexel

    parser = argparse.ArgumentParser()
    parser.add_argument("--length", type=int, default=10 ** 6)
    parser.add_argument("--number", type=int, default=10)
    parser.add_argument("--repeat", type=int, default=9)
    args = parser.parse_args(argv)

    rng = np.random.default_rng(1)
    na = rng.uniform(-2.0, 2.0, args.length).astype(np.float32)
    nb = rng.uniform(-2.0, 2.0, args.length).astype(np.float32)
    nt = rng.uniform(0.0, 1.0, args.length).astype(np.float32)
    nlo = np.full(args.length, -1.0, np.float32)
    nhi = np.full(args.length, 1.0, np.float32)
    va, vb, vt, vlo, vhi = (to_vexel(vexel.FloatArray, x) for x in (na, nb, nt, nlo, nhi))
    ni = rng.integers(-10 ** 6, 10 ** 6, args.length).astype(np.int32)
    nj = rng.integers(1, 1000, args.length).astype(np.int32) * rng.choice(np.array([-1, 1], np.int32), args.length)
    vi, vj = to_vexel(vexel.IntArray, ni), to_vexel(vexel.IntArray, nj)
    one = np.float32(1.0)
    t = np.float32(0.25)
    big = np.finfo(np.float32).max

    def numpy_lerpfactor():
        with np.errstate(all="ignore"):
            d, n = nb - nt, na - nt
            ad = np.abs(d)
            safe = (ad > one) | (ad * big > np.abs(n))
            return np.divide(n, d, out=np.zeros_like(n), where=safe)

    cases = [
        ("abs(a)", lambda: vexel.abs(va), lambda: np.abs(na)),
        ("floor(a)", lambda: vexel.floor(va), lambda: np.floor(na).astype(np.int32)),
        ("ceil(a)", lambda: vexel.ceil(va), lambda: np.ceil(na).astype(np.int32)),
        ("trunc(a)", lambda: vexel.trunc(va), lambda: np.trunc(na).astype(np.int32)),
        ("clamp(a, -1, 1)", lambda: vexel.clamp(va, -1.0, 1.0),
         lambda: np.minimum(np.maximum(na, np.float32(-1)), np.float32(1))),
        ("clamp(a, lo, hi)", lambda: vexel.clamp(va, vlo, vhi), lambda: np.minimum(np.maximum(na, nlo), nhi)),
        ("lerp(a, b, 0.25)", lambda: vexel.lerp(va, vb, 0.25), lambda: (one - t) * na + t * nb),
        ("lerp(a, b, t)", lambda: vexel.lerp(va, vb, vt), lambda: (one - nt) * na + nt * nb),
        ("lerpfactor(a, t, b)", lambda: vexel.lerpfactor(va, vt, vb), numpy_lerpfactor),
        ("divs(i, j)", lambda: vexel.divs(vi, vj), lambda: np.trunc(ni / nj).astype(np.int32)),
        ("divp(i, j)", lambda: vexel.divp(vi, vj), lambda: ni // nj),
    ]
    return {name: in_turns(ours, theirs, args.number, args.repeat) for name, ours, theirs in cases}


if __name__ == "__main__":
    main(measure, __doc__.split("\n\n")[0])
