"""The conversions to int and the other element functions over arrays give
the documented values on random data of both signs and on the values at
their edges: floor, ceil and trunc as numpy's rounding saturated to the
int range with NaN giving 0, lerpfactor as its safe quotient or 0, sign
and clamp with their NaN rules, the integer divisions as exact quotients
wrapped to 32 bits. The same run gives the same bits in an
interpreter whose module runs tasks on four threads as in one that runs
them inline."""

import pytest

from pool_results import assert_same_with_and_without_the_pool, start

pytest.importorskip("numpy")

CHILD = r'''
N = 40000                  # more elements than two pieces of the pool
rng = np.random.default_rng(3)
EDGES = [float('nan'), float('inf'), -float('inf'), 0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.5, -2.5,
         2147483648.0, -2147483648.0, 2147483647.5, -2147483648.5, 2147483647.0, -2147483647.5,
         2147483520.0, -2147483904.0, 16777217.0, -16777217.0, 1e10, -1e10, 1e-30, -1e-30, 5e-324, 1e300]


def values(dtype):
    v = rng.uniform(-1e3, 1e3, N)
    v[::7] = np.round(v[::7])                      # whole numbers of both signs
    v[::11] = rng.uniform(-3e9, 3e9, v[::11].size)  # beyond the int range
    v[1::13] = np.round(v[1::13]) + 0.5
    v[:len(EDGES)] = EDGES
    with np.errstate(all='ignore'):
        return v.astype(dtype)


def array_of(cls, v):
    a = cls(len(v))
    for i, x in enumerate(v.tolist()):
        a[i] = x
    return a


def check_array(name, got, dtype, expected):
    check(name, np.array(list(got), dtype=dtype), expected)


def to_int(rounded):
    with np.errstate(all='ignore'):
        wide = np.where(np.isnan(rounded), 0.0, np.clip(rounded, -2147483648.0, 2147483647.0))
    return wide.astype(np.int64)


def lerpfactor(m, a, b):
    with np.errstate(all='ignore'):
        d, n = b - a, m - a
        safe = (np.abs(d) > 1) | (np.abs(d) * np.finfo(m.dtype).max > np.abs(n))
        return np.where(safe, n / d, m.dtype.type(0))


for cls, dtype in [(vexel.FloatArray, np.float32), (vexel.DoubleArray, np.float64)]:
    m, a, b = values(dtype), values(dtype), values(dtype)
    b[N // 2:N // 2 + 500] = a[N // 2:N // 2 + 500]          # a == b
    b[N // 3:N // 3 + 500] = a[N // 3:N // 3 + 500] + dtype(1e-30)
    vm, va, vb = array_of(cls, m), array_of(cls, a), array_of(cls, b)
    kind = cls.__name__
    check_array(kind + ' floor', vexel.floor(vm), np.int32, to_int(np.floor(m.astype(np.float64))))
    check_array(kind + ' ceil', vexel.ceil(vm), np.int32, to_int(np.ceil(m.astype(np.float64))))
    check_array(kind + ' trunc', vexel.trunc(vm), np.int32, to_int(np.trunc(m.astype(np.float64))))
    check_array(kind + ' lerpfactor', vexel.lerpfactor(vm, va, vb), dtype, lerpfactor(m, a, b))
    check_array(kind + ' lerpfactor(m, 0.25, b)', vexel.lerpfactor(vm, 0.25, vb), dtype, lerpfactor(m, dtype(0.25), b))
    check_array(kind + ' sign', vexel.sign(vm), dtype, np.where(m > 0, 1, np.where(m < 0, -1, 0)))
    check_array(kind + ' clamp', vexel.clamp(vm, va, vb), dtype, np.where(m < a, a, np.where(m > b, b, m)))


def wrap(v):
    return (v + 2 ** 31) % 2 ** 32 - 2 ** 31


INT_EDGES = [-2 ** 31, 2 ** 31 - 1, -1, 0, 1, 7, -7, -8]
x = rng.integers(-2 ** 31, 2 ** 31, N)
x[::5] = rng.integers(-50, 50, x[::5].size)
x[:len(INT_EDGES) * 6] = np.repeat(INT_EDGES, 6)[:len(INT_EDGES) * 6]
y = rng.integers(-2 ** 31, 2 ** 31, N)
y[::3] = rng.integers(-9, 10, y[::3].size)
y[:len(INT_EDGES) * 6] = np.tile([-1, 1, 2, -2, -2 ** 31, 2 ** 31 - 1], len(INT_EDGES))
y[y == 0] = 3
vx, vy = array_of(vexel.IntArray, x), array_of(vexel.IntArray, y)
divs = np.abs(x) // np.abs(y) * np.sign(x) * np.sign(y)
divp = np.where(y > 0, x // y, -((-x) // y))
check_array('divs', vexel.divs(vx, vy), np.int32, wrap(divs))
check_array('mods', vexel.mods(vx, vy), np.int32, wrap(x - y * divs))
check_array('divp', vexel.divp(vx, vy), np.int32, wrap(divp))
check_array('modp', vexel.modp(vx, vy), np.int32, wrap(x - y * divp))
check_array('divp(x, -3)', vexel.divp(vx, -3), np.int32, wrap(-((-x) // -3)))
'''


def start_children(items):
    start(CHILD)


def test_function_results_match_with_and_without_the_pool():
    assert_same_with_and_without_the_pool(CHILD, 2 * 7 + 5)
