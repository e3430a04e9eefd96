"""Runs a child script that compares the module's results with expected
ones, in an interpreter whose module runs tasks on four threads and in one
that runs them inline. The script starts with CHECKS, calls
check(name, data, expected) with numpy arrays and ends by printing lines.
A test module starts both children of its script from start_children
(child_pool.py), so they run while the other tests do."""


from binding_classes import run_in_child
from child_pool import Children, child_environment

CHECKS = r'''
import hashlib
import numpy as np
import vexel

lines = []


def check(name, data, expected):
    same = data.shape == expected.shape and data.tobytes() == expected.astype(data.dtype).tobytes()
    lines.append('%s %s %s' % (name, 'same' if same else 'DIFFERENT', hashlib.sha256(data.tobytes()).hexdigest()))
'''


def run(code, threads):
    env = child_environment(VEXEL_NUM_THREADS=str(threads))
    return run_in_child(CHECKS + code + "\nprint('\\n'.join(lines))\n", timeout=300, env=env).splitlines()


RUNS = Children(run)


def start(code):
    """Starts the two children of code."""
    for threads in (1, 4):
        RUNS.start((code, threads))


def assert_same_with_and_without_the_pool(code, checks):
    """Every check agrees with its expected value, and both runs give the
    same lines."""
    inline, pooled = RUNS.result(code, 1), RUNS.result(code, 4)
    assert [line for line in inline if 'DIFFERENT' in line] == []
    assert len(inline) == checks
    assert inline == pooled
