"""The worker pool changes no result: the same operations on the same random
data, with masked, strided and in-place operands, give the same bits in an
interpreter whose module runs tasks on four threads as in one that runs
them inline, for lengths that split and for storage on huge pages."""


import pytest

from binding_classes import run_in_child
from child_pool import Children, child_environment

CHILD = r'''
import array, hashlib, vexel

N = %(length)d
PART, PARTS = %(part)d, %(parts)d
digests = []
results = 0

def digest(name, result):
    global results
    results += 1
    if (results - 1) %% PARTS != PART:
        return
    if isinstance(result, vexel.V3fArray):
        data = b''.join(array.array('f', c).tobytes() for c in (result.x, result.y, result.z))
    elif isinstance(result, vexel.QuatfArray):
        data = b''.join(array.array('f', c).tobytes() for c in (result.r, result.x, result.y, result.z))
    elif isinstance(result, vexel.DoubleArray):
        data = array.array('d', result).tobytes()
    elif isinstance(result, vexel.UnsignedIntArray):
        data = array.array('I', result).tobytes()
    elif isinstance(result, vexel.FloatArray):
        data = array.array('f', result).tobytes()
    else:
        data = array.array('i', result).tobytes()
    digests.append('%%s %%d %%s' %% (name, len(result), hashlib.sha256(data).hexdigest()))

# The data: a fixed pseudo-random sequence per call, made by the library's
# own wrapping integer arithmetic over the indexes 0 .. n-1.
def indexes(n):
    a = vexel.IntArray(n)
    filled = 1
    while filled < n:
        more = min(filled, n - filled)
        a[filled:filled + more] = a[0:more] + filled
        filled += more
    return a

streams = 0

def stream(n):
    global streams
    streams += 1
    x = indexes(n) * 1103515245 + 12345 * streams
    x = x * 1664525 + x / 65536 + 1013904223
    return x + x / 32768

def floats(n):
    return vexel.FloatArray(stream(n)) * (1e3 / 2 ** 31)

def ints(n, low=-1000, high=1000):
    span = high - low + 1
    return (stream(n) %% span + span) %% span + low

def vectors(n):
    v = vexel.V3fArray(n)
    v.x[:] = floats(n); v.y[:] = floats(n); v.z[:] = floats(n)
    return v

a, b = floats(N), floats(N)
i, j = ints(N), ints(N, 1, 50)
u, w = vectors(N), vectors(N)
mask = ints(N, 0, 1)
ma, mb = a[mask], b[mask]
mu = u[mask]

digest('a+b', a + b)
digest('a*s', a * 2.5)
digest('a/b', a / b)
digest('-a', -a)
digest('a<b', a < b)
digest('i/j', i / j)
digest('i%%j', i %% j)
digest('ma+mb', ma + mb)
digest('ma*s', ma * 3.0)
digest('stride', a[::3] + b[::3])
digest('reverse', a[::-1] * b[::-1])
digest('u+w', u + w)
digest('u*s', u * 0.5)
digest('dot', u.dot(w))
digest('length', u.length())
digest('normalized', u.normalized())
digest('cross', u.cross(w))
digest('mu.length', mu.length())
digest('u==w', u == w)
digest('u.x+w.y', u.x + w.y)
digest('mu.y*s', mu.y * 2.0)
c = a * 1.0
c += b
digest('c+=b', c)
c[mask] *= 2.0
digest('c[mask]*=2', c)
ma += mb
digest('ma+=mb', a)

# Conversions and slices read and write each element on its own.
digest('IntArray(a*7)', vexel.IntArray(a * 7.0))
digest('UnsignedIntArray(a*1e7)', vexel.UnsignedIntArray(a * 1e7))
digest('DoubleArray(ma)', vexel.DoubleArray(ma))
digest('FloatArray(i[::2])', vexel.FloatArray(i[::2]))
q = vexel.QuatfArray(N)
q.r[:] = a; q.x[:] = b; q.y[:] = u.x; q.z[:] = u.y
e = vexel.EulerfArray(q)
digest('QuatfArray(EulerfArray(q))', vexel.QuatfArray(e))
digest('QuatfArray(EulerfArray(q[mask]))', vexel.QuatfArray(vexel.EulerfArray(q[mask])))
digest('a[::2]', a[::2])
digest('a[-2::-3]', a[-2::-3])
digest('u.z[1::2]', u.z[1::2])
digest('ma[::-2]', ma[::-2])
s = b * 1.0
s[::2] = 0.5
s[1::4] = a[: len(s[1::4])]
digest('s[::2]=x, s[1::4]=a[:n]', s)
k = (N - 1) // 3
s[:3 * k:3] = s[1:3 * k + 1:3]
s[-1::-2] = s[::2]
digest('s[::3]=s[1::3], s[::-2]=s[::2]', s)
v = vectors(N)
evens = vexel.IntArray(N)
evens[::2] = 1
v.y[::2] = a[evens]
v.x[::-1] = v.z
digest('v.y[::2]=a[evens], v.x[::-1]=v.z', v)
print('\n'.join(digests))
'''

LENGTHS = [
    pytest.param(3 * 16384 + 5, id="several-pieces"),
    pytest.param(2 * 16384 - 1, id="below-two-pieces"),
    pytest.param(1100000, id="huge-pages"),
]


# Reading the results back is what takes the time: each of PARTS children of
# a thread count reads every PARTS-th result, and the children run several at
# a time (child_pool.py).
PARTS = 4


def run(threads, length, part):
    env = child_environment(VEXEL_NUM_THREADS=str(threads))
    code = CHILD % {"length": length, "part": part, "parts": PARTS}
    return run_in_child(code, timeout=300, env=env).splitlines()


CHILDREN = Children(run)


def start_children(items):
    for item in items:
        for threads in (1, 4):
            for part in range(PARTS):
                CHILDREN.start((threads, item.callspec.params["length"], part))


@pytest.mark.parametrize("length", LENGTHS)
def test_results_are_the_same_with_and_without_the_pool(length):
    inline, pooled = ([line for part in range(PARTS) for line in CHILDREN.result(threads, length, part)]
                      for threads in (1, 4))
    assert len(inline) == CHILD.count("\ndigest(")
    assert inline == pooled
