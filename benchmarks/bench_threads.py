"""What the benchmarks that set the module's pool against one thread share.

The pool is made when the module is imported, so each thread count runs in
a child interpreter of its own: the default (VEXEL_NUM_THREADS as this
process has it, unset for the default pool) and VEXEL_NUM_THREADS=1. numpy
runs in the same child, in turns with the module, so both sides see the
same machine load. The children run several times, pool and one thread
alternating; every figure printed is the median over those runs of each
child's median time, with the load averages of the machine before and
after.

A benchmark script defines measure() -> {case name: (ours, numpy)} in
seconds and calls main(measure, description) from its __main__ block.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import timeit

from pool_threads import pool_header


def in_turns(ours, theirs, number, repeat):
    """Median seconds per call of ours and of theirs, timed in turns."""
    mine, reference = [], []
    for _ in range(repeat):
        mine.append(timeit.timeit(ours, number=number) / number)
        reference.append(timeit.timeit(theirs, number=number) / number)
    return statistics.median(mine), statistics.median(reference)


def _child(script, threads, args):
    env = dict(os.environ)
    env.pop("VEXEL_NUM_THREADS", None)
    if threads is not None:
        env["VEXEL_NUM_THREADS"] = threads
    done = subprocess.run([sys.executable, script, "--child"] + args, env=env, capture_output=True, text=True,
                          check=True)
    return json.loads(done.stdout.splitlines()[-1])


def main(measure, description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--runs", type=int, default=3, help="child runs per thread count")
    parser.add_argument("--child", action="store_true", help=argparse.SUPPRESS)
    args, rest = parser.parse_known_args()
    if args.child:
        print(json.dumps(measure(rest)))
        return
    script = os.path.abspath(sys.argv[0])
    threads = os.environ.get("VEXEL_NUM_THREADS")
    runs = {"pool": [], "1 thread": []}
    load_before = os.getloadavg()
    for _ in range(args.runs):
        runs["pool"].append(_child(script, threads, rest))
        runs["1 thread"].append(_child(script, "1", rest))
    load_after = os.getloadavg()
    print(pool_header(threads))
    print("1 thread: VEXEL_NUM_THREADS=1; %d runs each; load average (1, 5, 15 min) "
          "%.1f %.1f %.1f before, %.1f %.1f %.1f after" % (args.runs, *load_before, *load_after))
    print("%-28s %10s %10s %8s %10s %8s  %s" % ("case", "numpy ms", "pool ms", "ratio", "1 thr ms", "ratio",
                                             "ratio range pool / 1 thread"))
    for name in runs["1 thread"][0]:
        row = {}
        for kind, results in runs.items():
            ours = [r[name][0] for r in results]
            ratios = [r[name][0] / r[name][1] for r in results]
            row[kind] = (statistics.median(ours), statistics.median(ratios), min(ratios), max(ratios))
        numpy_ms = statistics.median(r[name][1] for r in runs["1 thread"]) * 1e3
        pool, one = row["pool"], row["1 thread"]
        print("%-28s %10.3f %10.3f %8.2f %10.3f %8.2f  %.2f-%.2f / %.2f-%.2f"
              % (name, numpy_ms, pool[0] * 1e3, pool[1], one[0] * 1e3, one[1], pool[2], pool[3], one[2], one[3]))
