"""Times the Color4fArray2D and Color4cArray2D operators against numpy on
the same data, with the module's pool and with one thread, in one run.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_color_grid.py [--runs 5] [--size 1000]

For a 1000 x 1000 grid it times grid + grid, grid * value, grid / value,
grid * its own red view, grid /= value and grid == grid, and numpy doing
the same work on an (N, M, 4) array of the channel type (// for bytes),
in turns. Each time is printed with its ratio to numpy's (below 1 is
faster than numpy); bench_threads.py says how the runs are made.
"""

import argparse

from bench_threads import in_turns, main


def measure(argv):
    import numpy as np
    import vexel

    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=1000)
    parser.add_argument("--repeat", type=int, default=9)
    args = parser.parse_args(argv)
    n = m = args.size
    f = vexel.Color4fArray2D(vexel.Color4f(0.25, 0.5, 0.75, 1.0), n, m)
    f2 = vexel.Color4fArray2D(vexel.Color4f(1.5, -0.5, 2.0, 0.125), n, m)
    c = vexel.Color4cArray2D(vexel.Color4c(25, 50, 75, 100), n, m)
    c2 = vexel.Color4cArray2D(vexel.Color4c(200, 7, 129, 3), n, m)
    nf = np.full((m, n, 4), (0.25, 0.5, 0.75, 1.0), dtype=np.float32)
    nf2 = np.full((m, n, 4), (1.5, -0.5, 2.0, 0.125), dtype=np.float32)
    nc = np.full((m, n, 4), (25, 50, 75, 100), dtype=np.uint8)
    nc2 = np.full((m, n, 4), (200, 7, 129, 3), dtype=np.uint8)
    red = f.r
    cases = [
        ("float grid + grid", lambda: f + f2, lambda: nf + nf2),
        ("float grid * 2", lambda: f * 2.0, lambda: nf * np.float32(2.0)),
        ("float grid * grid.r", lambda: f * red, lambda: nf * nf[:, :, 0:1]),
        ("float grid /= 3", lambda: f.__itruediv__(3.0), lambda: np.divide(nf, np.float32(3.0), out=nf)),
        ("float grid == grid", lambda: f == f2, lambda: np.all(nf == nf2, axis=2)),
        ("byte grid + grid", lambda: c + c2, lambda: nc + nc2),
        ("byte grid * 3", lambda: c * 3, lambda: nc * np.uint8(3)),
        ("byte grid / 3", lambda: c / 3, lambda: nc // np.uint8(3)),
        ("byte grid / color", lambda: c / vexel.Color4c(3, 5, 7, 1),
         lambda: nc // np.array((3, 5, 7, 1), dtype=np.uint8)),
        ("byte grid / grid", lambda: c / c2, lambda: nc // nc2),
    ]
    return {name: in_turns(ours, theirs, 5, args.repeat) for name, ours, theirs in cases}


if __name__ == "__main__":
    main(measure, __doc__.split("\n\n")[0])
