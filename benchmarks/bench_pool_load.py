"""Times the worker pool against one thread on a quiet and on a busy machine
and prints the pool's wall time and CPU time as ratios to one thread's
(below 1 is less).

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_pool_load.py

First with the machine as it is ("quiet"), then with as many spinning
processes as cores minus 3 ("busy"); the spinners are stopped at the end.
Each round runs one child interpreter with the default pool (VEXEL_NUM_THREADS
unset) and one with VEXEL_NUM_THREADS=1, one after the other and first in
turn, so both see the same load; a child times each call on its own and reports the median, and
takes the CPU time of the process (user and system, getrusage) over all the
calls of a case, per call. The figure of a phase is the median of its
rounds' ratios; the load average and the pool's thread count (the threads
of the child after import) are printed with it.
"""

import argparse
import json
import os
import resource
import statistics
import subprocess
import sys
import time

from bench_speed import run_child
from pool_threads import pool_header

LENGTHS = (10**4, 10**5, 3 * 10**5, 10**6, 10**7)
# About 0.1 s of one thread's time a case.
CASES = tuple((name, n, max(20, int(scale / n)))
              for name, scale in (("FloatArray +", 4 * 10**7), ("V3fArray +", 1.5 * 10**7)) for n in LENGTHS)


def measure():
    import vexel

    threads = len(os.listdir("/proc/self/task"))
    medians, cpus = {}, {}
    for name, n, calls in CASES:
        if name.startswith("V3f"):
            a, b = vexel.V3fArray(vexel.V3f(1, 2, 3), n), vexel.V3fArray(vexel.V3f(3, 2, 1), n)
        else:
            a, b = vexel.FloatArray(1.25, n), vexel.FloatArray(0.75, n)
        for _ in range(3):
            a + b
        # The workers of the case before go to sleep: a case pays only for
        # its own.
        time.sleep(0.01)
        times = []
        clock = time.perf_counter
        before = resource.getrusage(resource.RUSAGE_SELF)
        for _ in range(calls):
            start = clock()
            a + b
            times.append(clock() - start)
        after = resource.getrusage(resource.RUSAGE_SELF)
        key = "%s  %.0e" % (name, n)
        medians[key] = statistics.median(times)
        cpus[key] = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) / calls
    return {"threads": threads, "medians": medians, "cpus": cpus}


def phase(title, rounds):
    load_before = os.getloadavg()[0]
    ratios, cpu_ratios, pool_times, inline_times = {}, {}, {}, {}
    threads = None
    for round in range(rounds):
        if round % 2:
            inline, pooled = run_child("1", __file__), run_child(None, __file__)
        else:
            pooled, inline = run_child(None, __file__), run_child("1", __file__)
        threads = pooled["threads"]
        for name, seconds in pooled["medians"].items():
            ratios.setdefault(name, []).append(seconds / inline["medians"][name])
            cpu_ratios.setdefault(name, []).append(pooled["cpus"][name] / max(inline["cpus"][name], 1e-9))
            pool_times.setdefault(name, []).append(seconds)
            inline_times.setdefault(name, []).append(inline["medians"][name])
    load_after = os.getloadavg()[0]
    print("%s: pool of %d threads, %d rounds, load average %.1f before, %.1f after"
          % (title, threads, rounds, load_before, load_after))
    print("  %-22s %10s %10s %6s %6s   %s"
          % ("median of rounds", "pool us", "1 thr us", "wall", "CPU", "wall ratio per round"))
    for name, values in ratios.items():
        print("  %-22s %10.1f %10.1f %6.2f %6.2f   %s"
              % (name, statistics.median(pool_times[name]) * 1e6, statistics.median(inline_times[name]) * 1e6,
                 statistics.median(values), statistics.median(cpu_ratios[name]),
                 " ".join("%.2f" % v for v in values)))
    sys.stdout.flush()


def main():
    if "--child" in sys.argv:
        print(json.dumps(measure()))
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--phase", choices=("both", "quiet", "busy"), default="both")
    args = parser.parse_args()
    cores = os.cpu_count()
    print("hardware threads %d, CPUs this process may run on %d" % (cores, len(os.sched_getaffinity(0))))
    print(pool_header(None))
    if args.phase in ("both", "quiet"):
        phase("quiet", args.rounds)
    if args.phase in ("both", "busy"):
        spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(max(cores - 3, 0))]
        try:
            time.sleep(1.0)
            phase("busy (%d spinning processes)" % len(spinners), args.rounds)
        finally:
            for spinner in spinners:
                spinner.kill()
            for spinner in spinners:
                spinner.wait()


if __name__ == "__main__":
    main()
