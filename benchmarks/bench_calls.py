"""Times single calls of the value classes, one call at a time, against a
Boost.Python binding of small vectors, matrices and quaternions
(python3-minieigen), and a few vexel calls against its own V3f + V3f.

Run by hand against a build:

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_calls.py

Each time is the best of 5 runs of 200,000 calls, in nanoseconds per call,
on one processor. The first table's ratio is vexel's time over the other
binding's (below 1 is faster); the second's is each call's time over
V3f + V3f's. Without minieigen the first table has vexel's times only.
"""

import argparse
import os
import timeit

import vexel

try:
    import minieigen
except ImportError:
    minieigen = None


def operands(vector, matrix, quat, **names):
    return dict(
        v=vector(1, 2, 3),
        w=vector(0.5, -1, 2),
        m=matrix(2, 0, 0, 0, 3, 0, 1, 0, 4),
        q=quat(1, 0.5, 0.25, 0.125).normalized(),
        **names,
    )


# (row, vexel statement, minieigen statement)
PEER_ROWS = [
    ("V3d + V3d", "v + w", "v + w"),
    ("v.dot(w)", "v.dot(w)", "v.dot(w)"),
    ("v.cross(w)", "v.cross(w)", "v.cross(w)"),
    ("v.normalized()", "v.normalized()", "v.normalized()"),
    ("v[1]", "v[1]", "v[1]"),
    ("M33d.inverse()", "m.inverse()", "m.inverse()"),
    ("V3d * M33d (minieigen M * v)", "v * m", "m * v"),
    ("M33d * M33d", "m * m", "m * m"),
    ("Quatd * Quatd", "q * q", "q * q"),
    ("V3d(1, 2, 3)", "vexel.V3d(1, 2, 3)", "minieigen.Vector3(1, 2, 3)"),
]


def own_operands():
    return dict(v=vexel.V3f(1, 2, 3), w=vexel.V3f(0.5, -1, 2), m44=vexel.M44f(), m33=vexel.M33f(), box=vexel.Box3f())


# (row, statement), each against the first
OWN_ROWS = [
    ("V3f + V3f", "v + w"),
    ("V3f * M44f", "v * m44"),
    ("V3f * M33f", "v * m33"),
    ("V3f + (1, 2, 3)", "v + (1, 2, 3)"),
    ("box.extendBy(V3f)", "box.extendBy(v)"),
    ("M44f.multVecMatrix(V3f)", "m44.multVecMatrix(v)"),
    ("V3f.dot", "v.dot(w)"),
    ("V3f.cross", "v.cross(w)"),
]


def per_call(statement, names, number, repeat):
    times = timeit.repeat(statement, number=number, repeat=repeat, globals=names)
    return min(times) / number * 1e9


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--number", type=int, default=200_000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--cpu", type=int, default=None, help="processor to run on (default: the first allowed)")
    arguments = parser.parse_args()

    cpu = arguments.cpu if arguments.cpu is not None else min(os.sched_getaffinity(0))
    os.sched_setaffinity(0, {cpu})
    print(f"one processor ({cpu}); best of {arguments.repeat} x {arguments.number:,} calls, ns per call")
    if minieigen is None:
        print("minieigen is not installed (python3-minieigen): vexel's times only")

    ours = operands(vexel.V3d, vexel.M33d, vexel.Quatd, vexel=vexel)
    theirs = None
    if minieigen is not None:
        theirs = operands(minieigen.Vector3, minieigen.Matrix3, minieigen.Quaternion, minieigen=minieigen)
    print()
    print(f"{'call':<30} {'vexel':>8} {'minieigen':>10} {'ratio':>6}")
    for row, statement, peer_statement in PEER_ROWS:
        own = per_call(statement, ours, arguments.number, arguments.repeat)
        if theirs is None:
            print(f"{row:<30} {own:>8.0f}")
            continue
        peer = per_call(peer_statement, theirs, arguments.number, arguments.repeat)
        print(f"{row:<30} {own:>8.0f} {peer:>10.0f} {own / peer:>6.2f}")

    names = own_operands()
    print()
    print(f"{'call':<30} {'vexel':>8} {'/ V3f + V3f':>12}")
    base = None
    for row, statement in OWN_ROWS:
        own = per_call(statement, names, arguments.number, arguments.repeat)
        base = own if base is None else base
        print(f"{row:<30} {own:>8.0f} {own / base:>12.2f}")


if __name__ == "__main__":
    main()
