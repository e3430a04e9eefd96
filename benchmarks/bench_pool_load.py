"""Times the worker pool against one thread on a quiet and on a busy machine
and prints the pool's wall time and CPU time as ratios to one thread's
(below 1 is less).

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_pool_load.py

First with the machine as it is ("quiet"), then the calls of a program that
mixes vexel with other work ("pauses"), then with as many spinning processes
as cores minus 3 ("busy"); the spinners are stopped at the end; --phase runs
one of them. A phase starts two child interpreters, one with the default
pool (VEXEL_NUM_THREADS unset) and one with VEXEL_NUM_THREADS=1, and has
them run each case in turn, the two one right after the other and each
first in every other round, so that both see the same load. The figures of
a phase are the medians of its rounds' ratios; the load average and the
pool's thread count (the threads of the child after import) are printed
with them.

In the quiet and busy phases a child times each call of a case on its own,
back to back, and reports the median, and the CPU time of the process (user
and system, getrusage) over all the calls, per call.

In the pauses phase each call of an operation at 10^6 elements comes between
two numpy calls (an add of two float32 arrays of 10^6), as in a program that
mixes them, and the calls follow one of the pauses a program makes: none
(after calls of the same kind), 0.2 s of pure Python, time.sleep(0.3), or
10^5 calls of vexel on arrays of 100 elements. A child reports the median of
40 such calls.
"""

import argparse
import json
import os
import resource
import statistics
import subprocess
import sys
import time

from pool_threads import pool_header

LENGTHS = (10**4, 10**5, 3 * 10**5, 10**6, 10**7)
# About 0.03 s of one thread's time a case: many short rounds follow the
# changes of a shared machine's load more closely than a few long ones.
CASES = tuple(("%s  %.0e" % (name, n), name, n, max(10, int(scale / n)))
              for name, scale in (("FloatArray +", 1.2 * 10**7), ("V3fArray +", 0.5 * 10**7)) for n in LENGTHS)


def operands(vexel, name, n):
    if name.startswith("V3f"):
        return vexel.V3fArray(vexel.V3f(1, 2, 3), n), vexel.V3fArray(vexel.V3f(3, 2, 1), n)
    a, b = vexel.FloatArray(1.25, n), vexel.FloatArray(0.75, n)
    if name.startswith("masked"):
        mask = vexel.IntArray(0, n)
        mask[::2] = 1
        return a[mask], b[mask]
    return a, b


PAUSE_LENGTH = 10**6
PAUSE_CALLS = 40
PAUSE_OPERATIONS = (
    ("FloatArray +", lambda a, b: a + b),
    ("FloatArray <", lambda a, b: a < b),
    ("V3fArray +", lambda a, b: a + b),
    ("masked + (every 2nd)", lambda a, b: a + b),
)


def python_for(seconds):
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        pass


def small_calls(vexel):
    small = vexel.FloatArray(1.0, 100)
    for _ in range(10**5):
        small + small


PAUSES = (
    ("no pause", None),
    ("0.2 s Python", lambda vexel: python_for(0.2)),
    ("sleep(0.3)", lambda vexel: time.sleep(0.3)),
    ("10^5 small calls", small_calls),
)
PAUSE_CASES = tuple(("pause %s | %s" % (op, pause), op, pause) for op, _ in PAUSE_OPERATIONS for pause, _ in PAUSES)


def run_after_pause(vexel, op_name, pause_name):
    """The median seconds of the operation's calls after the pause, each call
    between two numpy calls."""
    import numpy as np

    operation = dict(PAUSE_OPERATIONS)[op_name]
    pause = dict(PAUSES)[pause_name]
    a, b = operands(vexel, op_name, PAUSE_LENGTH)
    x, y = np.full(PAUSE_LENGTH, 1.25, np.float32), np.full(PAUSE_LENGTH, 0.75, np.float32)
    clock = time.perf_counter

    def calls(count):
        times = []
        for _ in range(count):
            x + y
            start = clock()
            operation(a, b)
            times.append(clock() - start)
            x + y
        return times

    if pause is None:
        calls(10)
    else:
        pause(vexel)
    return statistics.median(calls(PAUSE_CALLS))


def serve():
    """The child: runs the case named on each line of its input and prints
    its median seconds a call and CPU seconds a call as one JSON line."""
    import vexel

    print(json.dumps({"threads": len(os.listdir("/proc/self/task"))}), flush=True)
    cases = {key: (name, n, calls) for key, name, n, calls in CASES}
    pause_cases = {key: (op, pause) for key, op, pause in PAUSE_CASES}
    for line in sys.stdin:
        if line.strip() in pause_cases:
            print(json.dumps({"wall": run_after_pause(vexel, *pause_cases[line.strip()])}), flush=True)
            continue
        name, n, calls = cases[line.strip()]
        a, b = operands(vexel, name, n)
        for _ in range(3):
            a + b
        # The workers of the case before go to sleep: a case pays only for
        # its own.
        time.sleep(0.005)
        times = []
        clock = time.perf_counter
        before = resource.getrusage(resource.RUSAGE_SELF)
        for _ in range(calls):
            start = clock()
            a + b
            times.append(clock() - start)
        after = resource.getrusage(resource.RUSAGE_SELF)
        cpu = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) / calls
        print(json.dumps({"wall": statistics.median(times), "cpu": cpu}), flush=True)


