"""Times the conversion constructors with the module's worker pool against
one thread, and item writes and strided slice reads against numpy, in one
run; prints medians.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_access.py

Each thread count runs in a child interpreter of its own (the pool is made
at import): the default (VEXEL_NUM_THREADS unset) and VEXEL_NUM_THREADS=1.
numpy runs in the same child as the module, so both sides of a ratio to
numpy see the same machine load; the load average is printed with the
figures. Every figure is the median of several rounds, each round the best
of a few repeats.
"""

import json
import os
import statistics
import subprocess
import sys
import timeit

from pool_threads import pool_header

ROUNDS = 7


def best(statement, names, number, repeat=3):
    return min(timeit.repeat(statement, globals=names, number=number, repeat=repeat)) / number


def measure():
    import numpy as np
    import vexel

    rng = np.random.default_rng(5)
    n = 10**6
    times = {}

    def time(name, statement, number):
        times.setdefault(name, []).append(best(statement, names, number))

    eulers = vexel.EulerfArray(n)
    for i, (x, y, z) in enumerate(rng.uniform(-3, 3, (1000, 3)).tolist()):
        eulers[i] = vexel.Eulerf(x, y, z)
    floats = vexel.FloatArray(n)
    floats[:] = 1.5
    a = vexel.FloatArray(0.25, n)
    na = rng.uniform(-1, 1, n).astype(np.float32)
    names = {"vexel": vexel, "eulers": eulers, "floats": floats, "a": a, "na": na}
    for _ in range(ROUNDS):
        time("QuatfArray(EulerfArray)  1e+06", "vexel.QuatfArray(eulers)", 3)
        time("IntArray(FloatArray)  1e+06", "vexel.IntArray(floats)", 10)
        time("a[i] = x  FloatArray", "a[12345] = 0.5", 20000)
        time("a[i] = x  numpy", "na[12345] = 0.5", 20000)
        time("a[::2]  1e+06", "a[::2]", 20)
        time("a[::2]  numpy copy", "na[::2].copy()", 20)
    return {name: statistics.median(t) for name, t in times.items()}


def child(one_thread):
    env = dict(os.environ)
    env.pop("VEXEL_NUM_THREADS", None)
    if one_thread:
        env["VEXEL_NUM_THREADS"] = "1"
    out = subprocess.run([sys.executable, __file__, "--child"], env=env, check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    if "--child" in sys.argv:
        print(json.dumps(measure()))
        return
    load = os.getloadavg()
    pool, single = child(False), child(True)
    print(pool_header(None))
    print("load average %.1f %.1f %.1f, %d CPUs" % (load + (os.cpu_count(),)))
    print("%-34s %9s %9s %7s" % ("", "pool us", "1 thr us", "ratio"))
    for name in ("QuatfArray(EulerfArray)  1e+06", "IntArray(FloatArray)  1e+06"):
        print("%-34s %9.1f %9.1f %7.2f" % (name, pool[name] * 1e6, single[name] * 1e6, pool[name] / single[name]))
    print("%-34s %9s %9s %7s" % ("", "pool", "1 thread", ""))
    for ours, theirs in (("a[i] = x  FloatArray", "a[i] = x  numpy"), ("a[::2]  1e+06", "a[::2]  numpy copy")):
        print("%-34s %9.2f %9.2f   (of numpy's %s)" % (
            ours, pool[ours] / pool[theirs], single[ours] / single[theirs], theirs.split("  ")[1]))
    print("load average now %.1f %.1f %.1f" % os.getloadavg())


if __name__ == "__main__":
    main()
