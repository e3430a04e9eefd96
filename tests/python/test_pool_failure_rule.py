"""An operation that raises part way through a long array leaves the same
storage, bit for bit, and raises the same exception with a pool of 1, 2, 4
or 8 threads: normalize of the six signed integer vector array classes,
normalized, and the integer V3 arrays times a 4x4 matrix whose w is 0 for
one element. Each runs on a plain array, a masked reference (every other
element) and, where a class has one, a strided view (a box array's min
corners), with the element that raises first, in the middle or last of
arrays of 8 chunks of the pool. With one thread, normalize leaves the
elements before the failing one normalized and the others as they were; the
operations with a result leave self unchanged."""


import pytest

from binding_classes import run_in_child
from child_pool import Children, child_environment

# 8 chunks of the pool's shortest chunk (host/WorkerPoolInstall.h), and more.
LENGTH = 8 * 16384 + 77

CHILD = r'''
import array, hashlib, vexel

N = %(length)d
CODES = {vexel.ShortArray: 'h', vexel.IntArray: 'i', vexel.UnsignedCharArray: 'B'}
NORMALIZING = ['V2s', 'V2i', 'V3s', 'V3i', 'V4s', 'V4i']


def vector(name, *components):
    return getattr(vexel, name)(*components)


def axis(name, value):
    d = int(name[1])
    return vector(name, *([0] * (d - 1) + [value]))


def off_axis(name):
    d = int(name[1])
    return vector(name, *([1, 1] + [0] * (d - 2)))


def outside(name):
    return vector(name, *([7] * int(name[1])))


def component_bytes(vectors):
    return b''.join(array.array(CODES[type(c)], c).tobytes() for c in
                    (getattr(vectors, n) for n in 'xyzw' if hasattr(vectors, n)))


def receiver(name, kind):
    """The receiver and a function giving the bytes of all its storage."""
    arrays = getattr(vexel, name + 'Array')
    if kind == 'plain':
        a = arrays(outside(name), N)
        return a, lambda: component_bytes(a)
    if kind == 'masked':
        whole = arrays(outside(name), 2 * N)
        mask = vexel.IntArray(2 * N)
        mask[1::2] = 1
        return whole[mask], lambda: component_bytes(whole)
    boxes = getattr(vexel, 'Box%%s%%sArray' %% (name[1], name[2]))(N)
    boxes.max[:] = outside(name)
    return boxes.min, lambda: component_bytes(boxes.min) + component_bytes(boxes.max)


def kinds(name):
    return ['plain', 'masked'] + (['strided'] if name[1] in '23' and name[2] in 'si' else [])


def matrix():
    """w of (x, y, z) is x."""
    m = vexel.M44f()
    m[0][3] = 1
    m[3][3] = 0
    return m


OPERATIONS = [('normalize', NORMALIZING, lambda a: a.normalize(), lambda n: axis(n, 5), off_axis),
              ('normalized', NORMALIZING, lambda a: a.normalized(), lambda n: axis(n, 5), off_axis),
              ('times M44f', ['V3c', 'V3s', 'V3i'], lambda a: a * matrix(), lambda n: vector(n, 1, 0, 0),
               lambda n: vector(n, 0, 5, 0))]

for operation, names, call, inside, failing in OPERATIONS:
    for name in names:
        for kind in kinds(name):
            for position in (0, N // 2, N - 1):
                a, storage = receiver(name, kind)
                a[:] = inside(name)
                a[position] = failing(name)
                try:
                    call(a)
                    raised = 'nothing raised'
                except Exception as e:
                    raised = '%%s: %%s' %% (type(e).__name__, e)
                changed = (a != inside(name)).reduce()
                print('%%s|%%s|%%s|%%d|%%d|%%s|%%s' %% (operation, name, kind, position, changed, raised,
                                               hashlib.sha256(storage()).hexdigest()))
'''


def threads_env(threads):
    return child_environment(VEXEL_NUM_THREADS=str(threads))


CHILDREN = Children(lambda threads: run_in_child(CHILD % {"length": LENGTH}, timeout=300,
                                                 env=threads_env(threads)).splitlines())

CANNOT_NORMALIZE = "IntVecNormalizeExc: Cannot normalize an integer vector unless it is parallel to a principal axis"


def cases(lines):
    return [line.split("|") for line in lines]


def test_one_thread_leaves_the_elements_before_the_failing_one_changed():
    rows = cases(CHILDREN.result(1))
    # Three positions; normalize and normalized over 16 receivers, the
    # product over 8.
    assert len(rows) == 3 * (2 * 16 + 8)
    for operation, name, kind, position, changed, raised, _ in rows:
        if operation == "times M44f":
            assert raised == "MathExc: Division by zero", (name, kind, position)
        else:
            assert raised == CANNOT_NORMALIZE, (operation, name, kind, position)
        # normalize changed every element before the failing one; the
        # failing element differs from the others from the start.
        expected = int(position) + 1 if operation == "normalize" else 1
        assert int(changed) == expected, (operation, name, kind, position)


@pytest.mark.parametrize("threads", [2, 4, 8])
def test_the_pool_leaves_what_one_thread_leaves(threads):
    alone, pooled = CHILDREN.result(1), CHILDREN.result(threads)
    assert len(pooled) == len(alone)
    for one, many in zip(cases(alone), cases(pooled)):
        assert many == one


def start_children(items):
    """The children of the selected cases (see child_pool.py)."""
    CHILDREN.start((1,))
    for item in items:
        if hasattr(item, "callspec"):
            CHILDREN.start((item.callspec.params["threads"],))
