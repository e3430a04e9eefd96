"""The interpreter ends cleanly, with the status its main thread gives, while
daemon threads are inside long array calls (the lock given up, with and
without the worker pool), also when such a call is raising as the
interpreter finalizes, and while they are inside Python code that an array
or value call called (a sequence's __getitem__, a number's __float__, an
index's __index__); nothing is written to standard error. Which thread is
where at the end is a matter of timing: every case runs several times, the
rounds at once with other children (child_pool.py)."""

import pytest

from binding_classes import ending_of
from busy_threads import ARRAY_CALLS, PYTHON_CODE_CALLS, run_with_workers
from child_pool import Children

ENDINGS = [
    pytest.param("pass", 0, id="main-returns"),
    pytest.param("sys.exit(3)", 3, id="sys-exit-3"),
    pytest.param("sys.excepthook = lambda *info: None\nraise KeyError('main')", 1, id="main-raises"),
]

WORKER_COUNTS = [pytest.param("4", id="pool"), pytest.param("1", id="inline")]

ROUNDS = 6


def run_round(workers, ending, number):
    return run_with_workers(ARRAY_CALLS % {"threads": 5, "ending": ending}, workers)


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
    pytest.param("v.x = F(7)", id="component-set-to-float-subclass"),
    pytest.param("vexel.lerp(F(1), F(2), F(0.5))", id="module-function-of-float-subclasses"),
]

CALL_ROUNDS = 3


def run_call_round(workers, call, number):
    return run_with_workers(PYTHON_CODE_CALLS % {"call": call}, workers)


CALL_ROUNDS_RUN = Children(run_call_round)


@pytest.mark.parametrize("workers", WORKER_COUNTS)
@pytest.mark.parametrize("call", CALLS_INTO_PYTHON)
def test_exit_is_clean_while_threads_run_python_code_a_call_called(workers, call):
    for done in (CALL_ROUNDS_RUN.result(workers, call, number) for number in range(CALL_ROUNDS)):
        assert done.returncode == 0, ending_of(done)
        assert done.stderr == "", ending_of(done)
