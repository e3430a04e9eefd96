"""A raising in-place call leaves its receiver as it was, and array
operations run from several threads at once give the results they give
alone."""

import pytest

import vexel
from binding_classes import run_in_child
from child_pool import Children


def _state(value):
    """Comparable contents of a value or array, its rows and channels."""
    text = repr(value)
    if " at 0x" not in text:
        return text
    if hasattr(value, "item"):
        nx, ny = value.size()
        return [repr(value.item(x, y)) for y in range(ny) for x in range(nx)]
    return [_state(item) for item in value]


def _numbered_m44f():
    return vexel.M44f(*range(16))


def _numbered_v3f_array():
    a = vexel.V3fArray(3)
    for i in range(3):
        a[i] = vexel.V3f(i, i + 1, i + 2)
    return a


def _grid():
    g = vexel.Color4fArray2D(3, 4)
    g[1, 2] = vexel.Color4f(1, 2, 3, 4)
    return g


@pytest.mark.parametrize("make, call", [
    (_numbered_m44f, lambda m: m.translate(None)),
    (_numbered_m44f, lambda m: m.__imul__("x")),
    (_numbered_v3f_array, lambda a: a.__imul__(vexel.M44fArray(2))),
    (_numbered_v3f_array, lambda a: a.__iadd__(vexel.V3fArray(5))),
    (lambda: vexel.FloatArray(4), lambda a: a.__iadd__(vexel.FloatArray(3))),
    (lambda: vexel.IntArray(4) + 7, lambda a: a.__itruediv__(vexel.IntArray(4))),
    (_grid, lambda g: g.__setitem__((slice(None), slice(None)), vexel.Color4fArray2D(4, 3))),
    (_grid, lambda g: g.__setitem__((0, 9), vexel.Color4f(9, 9, 9, 9))),
    (_grid, lambda g: g.__iadd__(vexel.Color4fArray2D(1, 1))),
    (lambda: vexel.QuatfArray(3), lambda q: q.setAxisAngle(vexel.V3fArray(2), vexel.FloatArray(3))),
])
def test_raising_in_place_call_leaves_receiver(make, call):
    value = make()
    before = _state(value)
    with pytest.raises(Exception):
        call(value)
    assert _state(value) == before


THREADS = r"""
import threading
import vexel

def work(k):
    v = vexel.V3fArray(20000)
    v[:] = vexel.V3f(k, k + 1, k + 2)
    m = vexel.M44f()
    m.setTranslation(vexel.V3f(1, 2, 3))
    f = vexel.FloatArray(20000)
    f[:] = k
    g = vexel.Color4fArray2D(100, 200)
    g[0:50, :] = vexel.Color4f(k, 0, 0, 1)
    for _ in range(20):
        w = v * m
        f += 1.0
        c = vexel.clamp(vexel.lerp(f, f, 0.5), 0.0, 1000.0)
        h = g + g
        mask = vexel.IntArray(20000)
        mask[k] = 1
        v[mask] += vexel.V3f(1, 1, 1)
    return (tuple(w[0]), c[0], repr(h.item(0, 0)), tuple(v[k]))

alone = [work(k) for k in range(4)]
together = [None] * 4
threads = [threading.Thread(target=lambda k=k: together.__setitem__(k, work(k))) for k in range(4)]
for t in threads:
    t.start()
for t in threads:
    t.join(120)
print(alone == together)
"""


THREADS_CHILD = Children(lambda: run_in_child(THREADS, timeout=240))


def start_children(items):
    """The child of the threads case (see child_pool.py)."""
    if any(item.originalname == "test_array_operations_from_four_threads" for item in items):
        THREADS_CHILD.start(())


def test_array_operations_from_four_threads():
    assert THREADS_CHILD.result().strip() == "True"
