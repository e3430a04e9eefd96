"""Prints what Python sees of the module `vexel`: for every class its members
in definition order with their docstrings, the overload signatures of every
callable member, and the results of a fixed set of calls. Two builds whose
outputs are identical look the same to Python code.

    PYTHONPATH=build/python /usr/bin/python3 scripts/surface_dump.py > out.txt
"""

import math

import vexel


class Marker:
    """An argument that no overload takes: calling a member with it alone
    makes the binding layer list every overload's signature, in the order in
    which it tries them, and runs none of them."""


def overload_listing(member):
    try:
        member(Marker())
    except Exception as exc:  # the argument error of the binding layer
        return "%s: %s" % (type(exc).__name__, exc)
    return "accepted a Marker"


def dump_classes():
    for name in dir(vexel):
        cls = getattr(vexel, name)
        if not isinstance(cls, type):
            continue
        print("class %s (bases %s)" % (name, [b.__name__ for b in cls.__bases__]))
        print("  members %r" % [(n, getattr(cls, n).__doc__) for n in cls.__dict__])
        for member_name, member in cls.__dict__.items():
            if member_name == "__init__" or not callable(member) or isinstance(member, type):
                continue
            print("  %s -> %s" % (member_name, overload_listing(getattr(cls, member_name))))


def shown(value):
    if isinstance(value, float):
        return "float %r" % value if not math.isnan(value) else "float nan"
    if hasattr(value, "__len__") and hasattr(value, "__getitem__") and not isinstance(value, (str, tuple)):
        return "%s%r" % (type(value).__name__, [shown(value[i]) for i in range(len(value))])
    return "%s %r" % (type(value).__name__, value)


def filled(cls, items):
    a = cls(len(items))
    for i, v in enumerate(items):
        a[i] = v
    return a


def v3(cls, *triples):
    a = cls(len(triples))
    for i, t in enumerate(triples):
        a[i] = t
    return a


CALLS = [
    "filled(vexel.IntArray, [1, -2, 3]) + 5",
    "filled(vexel.IntArray, [1, -2, 3]) + filled(vexel.IntArray, [10, 20, 30])",
    "5 - filled(vexel.IntArray, [1, -2, 3])",
    "filled(vexel.IntArray, [7, -7, 2147483647]) / filled(vexel.IntArray, [2, 2, -1])",
    "filled(vexel.IntArray, [7, -7, -2147483648]) % 3",
    "filled(vexel.IntArray, [-2147483648]) / -1",
    "filled(vexel.IntArray, [1, 2]) / 0",
    "filled(vexel.IntArray, [1, 2]) % filled(vexel.IntArray, [1, 0])",
    "-filled(vexel.ShortArray, [1, -32768])",
    "filled(vexel.UnsignedCharArray, [250, 3]) + 10",
    "filled(vexel.SignedCharArray, [127, -128]) * 3",
    "filled(vexel.UnsignedShortArray, [1, 65535]) - 2",
    "filled(vexel.UnsignedIntArray, [1, 4294967295]) * 7",
    "filled(vexel.FloatArray, [1.5, -2.25, 0.1]) * 3.3",
    "filled(vexel.FloatArray, [1.0, 0.0, -1.0]) / 0.0",
    "filled(vexel.FloatArray, [2.0, 0.5]) ** 0.3",
    "1.7 ** filled(vexel.DoubleArray, [2.0, 0.5])",
    "filled(vexel.DoubleArray, [0.1, 0.2, 0.3]).reduce()",
    "filled(vexel.DoubleArray, [1.0, float('nan')]) == filled(vexel.DoubleArray, [1.0, float('nan')])",
    "filled(vexel.ShortArray, [1, 5, 3]) < 3",
    "filled(vexel.ShortArray, [1, 5, 3]) >= filled(vexel.ShortArray, [1, 6, 2])",
    "filled(vexel.BoolArray, [True, False]) != filled(vexel.BoolArray, [True, True])",
    "filled(vexel.IntArray, [1, 2, 3]) + filled(vexel.IntArray, [1, 2])",
    "vexel.IntArray(filled(vexel.FloatArray, [1.7, -1.7]))",
    "vexel.DoubleArray(filled(vexel.FloatArray, [0.1]))",
    "masked_sum()",
    "masked_in_place()",
    "strided_in_place()",
    "v3(vexel.V3fArray, (3, 4, 0), (1, 1, 1)).length()",
    "v3(vexel.V3dArray, (3, 4, 0), (0, 0, 0)).normalized()",
    "v3(vexel.V3fArray, (1, 0, 0)).cross(v3(vexel.V3fArray, (0, 1, 0)))",
    "v3(vexel.V3fArray, (1, 2, 3)).dot(vexel.V3f(4, 5, 6))",
    "v3(vexel.V3fArray, (1, 2, 3), (4, 5, 6)) * 2.5",
    "v3(vexel.V3dArray, (1, 2, 3)) / v3(vexel.V3dArray, (0, 1, 2))",
    "vexel.V3i(1, 2, 3) / 0",
    "repr(vexel.V3f(1.1, 2.2, 3.3))",
    "str(vexel.V3c(1, 2, 3))",
]


def masked_sum():
    source = filled(vexel.IntArray, [10, 11, 12, 13, 14, 15])
    masked = source[filled(vexel.IntArray, [0, 1, 0, 1, 1, 0])]
    return masked + filled(vexel.IntArray, [1, 2, 3])


def masked_in_place():
    source = filled(vexel.DoubleArray, [0, 1, 2, 3, 4])
    masked = source[filled(vexel.IntArray, [0, 1, 0, 1, 0])]
    masked += filled(vexel.DoubleArray, [10, 20, 30, 40, 50])
    masked *= filled(vexel.DoubleArray, [2, 3])
    return source


def strided_in_place():
    a = v3(vexel.V3fArray, (1, 2, 3), (4, 5, 6))
    xs = a.x
    xs += 1.5
    a.normalize()
    return a


def main():
    dump_classes()
    for expression in CALLS:
        try:
            result = shown(eval(expression))
        except Exception as exc:
            result = "raises %s: %s" % (type(exc).__name__, exc)
        print("%s => %s" % (expression, result))


if __name__ == "__main__":
    main()
