"""Times the Color4fArray2D and Color4cArray2D operators against numpy on
the same data.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_color_grid.py

For a 1000 x 1000 grid it times grid + grid, grid * value, grid * its own
red view, grid /= value and grid == grid, and numpy doing the same work on
an (N, M, 4) array of the channel type, in turns. Each time is printed with
its ratio to numpy's (below 1 is faster than numpy).
"""

import argparse
import timeit

import numpy as np

import vexel


def cases(n, m):
    f = vexel.Color4fArray2D(vexel.Color4f(0.25, 0.5, 0.75, 1.0), n, m)
    c = vexel.Color4cArray2D(vexel.Color4c(25, 50, 75, 100), n, m)
    nf = np.full((m, n, 4), (0.25, 0.5, 0.75, 1.0), dtype=np.float32)
    nc = np.full((m, n, 4), (25, 50, 75, 100), dtype=np.uint8)
    red = f.r
    return [
        ("float grid + grid", lambda: f + f, lambda: nf + nf),
        ("float grid * 2", lambda: f * 2.0, lambda: nf * np.float32(2.0)),
        ("float grid * grid.r", lambda: f * red, lambda: nf * nf[:, :, 0:1]),
        ("float grid /= 3", lambda: f.__itruediv__(3.0), lambda: np.divide(nf, np.float32(3.0), out=nf)),
        ("float grid == grid", lambda: f == f, lambda: np.all(nf == nf, axis=2)),
        ("byte grid + grid", lambda: c + c, lambda: nc + nc),
        ("byte grid * 3", lambda: c * 3, lambda: nc * np.uint8(3)),
        ("byte grid / 3", lambda: c / 3, lambda: nc // np.uint8(3)),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    for name, ours, theirs in cases(args.size, args.size):
        ours_t, theirs_t = float("inf"), float("inf")
        for _ in range(args.repeat):
            ours_t = min(ours_t, timeit.timeit(ours, number=3) / 3)
            theirs_t = min(theirs_t, timeit.timeit(theirs, number=3) / 3)
        print(f"{name:<24} {ours_t * 1e3:8.2f} ms   numpy {theirs_t * 1e3:8.2f} ms   ratio {ours_t / theirs_t:5.2f}")


if __name__ == "__main__":
    main()
