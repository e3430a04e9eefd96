"""Times the vectorized operations whose element operation can raise, on
arrays where none raises: normalize and normalized of the integer vector
arrays, and the integer V3 arrays times a 4x4 matrix.

Run by hand against a build, for example

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_failing_ops.py
    PYTHONPATH=build/python /usr/bin/python3 benchmarks/bench_failing_ops.py --length 1000 40000

Each array holds vectors along one axis, so every normalization succeeds.
normalize is timed on the array itself, on a masked reference to every
other element and, for the Vec2 and Vec3 classes, on the strided view of a
box array's min corners. Each time is the best of --repeat runs of
--number calls, the rows timed in turns.
"""

import argparse
import timeit

import vexel
from pool_threads import this_process_header

CLASSES = ["V2s", "V2i", "V3s", "V3i", "V4s", "V4i"]


def along_axis(name, length):
    """An array of length vectors (0, ..., 0, 5)."""
    value = getattr(vexel, name)
    dimension = int(name[1])
    return getattr(vexel, name + "Array")(value(*([0] * (dimension - 1) + [5])), length)


def every_other(length):
    mask = vexel.IntArray(length)
    mask[::2] = 1
    return mask


def box_corners(name, length):
    """The min corners of a box array: a strided view."""
    boxes = getattr(vexel, "Box%s%sArray" % (name[1], name[2]))(length)
    corners = boxes.min
    corners[:] = along_axis(name, length)
    return boxes, corners


def rows(length):
    """(label, call) pairs, each call holding its operands."""
    out = []
    for name in CLASSES:
        a = along_axis(name, length)
        masked = along_axis(name, length)[every_other(length)]
        out.append(("%sArray.normalize" % name, a.normalize))
        out.append(("%sArray[mask].normalize" % name, masked.normalize))
        if name[1] in "23":
            boxes, corners = box_corners(name, length)
            out.append(("Box%s%sArray.min.normalize" % (name[1], name[2]),
                        lambda corners=corners, boxes=boxes: corners.normalize()))
        out.append(("%sArray.normalized" % name, a.normalized))
    m = vexel.M44f()
    for name in ["V3c", "V3s", "V3i"]:
        a = along_axis(name, length)
        out.append(("%sArray * M44f" % name, lambda a=a: a * m))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--length", type=int, nargs="+", default=[1000, 40000, 10 ** 6])
    parser.add_argument("--repeat", type=int, default=7)
    parser.add_argument("--number", type=int, default=0, help="calls per run (default: about 2 * 10^6 elements)")
    args = parser.parse_args()

    print(this_process_header())
    print(f"{'operation':<28} {'length':>8} {'us':>10}")
    for length in args.length:
        number = args.number or max(3, 2 * 10 ** 6 // length)
        table = rows(length)
        best = [float("inf")] * len(table)
        for _ in range(args.repeat):
            for k, (_, call) in enumerate(table):
                best[k] = min(best[k], timeit.timeit(call, number=number) / number)
        for (label, _), t in zip(table, best):
            print(f"{label:<28} {length:>8} {t * 1e6:>10.1f}")


if __name__ == "__main__":
    main()
