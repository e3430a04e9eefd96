"""Another module of the binding library, imported before vexel or after it,
behaves as it does alone: the same results, docstrings and exception types;
a clean exit while its own daemon threads, or vexel's, are busy at the end;
and a thread that only ever called it is ended by the finalizing
interpreter as without vexel (the thread exits), where a thread that called
vexel parks. The other module is Debian's minieigen.

Its busy threads make calls that run no Python code: one that does (a
sequence converted by minieigen, ended inside its `__getitem__`) takes the
process down alone as well, when the binding library's catch-all handler
swallows the unwinding."""

import importlib.util
import json

import pytest

from binding_classes import ending_of, run_child
from busy_threads import ARRAY_CALLS, PYTHON_CODE_CALLS, run_with_workers
from child_pool import Children

pytestmark = pytest.mark.skipif(
    importlib.util.find_spec("minieigen") is None,
    reason="minieigen, a module of the same binding library (Debian's python3-minieigen), is not installed")

IMPORTS = {
    "alone": "import minieigen\n",
    "before": "import minieigen\nimport vexel\n",
    "after": "import vexel\nimport minieigen\n",
}

BESIDE = [pytest.param("before", id="imported-before-vexel"), pytest.param("after", id="imported-after-vexel")]

# Each expression with what the lone module gives: a result (None) or the
# class of the exception it raises.
EXPRESSIONS = [
    ("minieigen.Vector3(1, 2, 3) * 2", None),
    ("minieigen.Vector3(1, 2, 3).dot(minieigen.Vector3(4, 5, 6))", None),
    ("minieigen.Vector3(1, 2, 3).cross((0, 0, 1))", None),
    ("minieigen.Matrix3(2, 0, 0, 0, 4, 0, 0, 0, 8).inverse()", None),
    ("minieigen.Quaternion((0, 0, 1), 0.5).toAxisAngle()", None),
    ("minieigen.VectorX([1, 2, 3]).norm()", None),
    ("minieigen.Vector3.dot.__doc__", None),
    ("minieigen.Vector3(1, 2, 3).dot('x')", "Boost.Python.ArgumentError"),
    ("minieigen.Vector3('a', 'b', 'c')", "Boost.Python.ArgumentError"),
    ("minieigen.Vector3(1, 2, 3)[3]", "builtins.IndexError"),
    ("minieigen.Matrix3.Identity[-4]", "builtins.IndexError"),
]

OUTCOMES = r'''
import json

def outcome(expression):
    try:
        return [None, repr(eval(expression))]
    except Exception as e:
        return ["%%s.%%s" %% (type(e).__module__, type(e).__qualname__), str(e)]

print(json.dumps([outcome(expression) for expression in %(expressions)r]))
'''

# minieigen's daemon threads in calls of it when the main thread returns.
MINIEIGEN_THREADS = r'''
import threading, time, minieigen

minieigen_started = threading.Semaphore(0)

def minieigen_work():
    minieigen_started.release()
    m = minieigen.Matrix3(2, 0, 0, 0, 4, 0, 0, 0, 8)
    while True:
        u = minieigen.Vector3(1, 2, 3) * 2
        u.dot(minieigen.Vector3(4, 5, 6))
        (m * u).normalized()
        m.inverse()
        try:
            u[3]
        except IndexError:
            pass

for _ in range(4):
    threading.Thread(target=minieigen_work, daemon=True).start()
for _ in range(4):
    minieigen_started.acquire()
time.sleep(0.1)
'''

# vexel's busy threads beside minieigen's: long array calls, and calls that
# run Python code.
VEXEL_THREADS = {
    "array-calls": ARRAY_CALLS % {"threads": 4, "ending": ""},
    "python-code-calls": PYTHON_CODE_CALLS % {"call": "vexel.V3f(1, 2, 3) * T((1, 2, 3))"},
}

