"""Children whose daemon threads are inside calls of the module when the
interpreter finalizes, and the way they are run."""


from binding_classes import run_child
from child_pool import child_environment

# Daemon threads in long array calls (the lock given up), one of the calls
# raising, then the main thread's `ending`.
ARRAY_CALLS = r'''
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

# Daemon threads making `call` again and again, a call of the module that
# calls Python code of its operands (T, L, I, F below); the main thread
# returns once a call has reached that code.
PYTHON_CODE_CALLS = r'''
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


def run_with_workers(code, workers):
    """Runs code in a child whose module has a worker pool of `workers`
    threads ("1": every task inline)."""
    return run_child(code, timeout=120, env=child_environment(VEXEL_NUM_THREADS=workers))
