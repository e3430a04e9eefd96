"""In-place operations whose operand shares the receiver's storage give the
result of one thread, in index order, whatever the pool: each case changes
one storage through two of its views (masks shifted by one element, strided
component views, masks made from slices, element references, copies) and
the bits of the whole storage afterwards are the same in an interpreter with
the default pool as in one that runs every task inline."""


import pytest

from binding_classes import run_in_child
from child_pool import Children, child_environment

CHILD = r'''
import hashlib, random, struct, vexel

random.seed(11)
N = %(length)d
CODES = {vexel.IntArray: 'i', vexel.FloatArray: 'f', vexel.DoubleArray: 'd', vexel.UnsignedCharArray: 'B'}

def bits(array):
    """The bytes of every element, component by component for vectors and grids."""
    if isinstance(array, vexel.Color4fArray2D):
        x, y = array.size()
        return struct.pack('%%df' %% (4 * x * y), *[c for j in range(y) for i in range(x)
                                                    for c in tuple(array.item(i, j))])
    if hasattr(array, 'x'):
        return b''.join(bits(getattr(array, c)) for c in 'xyzw' if hasattr(array, c))
    code = CODES[type(array)]
    return struct.pack('%%d%%s' %% (len(array), code), *array)

def fill(array, low, high):
    for i in range(len(array)):
        array[i] = random.randint(low, high) if isinstance(array, vexel.IntArray) else random.uniform(low, high)
    return array

DIGITS, WIDE, FLOATS = fill(vexel.IntArray(N), 1, 9), fill(vexel.IntArray(N), 1, 1000), \
    fill(vexel.FloatArray(N), 0.5, 1.5)

def ints():
    return DIGITS + 0

def floats():
    return FLOATS * 1.0

def vectors(cls=vexel.V3fArray):
    """Components made from the same random numbers in other ways."""
    v = cls(N)
    r = DIGITS if 'i' in cls.__name__ else FLOATS
    for c, values in zip('xyzw', [r, r[::-1], r + r, r[::-1] + r]):
        if hasattr(v, c):
            view = getattr(v, c)
            view[:] = type(view)(values)
    return v

def shifted_masks(n=N):
    """Masks made from slices: all but the last element, all but the first."""
    head, tail = vexel.IntArray(n), vexel.IntArray(n)
    head[0:n - 1] = 1
    tail[1:n] = 1
    return head, tail

HEAD, TAIL = shifted_masks()
SOME = fill(vexel.IntArray(N), 0, 1)

def reads_ahead(a, op):
    s = a[HEAD]; op(s, a[TAIL])

def reads_behind(a, op):
    s = a[TAIL]; op(s, a[HEAD])

def iadd(s, o): s += o
def imul(s, o): s *= o
def idiv(s, o): s /= o
def isub(s, o): s -= o

def component_chain(v):
    x = v.x; s = x[HEAD]; s += x[TAIL]

def element_reference(v):
    v /= v[N // 2]

def masked_element_reference(v):
    s = v[SOME]; s -= v[N // 3]

def other_component(v):
    x = v.x; x += v.y

def own_component(v):
    v *= v.z

def masked_own_component(v):
    s = v[SOME]; s /= v.y

def masked_whole_source(a):
    s = a[SOME]; s += a

def copy(a):
    a += type(a)(a)

def masked_twice(a):
    s = a[SOME]; s *= a[SOME]

def grid_channel(g):
    g *= g.r

def grid():
    g = vexel.Color4fArray2D(64, 32)
    for j in range(32):
        for i in range(64):
            g[i, j] = vexel.Color4f(random.uniform(0, 2), 0.5, 1.0, 2.0)
    return g

CASES = [
    ('int reads ahead', ints, lambda a: reads_ahead(a, iadd)),
    ('int reads behind', ints, lambda a: reads_behind(a, iadd)),
    ('int divides by what is ahead', lambda: WIDE + 0, lambda a: reads_ahead(a, idiv)),
    ('float reads behind', floats, lambda a: reads_behind(a, imul)),
    ('V3f reads behind', vectors, lambda v: reads_behind(v, iadd)),
    ('V3i reads ahead', lambda: vectors(vexel.V3iArray), lambda v: reads_ahead(v, isub)),
    ('V2f reads behind', lambda: vectors(vexel.V2fArray), lambda v: reads_behind(v, imul)),
    ('V4d reads behind', lambda: vectors(vexel.V4dArray), lambda v: reads_behind(v, iadd)),
    ('strided component chain', vectors, component_chain),
    ('element reference', vectors, element_reference),
    ('masked element reference', lambda: vectors(vexel.V4fArray), masked_element_reference),
    ('other component', vectors, other_component),
    ('own component', vectors, own_component),
    ('masked own component', vectors, masked_own_component),
    ('masked whole source', ints, masked_whole_source),
    ('copy', floats, copy),
    ('one selection twice', ints, masked_twice),
    ('grid channel', grid, grid_channel),
]
for name, make, change in CASES:
    storage = make()
    change(storage)
    print(name, hashlib.sha256(bits(storage)).hexdigest())
'''

LENGTHS = [
    pytest.param(3 * 16384 + 5, id="several-pieces"),
    pytest.param(200003, id="long"),
]


def threads_env(threads):
    """This environment with VEXEL_NUM_THREADS set to threads, or unset (the
    default pool) for None."""
    return child_environment(VEXEL_NUM_THREADS=None if threads is None else str(threads))


OVERLAP_CHILDREN = Children(lambda threads, length: run_in_child(
    CHILD % {"length": length}, timeout=300, env=threads_env(threads)).splitlines())


@pytest.mark.parametrize("length", LENGTHS)
def test_overlapping_views_give_the_one_thread_result(length):
    inline, pooled = OVERLAP_CHILDREN.result(1, length), OVERLAP_CHILDREN.result(None, length)
    assert len(inline) == CHILD.count("\n    ('")
    assert pooled == inline


REPRODUCTION = r'''
import vexel
n = 2000001
a = vexel.IntArray(1, n)
m1 = vexel.IntArray(n); m1[0:n - 1] = 1
m2 = vexel.IntArray(n); m2[1:n] = 1
s = a[m1]
s += a[m2]
print(a.reduce())
'''


REPRODUCTION_CHILDREN = Children(lambda threads: run_in_child(REPRODUCTION, env=threads_env(threads)))


@pytest.mark.parametrize("threads", [None, 1])
def test_a_masked_reference_reading_its_neighbours(threads):
    assert REPRODUCTION_CHILDREN.result(threads).split() == ["4000001"]


def start_children(items):
    """The children of the selected cases (see child_pool.py)."""
    for item in items:
        params = item.callspec.params
        if item.originalname == "test_overlapping_views_give_the_one_thread_result":
            for threads in (1, None):
                OVERLAP_CHILDREN.start((threads, params["length"]))
        else:
            REPRODUCTION_CHILDREN.start((params["threads"],))