class Child:
    def __init__(self, threads):
        env = dict(os.environ)
        env.pop("VEXEL_NUM_THREADS", None)
        if threads is not None:
            env["VEXEL_NUM_THREADS"] = threads
        self.process = subprocess.Popen([sys.executable, __file__, "--child"], env=env, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.threads = json.loads(self.process.stdout.readline())["threads"]

    def run(self, key):
        self.process.stdin.write(key + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def alternate(keys, rounds):
    """Runs each case of keys in both children, every round, and returns the
    pool's thread count and each case's results, (pool, one thread) per
    round."""
    pooled, inline = Child(None), Child("1")
    results = {}
    try:
        for round in range(rounds):
            for key in keys:
                if round % 2:
                    one, pool = inline.run(key), pooled.run(key)
                else:
                    pool, one = pooled.run(key), inline.run(key)
                results.setdefault(key, []).append((pool, one))
    finally:
        pooled.close()
        inline.close()
    return pooled.threads, results


def phase(title, rounds):
    load_before = os.getloadavg()[0]
    threads, results = alternate([key for key, _, _, _ in CASES], rounds)
    walls, cpus, pool_times, inline_times = {}, {}, {}, {}
    for key, pairs in results.items():
        walls[key] = [pool["wall"] / one["wall"] for pool, one in pairs]
        cpus[key] = [pool["cpu"] / max(one["cpu"], 1e-9) for pool, one in pairs]
        pool_times[key] = [pool["wall"] for pool, _ in pairs]
        inline_times[key] = [one["wall"] for _, one in pairs]
    load_after = os.getloadavg()[0]
    print("%s: pool of %d threads, %d rounds, load average %.1f before, %.1f after"
          % (title, threads, rounds, load_before, load_after))
    print("  %-22s %10s %10s %6s %6s   %s"
          % ("median of rounds", "pool us", "1 thr us", "wall", "CPU", "wall ratio per round"))
    for key, values in walls.items():
        print("  %-22s %10.1f %10.1f %6.2f %6.2f   %s"
              % (key, statistics.median(pool_times[key]) * 1e6, statistics.median(inline_times[key]) * 1e6,
                 statistics.median(values), statistics.median(cpus[key]), " ".join("%.2f" % v for v in values)))
    sys.stdout.flush()


def pause_phase(rounds):
    load_before = os.getloadavg()[0]
    threads, results = alternate([key for key, _, _ in PAUSE_CASES], rounds)
    load_after = os.getloadavg()[0]
    print("pauses: pool of %d threads, %d rounds, load average %.1f before, %.1f after"
          % (threads, rounds, load_before, load_after))
    print("  each call at %.0e between two numpy calls, median of %d calls after the pause;"
          % (PAUSE_LENGTH, PAUSE_CALLS))
    print("  pool wall time / one thread's, median of rounds (pool us / one thread us)")
    print("  %-22s" % "" + "".join(" %22s" % pause for pause, _ in PAUSES))
    for op, _ in PAUSE_OPERATIONS:
        cells = []
        for pause, _ in PAUSES:
            pairs = results["pause %s | %s" % (op, pause)]
            ratio = statistics.median(pool["wall"] / one["wall"] for pool, one in pairs)
            pool_us = statistics.median(pool["wall"] for pool, _ in pairs) * 1e6
            one_us = statistics.median(one["wall"] for _, one in pairs) * 1e6
            cells.append("%5.2f (%6.0f/%6.0f)" % (ratio, pool_us, one_us))
        print("  %-22s" % op + "".join(" %22s" % cell for cell in cells))
    sys.stdout.flush()


def main():
    if "--child" in sys.argv:
        serve()
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--pause-rounds", type=int, default=5)
    parser.add_argument("--phase", choices=("all", "quiet", "pauses", "busy"), default="all")
    args = parser.parse_args()
    cores = os.cpu_count()
    print("hardware threads %d, CPUs this process may run on %d" % (cores, len(os.sched_getaffinity(0))))
    print(pool_header(None))
    if args.phase in ("all", "quiet"):
        phase("quiet", args.rounds)
    if args.phase in ("all", "pauses"):
        pause_phase(args.pause_rounds)
    if args.phase in ("all", "busy"):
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
