"""The grid operators, masked forms and choices give numpy's results, bit
for bit, on random data: byte channels wrap and divide truncated, float
channels round as numpy's float32 does (divisions by zero included), with
operands that are packed grids, channel views read through their strides,
colors and channel values. The same run gives the same bits in an
interpreter whose module runs tasks on four threads as in one that runs
them inline."""

import pytest

from pool_results import assert_same_with_and_without_the_pool, start

pytest.importorskip("numpy")

CHILD = r'''
NX, NY = 181, 183          # more elements than two pieces of the pool
rng = np.random.default_rng(5)


def grid_of(cls, values):
    g = cls(NX, NY)
    for y in range(NY):
        for x in range(NX):
            g[x, y] = tuple(values[y, x].tolist())
    return g


def plane_of(cls, values):
    g = cls(NX, NY)
    for y in range(NY):
        for x in range(NX):
            g[x, y] = values[y, x].item()
    return g


def read(g, dtype):
    nx, ny = g.size()
    if isinstance(g, (vexel.Color4cArray2D, vexel.Color4fArray2D)):
        return np.array([[(e.r, e.g, e.b, e.a) for e in (g.item(x, y) for x in range(nx))] for y in range(ny)],
                        dtype=dtype)
    return np.array([[g.item(x, y) for x in range(nx)] for y in range(ny)], dtype=dtype)


def check_grid(name, got, dtype, expected):
    check(name, read(got, dtype), expected)


mask_values = rng.integers(0, 2, (NY, NX)).astype(np.int32)
mask = plane_of(vexel.IntArray2D, mask_values)
chosen = mask_values[..., None] != 0
check_grid('mask.ifelse', mask.ifelse(mask, 7), np.int32, np.where(mask_values != 0, mask_values, 7))

for kind, cls, color, plane_cls, dtype in [
        ('byte', vexel.Color4cArray2D, vexel.Color4c, vexel.UnsignedCharArray2D, np.uint8),
        ('float', vexel.Color4fArray2D, vexel.Color4f, vexel.FloatArray2D, np.float32)]:
    if dtype == np.uint8:
        a = rng.integers(0, 256, (NY, NX, 4)).astype(dtype)
        b = rng.integers(0, 256, (NY, NX, 4)).astype(dtype)
        d = rng.integers(1, 256, (NY, NX, 4)).astype(dtype)
        p = rng.integers(1, 256, (NY, NX)).astype(dtype)
        quotient = lambda n, m: n // m
        v, cv = 3, (7, 1, 255, 2)
    else:
        a = rng.uniform(-1e3, 1e3, (NY, NX, 4)).astype(dtype)
        b = rng.uniform(-1e3, 1e3, (NY, NX, 4)).astype(dtype)
        d = rng.uniform(-4, 4, (NY, NX, 4)).astype(dtype)
        d[rng.integers(0, 2, (NY, NX, 4)) == 0] = 0      # IEEE quotients of zero divisors
        a[0, :4, 0] = 0
        p = rng.uniform(-4, 4, (NY, NX)).astype(dtype)
        quotient = lambda n, m: n / m
        v, cv = 3.0, (0.5, -2.0, 0.0, 3.0)
    s, c = dtype(v), np.array(cv, dtype)
    g, h, dg, pg = grid_of(cls, a), grid_of(cls, b), grid_of(cls, d), plane_of(plane_cls, p)
    default = read(cls(1, 1), dtype)[0, 0]
    with np.errstate(all='ignore'):
        cases = [
            ('g+h', g + h, a + b), ('g-h', g - h, a - b), ('g*h', g * h, a * b), ('g/d', g / dg, quotient(a, d)),
            ('g+c', g + color(*cv), a + c), ('c-g', color(*cv) - g, c - a), ('g*c', g * color(*cv), a * c),
            ('g/c', g / color(*cv), quotient(a, c)), ('g*v', g * v, a * s), ('v*g', v * g, s * a),
            ('g/v', g / v, quotient(a, s)), ('-g', -g, -a),
            ('g*p', g * pg, a * p[..., None]), ('g/p', g / pg, quotient(a, p[..., None])),
            ('g*g.r', g * g.r, a * a[..., 0:1]), ('g/h.b', g / dg.b, quotient(a, d[..., 2:3])),
            ('g[mask]', g[mask], np.where(chosen, a, default)),
            ('g.ifelse(mask,c)', g.ifelse(mask, color(*cv)), np.where(chosen, a, c)),
            ('g.ifelse(mask,h)', g.ifelse(mask, h), np.where(chosen, a, b)),
            ('g.g.ifelse(mask,v)', g.g.ifelse(mask, v), np.where(mask_values != 0, a[..., 1], s)),
        ]
        for name, got, expected in cases:
            check_grid(kind + ' ' + name, got, dtype, expected)
        check_grid(kind + ' g==g*1', g == g * 1, np.int32, np.ones((NY, NX)))
        check_grid(kind + ' g!=h', g != h, np.int32, np.any(a != b, axis=2))

        e = g * 1
        e += h
        e /= dg
        e *= e.r
        expected = quotient(a + b, d)
        check_grid(kind + ' in place', e, dtype, expected * expected[..., 0:1])
        e -= color(*cv)
        e /= v
        e /= pg
        check_grid(kind + ' in place by values', e, dtype, quotient(quotient(expected * expected[..., 0:1] - c, s),
                                                                p[..., None]))
        e = g * 1
        e[mask] = color(*cv)
        check_grid(kind + ' g[mask]=c', e, dtype, np.where(chosen, c, a))
        e[mask] = h
        check_grid(kind + ' g[mask]=h', e, dtype, np.where(chosen, b, a))
        e.a[mask] = v
        check_grid(kind + ' g.a[mask]=v', e, dtype, np.concatenate([np.where(chosen, b, a)[..., :3],
                                                               np.where(chosen, s, a[..., 3:])], axis=2))
'''


def start_children(items):
    start(CHILD)


def test_grid_results_match_numpy_with_and_without_the_pool():
    assert_same_with_and_without_the_pool(CHILD, 1 + 2 * 27)
