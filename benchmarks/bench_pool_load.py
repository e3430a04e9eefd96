"""Times the worker pool against one thread on a quiet and on a busy machine
and prints the pool's wall time and CPU time as ratios to one thread's
(below 1 is less).

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_pool_load.py

First with the machine as it is ("quiet"), then with as many spinning
processes as cores minus 3 ("busy"); the spinners are stopped at the end.
A phase starts two child interpreters, one with the default pool
(VEXEL_NUM_THREADS unset) and one with VEXEL_NUM_THREADS=1, and has them
run each case in turn, the two one right after the other and each first in
every other round, so that both see the same load. A child times each call
of a case on its own and reports the median, and the CPU time of the
process (user and system, getrusage) over all the calls, per call. The
figures of a phase are the medians of its rounds' ratios; the load average
and the pool's thread count (the threads of the child after import) are
printed with them.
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
    return vexel.FloatArray(1.25, n), vexel.FloatArray(0.75, n)


def serve():
    """The child: runs the case named on each line of its input and prints
    its median seconds a call and CPU seconds a call as one JSON line."""
    import vexel

    print(json.dumps({"threads": len(os.listdir("/proc/self/task"))}), flush=True)
    cases = {key: (name, n, calls) for key, name, n, calls in CASES}
    for line in sys.stdin:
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


def phase(title, rounds):
    load_before = os.getloadavg()[0]
    pooled, inline = Child(None), Child("1")
    walls, cpus, pool_times, inline_times = {}, {}, {}, {}
    try:
        for round in range(rounds):
            for key, _, _, _ in CASES:
                if round % 2:
                    one, pool = inline.run(key), pooled.run(key)
                else:
                    pool, one = pooled.run(key), inline.run(key)
                walls.setdefault(key, []).append(pool["wall"] / one["wall"])
                cpus.setdefault(key, []).append(pool["cpu"] / max(one["cpu"], 1e-9))
                pool_times.setdefault(key, []).append(pool["wall"])
                inline_times.setdefault(key, []).append(one["wall"])
    finally:
        pooled.close()
        inline.close()
    load_after = os.getloadavg()[0]
    print("%s: pool of %d threads, %d rounds, load average %.1f before, %.1f after"
          % (title, pooled.threads, rounds, load_before, load_after))
    print("  %-22s %10s %10s %6s %6s   %s"
          % ("median of rounds", "pool us", "1 thr us", "wall", "CPU", "wall ratio per round"))
    for key, values in walls.items():
        print("  %-22s %10.1f %10.1f %6.2f %6.2f   %s"
              % (key, statistics.median(pool_times[key]) * 1e6, statistics.median(inline_times[key]) * 1e6,
                 statistics.median(values), statistics.median(cpus[key]), " ".join("%.2f" % v for v in values)))
    sys.stdout.flush()


def main():
    if "--child" in sys.argv:
        serve()
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=21)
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
