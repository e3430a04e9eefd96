import contextlib
import gc
import os

import pytest

import child_pool
import vexel

# Under the sanitizers an allocation too large for the machine aborts the
# process instead of failing, so the tests that make one are skipped there.
SANITIZED = os.environ.get("VEXEL_SANITIZED") == "1"
needs_plain_allocator = pytest.mark.skipif(
    SANITIZED, reason="the sanitizer runtime aborts on impossible allocations")

PRIMITIVE_ARRAYS = [
    vexel.BoolArray, vexel.SignedCharArray, vexel.UnsignedCharArray, vexel.ShortArray,
    vexel.UnsignedShortArray, vexel.IntArray, vexel.UnsignedIntArray, vexel.FloatArray,
    vexel.DoubleArray,
]


@contextlib.contextmanager
def raises_exactly(exc_type, text):
    """The block raises exc_type whose str() is exactly text."""
    with pytest.raises(exc_type) as info:
        yield info
    assert str(info.value) == text


def values(array):
    return [array[i] for i in range(len(array))]


def int_array(items):
    a = vexel.IntArray(len(items))
    for i, v in enumerate(items):
        a[i] = v
    return a


def pytest_collection_finish(session):
    # The collected cases live until the run ends: the collector need not
    # walk them again on every gc.collect() a test makes.
    gc.freeze()
    # The cases that run in child interpreters start them now (child_pool.py).
    if not session.config.option.collectonly:
        child_pool.start_modules(session.items)


def pytest_sessionfinish(session):
    child_pool.shutdown()
