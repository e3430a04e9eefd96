"""The interpreter ends cleanly, with the status its main thread gives, while
daemon threads are inside long array calls (the lock given up, with and
without the worker pool), also when such a call is raising as the
interpreter finalizes, and while they are inside Python code that an array
or value call called (a sequence's __getitem__, a number's __float__, an
index's __index__); nothing is written to standard error. Which thread is
where at the end is a matter of timing: every case runs several times, the
rounds at once with other children (child_pool.py)."""

import os

import pytest

from binding_classes import ending_of, run_child
from child_pool import Children

CHILD = r'''
import sys, threading, time, vexel

N = 3000000
a, b = vexel.FloatArray(1.5, N), vexel.FloatArray(2.5, N)
v = vexel.V3fArray(vexel.V3f(1, 2, 3), N // 3)
i = vexel.IntArray(7, N)
z = vexel.IntArray(1, N)
z[N - 1] = 0
started = threading.Semaphore(0)

def work():
    started.release()
    while True:
        c = a + b
        d = a * 2
        e = v.length()
        try:
            i / z
        except vexel.MathExc:
            pass

for _ in range(%(threads)d):
    threading.Thread(target=work, daemon=True).start()
for _ in range(%(threads)d):
    started.acquire()
time.sleep(0.15)
%(ending)s
'''

ENDINGS = [
    pytest.param("pass", 0, id="main-returns"),
    pytest.param("sys.exit(3)", 3, id="sys-exit-3"),
    pytest.param("sys.excepthook = lambda *info: None\nraise KeyError('main')", 1, id="main-raises"),
]

WORKER_COUNTS = [pytest.param("4", id="pool"), pytest.param("1", id="inline")]

ROUNDS = 6


def run_round(workers, ending, number):
    env = dict(os.environ, VEXEL_NUM_THREADS=workers)
    return run_child(CHILD % {"threads": 5, "ending": ending}, timeout=120, env=env)


ROUNDS_RUN = Children(run_round)


def start_children(items):
    for item in items:
        params = item.callspec.params
        if "call" in params:
            for number in range(CALL_ROUNDS):
                CALL_ROUNDS_RUN.start((params["workers"], params["call"], number))
        else:
            for number in range(ROUNDS):
                ROUNDS_RUN.start((params["workers"], params["ending"], number))


@pytest.mark.parametrize("workers", WORKER_COUNTS)
@pytest.mark.parametrize("ending, status", ENDINGS)
def test_exit_status_is_the_main_threads(workers, ending, status):
    for done in (ROUNDS_RUN.result(workers, ending, number) for number in range(ROUNDS)):
        assert done.returncode == status, ending_of(done)
        assert done.stderr == "", ending_of(done)


CALLING_CHILD = r'''
import threading, time, vexel

reached = [False]

# Python code that lasts: the interpreter ends a thread where it checks for
# requests, as at the end of each round of this loop.
def reach():
    reached[0] = True
    for _ in range(30):
        pass

class T(tuple):
    def __getitem__(self, i):
        reach()
        return tuple.__getitem__(self, i)

class L(list):
    def __len__(self):
        reach()
        return list.__len__(self)

    def __getitem__(self, i):
        return list.__getitem__(self, i)

class I:
    def __index__(self):
        reach()
        return 2

class F(float):
    def __float__(self):
        reach()
        return float.__float__(self)

v = vexel.V3f(1, 2, 3)
a = vexel.FloatArray(1.5, 64)
va = vexel.V3fArray(64)
started = threading.Semaphore(0)

def work():
    started.release()
    while True:
        %(call)s

for _ in range(4):
    threading.Thread(target=work, daemon=True).start()
for _ in range(4):
    started.acquire()
time.sleep(0.1)
assert reached[0], "the call never reached Python code"
'''

# Calls of the library that call Python code of their operands.
CALLS_INTO_PYTHON = [
    pytest.param("vexel.V3f(1, 2, 3) * T((1, 2, 3))", id="vector-times-tuple-subclass"),
    pytest.param("v + L([1, 2, 3])", id="vector-plus-list-subclass"),
    pytest.param("v == T((1, 2, 3))", id="vector-compared-with-tuple-subclass"),
    pytest.param("vexel.V3f(F(1), F(2), F(3))", id="vector-made-of-float-subclasses"),
    pytest.param("a * F(2)", id="array-times-float-subclass"),
    pytest.param("a[I():]", id="array-sliced-by-index-object"),
    pytest.param("va[0] = T((1, 2, 3))", id="array-item-set-from-tuple-subclass"),
    pytest.param("vexel.Box3f(T((0, 0, 0)), T((1, 1, 1)))", id="box-from-tuple-subclasses"),
    pytest.param("vexel.M33f(T((1, 0, 0)), T((0, 1, 0)), T((0, 0, 1)))", id="matrix-from-tuple-subclasses"),
    pytest.param("vexel.M44f().translate(T((1, 2, 3)))", id="matrix-translated-by-tuple-subclass"),
    pytest.param("vexel.Quatf(F(1), F(0), F(0), F(0))", id="quaternion-made-of-float-subclasses"),
    pytest.param("vexel.Eulerf().setXYZVector(T((1, 2, 3)))", id="euler-set-from-tuple-subclass"),
    pytest.param("vexel.Color3f(1, 2, 3) + T((1, 2, 3))", id="color-plus-tuple-subclass"),
    pytest.param("vexel.Plane3f(T((0, 0, 1)), 1)", id="plane-from-tuple-subclass"),
]

CALL_ROUNDS = 3


def run_call_round(workers, call, number):
    env = dict(os.environ, VEXEL_NUM_THREADS=workers)
    return run_child(CALLING_CHILD % {"call": call}, timeout=120, env=env)


CALL_ROUNDS_RUN = Children(run_call_round)


@pytest.mark.parametrize("workers", WORKER_COUNTS)
@pytest.mark.parametrize("call", CALLS_INTO_PYTHON)
def test_exit_is_clean_while_threads_run_python_code_a_call_called(workers, call):
    for done in (CALL_ROUNDS_RUN.result(workers, call, number) for number in range(CALL_ROUNDS)):
        assert done.returncode == 0, ending_of(done)
        assert done.stderr == "", ending_of(done)