# One daemon thread makes `call`, then waits in os.read until the main
# module's namespace is dropped, once the interpreter finalizes; the
# interpreter then ends the thread where it asks for the lock again. The
# child prints whether the thread is still there a while later.
THREAD_FATE = r'''
import os, sys, threading, time, types

read_end, write_end = os.pipe()
called = threading.Event()
native_ids = []

def work():
    %(call)s
    native_ids.append(threading.get_native_id())
    called.set()
    os.read(read_end, 1)

threading.Thread(target=work, daemon=True).start()
called.wait()

class AtFinalization:
    def __init__(self, task):
        self.task, self.wake = task, write_end
        self.write, self.sleep, self.tasks = os.write, time.sleep, os.listdir

    def __del__(self):
        self.write(self.wake, b"x")
        self.sleep(0.3)
        self.write(1, b"parked" if self.task in self.tasks("/proc/self/task") else b"ended")

# In a module of its own: the thread's frame keeps the main module's
# namespace alive to the end.
holder = types.ModuleType("holder")
holder.at_finalization = AtFinalization(str(native_ids[0]))
sys.modules["holder"] = holder
del holder
'''

THREAD_CALLS = {
    "minieigen": ("minieigen.Vector3(1, 2, 3).norm()", "ended"),
    "vexel": ("vexel.V3f(1, 2, 3).length()", "parked"),
}

BUSY_ROUNDS = 3


def run_outcomes(order):
    return run_child(IMPORTS[order] + OUTCOMES % {"expressions": [e for e, _ in EXPRESSIONS]})


def run_busy(order, vexel_threads, number):
    code = IMPORTS[order] + (VEXEL_THREADS[vexel_threads] if vexel_threads else "") + MINIEIGEN_THREADS
    return run_with_workers(code, "4")


def run_thread_fate(order, caller):
    return run_child(IMPORTS[order] + THREAD_FATE % {"call": THREAD_CALLS[caller][0]})


OUTCOMES_RUN = Children(run_outcomes)
BUSY_RUN = Children(run_busy)
THREAD_FATE_RUN = Children(run_thread_fate)


def start_children(items):
    for item in items:
        params = item.callspec.params if hasattr(item, "callspec") else {}
        if "vexel_threads" in params:
            for number in range(BUSY_ROUNDS):
                BUSY_RUN.start((params["order"], params["vexel_threads"], number))
        elif "caller" in params:
            THREAD_FATE_RUN.start(("alone", "minieigen"))
            THREAD_FATE_RUN.start((params["order"], params["caller"]))
        else:
            OUTCOMES_RUN.start(("alone",))
            if "order" in params:
                OUTCOMES_RUN.start((params["order"],))


def outcomes_of(order):
    done = OUTCOMES_RUN.result(order)
    assert done.returncode == 0 and done.stderr == "", ending_of(done)
    return json.loads(done.stdout)


def test_the_lone_module_raises_the_exceptions_listed():
    raised = [kind for kind, _ in outcomes_of("alone")]
    assert raised == [kind for _, kind in EXPRESSIONS]


@pytest.mark.parametrize("order", BESIDE)
def test_results_and_exceptions_are_the_lone_modules(order):
    assert outcomes_of(order) == outcomes_of("alone")


@pytest.mark.parametrize("vexel_threads", [
    pytest.param(None, id="minieigen-threads"),
    pytest.param("array-calls", id="with-vexel-threads-in-array-calls"),
    pytest.param("python-code-calls", id="with-vexel-threads-in-python-code-of-calls"),
])
@pytest.mark.parametrize("order", BESIDE)
def test_exit_is_clean_with_busy_threads(order, vexel_threads):
    for done in (BUSY_RUN.result(order, vexel_threads, number) for number in range(BUSY_ROUNDS)):
        assert done.returncode == 0, ending_of(done)
        assert done.stderr == "", ending_of(done)


def fate_of(order, caller):
    done = THREAD_FATE_RUN.result(order, caller)
    assert done.returncode == 0 and done.stderr == "", ending_of(done)
    return done.stdout


@pytest.mark.parametrize("caller", list(THREAD_CALLS))
@pytest.mark.parametrize("order", BESIDE)
def test_a_finalizing_interpreter_ends_only_the_threads_of_the_other_module(order, caller):
    assert fate_of("alone", "minieigen") == "ended"
    assert fate_of(order, caller) == THREAD_CALLS[caller][1]
