"""The interpreter ends cleanly, with the status its main thread gives, while
daemon threads are inside long array calls (the lock given up, with and
without the worker pool), also when such a call is raising as the
interpreter finalizes; nothing is written to standard error. Which thread
is where at the end is a matter of timing: every case runs several times,
the rounds at once with other children (child_pool.py)."""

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
        for number in range(ROUNDS):
            ROUNDS_RUN.start((params["workers"], params["ending"], number))


@pytest.mark.parametrize("workers", WORKER_COUNTS)
@pytest.mark.parametrize("ending, status", ENDINGS)
def test_exit_status_is_the_main_threads(workers, ending, status):
    for done in (ROUNDS_RUN.result(workers, ending, number) for number in range(ROUNDS)):
        assert done.returncode == status, ending_of(done)
        assert done.stderr == "", ending_of(done)
