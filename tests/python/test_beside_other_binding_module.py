"""Other modules of the binding library, imported before vexel or after it,
behave as they do alone: the same results, docstrings and exception types
(of their instances' attribute dicts, their `__reduce__`, their
enumerations made from any number, which share the library's base classes
with vexel's); a clean exit while their own daemon threads, or vexel's, are
busy at the end; and a thread that only ever called them (their
`__reduce__` included, one function object that the library puts on the
classes of every module) is ended by the finalizing interpreter as without
vexel (the thread exits), where a thread that called vexel parks. The other
modules are Debian's minieigen and libtorrent.

Their busy threads make calls that run no Python code: one that does (a
sequence converted by minieigen, ended inside its `__getitem__`) takes the
process down alone as well, when the binding library's catch-all handler
swallows the unwinding."""

import importlib.util
import json

import pytest

from binding_classes import ending_of, run_child
from busy_threads import ARRAY_CALLS, PYTHON_CODE_CALLS, run_with_workers
from child_pool import Children

# The other modules, with the Debian package that installs each.
OTHER_MODULES = {"minieigen": "python3-minieigen", "libtorrent": "python3-libtorrent"}


def installed(module):
    return importlib.util.find_spec(module) is not None


def other_module(module):
    return pytest.param(module, id=module, marks=pytest.mark.skipif(
        not installed(module),
        reason="%s, a module of the same binding library (Debian's %s), is not installed"
        % (module, OTHER_MODULES[module])))


def imports(module, order):
    return {
        "alone": "import %s\n" % module,
        "before": "import %s\nimport vexel\n" % module,
        "after": "import vexel\nimport %s\n" % module,
    }[order]


BESIDE = [pytest.param("before", id="imported-before-vexel"), pytest.param("after", id="imported-after-vexel")]

# Each case with what the lone module gives: a result (None) or the class of
# the exception it raises. A case is statements, the last an expression.
CASES = {
    "minieigen": [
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
        # The library's own attribute dict accessor takes any object.
        ("o = minieigen.Vector3(1, 2, 3)\no.__dict__ = 5\no.__dict__", None),
        ("o = minieigen.Vector3(1, 2, 3)\no.__dict__ = {'spare': 1}\no.spare", None),
        ("import weakref\no = minieigen.Vector3(1, 2, 3)\nr = weakref.ref(o)\no.__weakref__ is r", None),
        ("minieigen.Vector3(1, 2, 3).__reduce__()", None),
        ("import pickle\npickle.loads(pickle.dumps(minieigen.Matrix3.Identity))", None),
        ("minieigen.Vector3.__reduce__(minieigen.Vector3(1, 2, 3), 1)", "Boost.Python.ArgumentError"),
        ("minieigen.Vector3.__reduce__ is minieigen.Matrix3.__reduce__", None),
    ],
    "libtorrent": [
        ("libtorrent.storage_mode_t(1)", None),
        ("libtorrent.storage_mode_t(2 ** 31)", None),
        ("libtorrent.storage_mode_t(2 ** 40)", None),
        ("libtorrent.storage_mode_t(-2 ** 40)", None),
        ("libtorrent.storage_mode_t.__new__(libtorrent.storage_mode_t, 2 ** 40)", None),
        ("int.__new__(libtorrent.storage_mode_t, 2 ** 40)", None),
        ("libtorrent.storage_mode_t.__new__(int, 1)", None),
        ("libtorrent.move_flags_t(2 ** 40)", None),
        ("libtorrent.storage_mode_t(1.5)", None),
        ("libtorrent.storage_mode_t('x')", "builtins.ValueError"),
        ("libtorrent.storage_mode_t.__new__(float, 1)", "builtins.TypeError"),
        ("libtorrent.storage_mode_t.storage_mode_sparse", None),
        ("import pickle\npickle.loads(pickle.dumps(libtorrent.storage_mode_t.storage_mode_sparse))", None),
        ("libtorrent.error_code().__reduce__()", None),
        ("o = libtorrent.error_code()\no.__dict__ = 5\no.__dict__", None),
    ],
}

