"""The thread count of vexel's pool, for the benchmarks' headers.

The module reads VEXEL_NUM_THREADS once, at import, and exposes no count;
this reads the value by the same rule (host/WorkerPoolInstall.cpp): white
space, an optional '+', decimal digits, white space, giving 1 to 64, a larger
number capped at 64; unset, empty or anything else, the default: the CPUs of
the process's affinity set, at most 8.
"""

import json
import os
import re

_COUNT = re.compile(r"[ \t\n\v\f\r]*\+?([0-9]+)[ \t\n\v\f\r]*\Z")


def _given(value):
    """The number value gives by the rule, None when it gives none."""
    match = _COUNT.match(value or "")
    return int(match.group(1)) if match and int(match.group(1)) >= 1 else None


def pool_threads(value):
    """The pool's thread count, the calling thread included, for a
    VEXEL_NUM_THREADS value (None when unset)."""
    given = _given(value)
    return min(given, 64) if given else min(len(os.sched_getaffinity(0)), 8)


def pool_header(value):
    """One line naming the pool's thread count and where it comes from."""
    default = "the default: %d CPUs in this process's affinity set, at most 8" % len(os.sched_getaffinity(0))
    given = _given(value)
    if value is None or value == "":
        source = "VEXEL_NUM_THREADS %s, %s" % ("unset" if value is None else "empty", default)
    elif given is None:
        source = "VEXEL_NUM_THREADS=%s is ignored, %s" % (json.dumps(value), default)
    else:
        source = "VEXEL_NUM_THREADS=%s%s" % (json.dumps(value), ", capped at 64" if given > 64 else "")
    return "vexel's pool: %d threads (%s)" % (pool_threads(value), source)


def this_process_header():
    """pool_header for the module as this process imports it."""
    return pool_header(os.environ.get("VEXEL_NUM_THREADS"))
