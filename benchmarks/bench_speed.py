"""Times the array operators, the off-stride paths and the small vector
operators against numpy in one run, with the module's worker pool and
without it, and prints each time as a ratio to numpy's (below 1 is faster).

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_speed.py

Each thread count runs in a child interpreter of its own (the pool is made
at import): the default (VEXEL_NUM_THREADS unset) and VEXEL_NUM_THREADS=1.
numpy runs in the same child, so both sides see the same machine load;
the load average is printed with the figures.
"""

import json
import os
import subprocess
import sys
import timeit

from pool_threads import pool_header

# numpy's own threading and cache settings stay at their defaults here.
for name in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE"):
    os.environ.pop(name, None)


def best(fn, number, repeat=5):
    return min(timeit.repeat(fn, number=number, repeat=repeat)) / number


def measure(one_thread):
    import numpy as np
    import vexel

    rng = np.random.default_rng(3)
    rows = {}

    def ratio(name, ours, theirs, number):
        rows[name] = best(ours, number) / best(theirs, number)

    for n, number in ((10**6, 20), (10**7, 3)):
        a, b = vexel.FloatArray(1.25, n), vexel.FloatArray(0.75, n)
        na = rng.uniform(0.5, 2, n).astype(np.float32)
        nb = rng.uniform(0.5, 2, n).astype(np.float32)
        ratio("FloatArray a + b  %.0e" % n, lambda: a + b, lambda: na + nb, number)
        ratio("FloatArray a * s  %.0e" % n, lambda: a * 2.0, lambda: na * np.float32(2.0), number)
        ratio("FloatArray a < b  %.0e" % n, lambda: a < b, lambda: na < nb, number)
        u, w = vexel.V3fArray(vexel.V3f(1, 2, 3), n), vexel.V3fArray(vexel.V3f(3, 2, 1), n)
        nu = rng.uniform(0.5, 2, (n, 3)).astype(np.float32)
        nw = rng.uniform(0.5, 2, (n, 3)).astype(np.float32)
        ratio("V3fArray a + b  %.0e" % n, lambda: u + w, lambda: nu + nw, number)
        ratio("V3fArray a * s  %.0e" % n, lambda: u * 2.0, lambda: nu * np.float32(2.0), number)

    n = 10**6
    u, w = vexel.V3fArray(vexel.V3f(1, 2, 3), n), vexel.V3fArray(vexel.V3f(3, 2, 1), n)
    nu = rng.uniform(0.5, 2, (n, 3)).astype(np.float32)
    nw = rng.uniform(0.5, 2, (n, 3)).astype(np.float32)
    ratio("V3fArray dot  1e+06", lambda: u.dot(w), lambda: (nu * nw).sum(axis=1), 20)
    ratio("V3fArray length  1e+06", lambda: u.length(),
          lambda: np.sqrt((nu * nu).sum(axis=1)), 20)
    ratio("V3fArray normalized  1e+06", lambda: u.normalized(),
          lambda: nu / np.sqrt((nu * nu).sum(axis=1))[:, None], 20)

    if one_thread:
        a, b = vexel.FloatArray(1.25, n), vexel.FloatArray(0.75, n)
        mask = vexel.IntArray(0, n)
        mask[::2] = 1
        ma, mb = a[mask], b[mask]
        na = rng.uniform(0.5, 2, n).astype(np.float32)
        nb = rng.uniform(0.5, 2, n).astype(np.float32)
        keep = np.zeros(n, dtype=bool)
        keep[::2] = True
        ca, cb = na[keep], nb[keep]
        ratio("ma + mb  1e+06", lambda: ma + mb, lambda: ca + cb, 20)
        ratio("a[::2] + b[::2]  1e+06", lambda: a[::2] + b[::2], lambda: na[::2] + nb[::2], 20)
        ratio("a[:]  1e+06", lambda: a[:], lambda: na[:].copy(), 20)
        f = vexel.FloatArray(0.5, n)
        nf = na.copy()

        def view_assign():
            u.x[:] = f

        def numpy_view_assign():
            nu[:, 0] = nf

        ratio("u.x[:] = f  1e+06", view_assign, numpy_view_assign, 20)
        p, q = vexel.V3f(1, 2, 3), vexel.V3f(3, 2, 1)
        np_p = np.array((1, 2, 3), dtype=np.float32)
        np_q = np.array((3, 2, 1), dtype=np.float32)
        ratio("V3f + V3f", lambda: p + q, lambda: np_p + np_q, 100000)
        ratio("V3f * 2.0", lambda: p * 2.0, lambda: np_p * 2.0, 100000)
        ratio("V3f(x, y, z)", lambda: vexel.V3f(1.0, 2.0, 3.0),
              lambda: np.array((1.0, 2.0, 3.0), dtype=np.float32), 100000)

    small_a, small_b = vexel.FloatArray(1.25, 100), vexel.FloatArray(0.75, 100)
    small_u = vexel.V3fArray(vexel.V3f(1, 2, 3), 100)
    seconds = {
        "FloatArray a + b  1e+02": best(lambda: small_a + small_b, 100000),
        "V3fArray length  1e+02": best(lambda: small_u.length(), 100000),
    }
    return {"ratios": rows, "small": seconds}


def run_child(threads, script=__file__):
    """Runs script --child in an interpreter with VEXEL_NUM_THREADS set to
    threads (unset for None) and returns what it printed, read as JSON."""
    env = dict(os.environ)
    env.pop("VEXEL_NUM_THREADS", None)
    if threads is not None:
        env["VEXEL_NUM_THREADS"] = threads
    done = subprocess.run([sys.executable, script, "--child"] + (["1"] if threads == "1" else []),
                          env=env, capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def main():
    if "--child" in sys.argv:
        print(json.dumps(measure(one_thread=sys.argv[-1] == "1")))
        return
    threads = os.environ.get("VEXEL_NUM_THREADS")
    load_before = os.getloadavg()
    pooled = run_child(threads)
    inline = run_child("1")
    load_after = os.getloadavg()
    print(pool_header(threads))
    print("hardware threads %d; load average %.1f before, %.1f after"
          % (os.cpu_count(), load_before[0], load_after[0]))
    print("%-30s %10s %10s" % ("ratio to numpy", "pool", "1 thread"))
    for name, value in inline["ratios"].items():
        pool_value = pooled["ratios"].get(name)
        print("%-30s %10s %10.2f" % (name, "%.2f" % pool_value if pool_value else "", value))
    print("%-30s %10s %10s" % ("10^2 elements, us per call", "pool", "1 thread"))
    for name, value in inline["small"].items():
        print("%-30s %10.2f %10.2f" % (name, pooled["small"][name] * 1e6, value * 1e6))


if __name__ == "__main__":
    main()
