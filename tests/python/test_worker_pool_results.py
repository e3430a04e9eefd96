"""The worker pool changes no result: the same operations on the same random
data, with masked, strided and in-place operands, give the same bits in an
interpreter whose module runs tasks on four threads as in one that runs
them inline, for lengths that split and for storage on huge pages."""

import os

import pytest

from binding_classes import run_in_child

CHILD = r'''
import hashlib, random, struct, vexel

random.seed(7)
N = %(length)d
digests = []

def digest(name, array):
    if isinstance(array, vexel.V3fArray):
        data = struct.pack('%%df' %% (3 * len(array)), *[c for v in array for c in (v.x, v.y, v.z)])
    elif isinstance(array, vexel.QuatfArray):
        data = b''.join(struct.pack('%%df' %% len(array), *c) for c in (array.r, array.x, array.y, array.z))
    elif isinstance(array, vexel.DoubleArray):
        data = struct.pack('%%dd' %% len(array), *array)
    elif isinstance(array, vexel.UnsignedIntArray):
        data = struct.pack('%%dI' %% len(array), *array)
    elif isinstance(array, vexel.FloatArray):
        data = struct.pack('%%df' %% len(array), *array)
    else:
        data = struct.pack('%%di' %% len(array), *array)
    digests.append('%%s %%d %%s' %% (name, len(array), hashlib.sha256(data).hexdigest()))

def floats(n):
    a = vexel.FloatArray(n)
    for i in range(n):
        a[i] = random.uniform(-1e3, 1e3)
    return a

def ints(n, low=-1000, high=1000):
    a = vexel.IntArray(n)
    for i in range(n):
        a[i] = random.randint(low, high)
    return a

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


def run(threads, length):
    env = dict(os.environ, VEXEL_NUM_THREADS=str(threads))
    return run_in_child(CHILD % {"length": length}, timeout=300, env=env).splitlines()


@pytest.mark.parametrize("length", LENGTHS)
def test_results_are_the_same_with_and_without_the_pool(length):
    inline, pooled = run(1, length), run(4, length)
    assert len(inline) == CHILD.count("\ndigest(")
    assert inline == pooled