OUTCOMES = r'''
import json

def outcome(case):
    *statements, expression = case.split("\n")
    space = dict(globals())
    try:
        exec("\n".join(statements), space)
        return [None, repr(eval(expression, space))]
    except Exception as e:
        return ["%%s.%%s" %% (type(e).__module__, type(e).__qualname__), str(e)]

print(json.dumps([outcome(case) for case in %(cases)r]))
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

def quietly(call):
    try:
        call()
    except Exception:
        pass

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

# Each caller: the other module beside vexel, the call of the thread, and
# whether it is vexel's call (the thread parks) or the other module's (the
# thread ends as alone).
THREAD_CALLS = {
    "minieigen": ("minieigen", "minieigen.Vector3(1, 2, 3).norm()", False),
    "minieigen-reduce": ("minieigen", "minieigen.Vector3(1, 2, 3).__reduce__()", False),
    "libtorrent-reduce": ("libtorrent", "libtorrent.error_code().__reduce__()", False),
    "vexel": ("minieigen", "vexel.V3f(1, 2, 3).length()", True),
    "vexel-reduce": ("minieigen", "quietly(vexel.V3f(1, 2, 3).__reduce__)", True),
}

BUSY_ROUNDS = 3


def run_outcomes(module, order):
    return run_child(imports(module, order) + OUTCOMES % {"cases": [c for c, _ in CASES[module]]})


def run_busy(order, vexel_threads, number):
    code = imports("minieigen", order) + (VEXEL_THREADS[vexel_threads] if vexel_threads else "") \
        + MINIEIGEN_THREADS
    return run_with_workers(code, "4")


def run_thread_fate(order, caller):
    module, call, _ = THREAD_CALLS[caller]
    return run_child(imports(module, order) + THREAD_FATE % {"call": call})


OUTCOMES_RUN = Children(run_outcomes)
BUSY_RUN = Children(run_busy)
THREAD_FATE_RUN = Children(run_thread_fate)


def start_children(items):
    for item in items:
        params = item.callspec.params if hasattr(item, "callspec") else {}
        if "vexel_threads" in params:
            if installed("minieigen"):
                for number in range(BUSY_ROUNDS):
                    BUSY_RUN.start((params["order"], params["vexel_threads"], number))
        elif "caller" in params:
            caller = params["caller"]
            if installed(THREAD_CALLS[caller][0]):
                if not THREAD_CALLS[caller][2]:
                    THREAD_FATE_RUN.start(("alone", caller))
                THREAD_FATE_RUN.start((params["order"], caller))
        elif installed(params["module"]):
            OUTCOMES_RUN.start((params["module"], "alone"))
            if "order" in params:
                OUTCOMES_RUN.start((params["module"], params["order"]))


MODULES = [other_module(module) for module in OTHER_MODULES]


def outcomes_of(module, order):
    done = OUTCOMES_RUN.result(module, order)
    assert done.returncode == 0 and done.stderr == "", ending_of(done)
    return json.loads(done.stdout)


@pytest.mark.parametrize("module", MODULES)
def test_the_lone_module_raises_the_exceptions_listed(module):
    raised = [kind for kind, _ in outcomes_of(module, "alone")]
    assert raised == [kind for _, kind in CASES[module]]


@pytest.mark.parametrize("order", BESIDE)
@pytest.mark.parametrize("module", MODULES)
def test_results_and_exceptions_are_the_lone_modules(module, order):
    assert outcomes_of(module, order) == outcomes_of(module, "alone")


@pytest.mark.parametrize("vexel_threads", [
    pytest.param(None, id="minieigen-threads"),
    pytest.param("array-calls", id="with-vexel-threads-in-array-calls"),
    pytest.param("python-code-calls", id="with-vexel-threads-in-python-code-of-calls"),
])
@pytest.mark.parametrize("order", BESIDE)
@pytest.mark.parametrize("module", MODULES[:1])
def test_exit_is_clean_with_busy_threads(module, order, vexel_threads):
    for done in (BUSY_RUN.result(order, vexel_threads, number) for number in range(BUSY_ROUNDS)):
        assert done.returncode == 0, ending_of(done)
        assert done.stderr == "", ending_of(done)


def fate_of(order, caller):
    done = THREAD_FATE_RUN.result(order, caller)
    assert done.returncode == 0 and done.stderr == "", ending_of(done)
    return done.stdout


@pytest.mark.parametrize("caller", [
    pytest.param(caller, id=caller, marks=other_module(module).marks)
    for caller, (module, _, _) in THREAD_CALLS.items()])
@pytest.mark.parametrize("order", BESIDE)
def test_a_finalizing_interpreter_ends_only_the_threads_of_the_other_module(order, caller):
    if THREAD_CALLS[caller][2]:
        assert fate_of(order, caller) == "parked"
    else:
        assert fate_of("alone", caller) == "ended"
        assert fate_of(order, caller) == "ended"
