#!/usr/bin/python3
"""Writes what Python sees of the vexel module, deterministically.

    PYTHONPATH=build/python /usr/bin/python3 scripts/dump-python-surface.py > surface.txt

For every class of the module: its bases, its docstring and its members in
definition order (the order of the class dictionary) with their kinds and
docstrings. Then a fixed sweep of calls: every method of the vector and
array classes called on a fresh receiver with each operand of a fixed set,
and the class itself called with each operand. Each call prints its result
(or the exception's class and text) and the receiver afterwards, so a change
of overload order, message, result class or in-place behaviour shows up as a
difference between two runs.
"""

import sys

import vexel

# Members whose calls say nothing about the binding (or would stall).
SKIPPED_MEMBERS = {"__init__", "__new__", "__reduce__", "__instance_size__", "__dict__",
                   "__weakref__", "__module__", "__doc__", "__safe_for_unpickling__",
                   "__getinitargs__", "__getstate__", "__setstate__"}


def is_array(value):
    return type(value).__name__.endswith("Array") and hasattr(value, "__len__")


def text(value, depth=0):
    """A deterministic text of a result: no addresses."""
    if is_array(value) and depth < 2:
        try:
            items = [text(value[i], depth + 1) for i in range(len(value))]
        except Exception as exc:  # an array whose elements do not read back
            items = ["<" + error_text(exc) + ">"]
        return "%s[%s]" % (type(value).__name__, ", ".join(items))
    if isinstance(value, tuple):
        return "(" + ", ".join(text(v, depth + 1) for v in value) + ("," if len(value) == 1 else "") + ")"
    if isinstance(value, list):
        return "[" + ", ".join(text(v, depth + 1) for v in value) + "]"
    r = repr(value)
    if " at 0x" in r:
        return "<%s object>" % type(value).__name__
    return "%s:%s" % (type(value).__name__, r)


def error_text(exc):
    return "%s: %s" % (type(exc).__name__, exc)


def call_text(f, *args):
    try:
        return text(f(*args))
    except Exception as exc:
        return "raises " + error_text(exc)


def member_kind(value):
    return type(value).__name__


def member_doc(value):
    if isinstance(value, property):
        return value.__doc__ if value.__doc__ is not None else (value.fget.__doc__ if value.fget else None)
    if isinstance(value, (staticmethod, classmethod)):
        return value.__func__.__doc__
    return getattr(value, "__doc__", None)


def module_classes():
    return [(name, value) for name, value in vars(vexel).items() if isinstance(value, type)]


def dump_module():
    print("== module vexel")
    for name, value in vars(vexel).items():
        if name in ("__file__", "__loader__", "__spec__"):
            continue
        print("  %s: %s" % (name, type(value).__name__))


def dump_class(name, cls):
    print("== class %s" % name)
    print("  bases: %s" % ", ".join(b.__module__ + "." + b.__name__ for b in cls.__bases__))
    print("  mro: %s" % ", ".join(c.__name__ for c in cls.__mro__))
    print("  doc: %r" % cls.__doc__)
    for member, value in vars(cls).items():
        print("  %s: %s doc=%r" % (member, member_kind(value), member_doc(value)))


# ---- the call sweep -------------------------------------------------------

def vector_classes():
    return [cls for name, cls in module_classes()
            if len(name) == 3 and name[0] == "V" and name[1].isdigit()]


def vector_array_classes():
    return [cls for name, cls in module_classes()
            if len(name) == 8 and name[0] == "V" and name[1].isdigit() and name.endswith("Array")]


def primitive_array(cls, items):
    a = cls(len(items))
    for i, v in enumerate(items):
        a[i] = v
    return a


def vector_of(cls, values):
    """cls from the first values; a class of more components than values repeats the last."""
    n = cls.dimensions()
    values = tuple(values) + (values[-1],) * max(0, n - len(values))
    return cls(*values[:n]) if n > 1 else cls(values[0])


def vector_array_of(cls, element_cls, rows):
    a = cls(len(rows))
    for i, row in enumerate(rows):
        a[i] = vector_of(element_cls, row)
    return a


def element_class(array_cls):
    return getattr(vexel, array_cls.__name__[:-len("Array")])


def shared_operands():
    """Operands every sweep tries, built afresh for each call."""
    ops = []
    for cls in vector_classes():
        ops.append(("%s(1,2,3)" % cls.__name__, lambda cls=cls: vector_of(cls, (1, 2, 3))))
        ops.append(("%s(0,2,-1)" % cls.__name__, lambda cls=cls: vector_of(cls, (0, 2, -1))))
    ops += [
        ("2", lambda: 2), ("-3", lambda: -3), ("0", lambda: 0), ("2.5", lambda: 2.5), ("0.0", lambda: 0.0),
        ("nan", lambda: float("nan")), ("True", lambda: True), ("2**40", lambda: 2 ** 40),
        ("(1,2,3)", lambda: (1, 2, 3)), ("(0,1,2)", lambda: (0, 1, 2)), ("(2,)", lambda: (2,)),
        ("(1,2)", lambda: (1, 2)), ("(1,2,3,4)", lambda: (1, 2, 3, 4)), ("(1.5,'a',2)", lambda: (1.5, "a", 2)),
        ("[1,2,3]", lambda: [1, 2, 3]), ("[0,1,2]", lambda: [0, 1, 2]), ("[1,2]", lambda: [1, 2]),
        ("'abc'", lambda: "abc"), ("None", lambda: None), ("object()", lambda: object()),
        ("slice(0,2)", lambda: slice(0, 2)), ("-1", lambda: -1), ("5", lambda: 5),
    ]
    for name in ("IntArray", "FloatArray", "DoubleArray"):
        cls = getattr(vexel, name)
        ops.append(("%s[1,0,2]" % name, lambda cls=cls: primitive_array(cls, [1, 0, 2])))
        ops.append(("%s[1,2]" % name, lambda cls=cls: primitive_array(cls, [1, 2])))
    for cls in vector_array_classes():
        e = element_class(cls)
        ops.append(("%s[3]" % cls.__name__,
                    lambda cls=cls, e=e: vector_array_of(cls, e, [(1, 2, 3), (0, -1, 2), (4, 5, 6)])))
        ops.append(("%s[2]" % cls.__name__, lambda cls=cls, e=e: vector_array_of(cls, e, [(1, 2, 3), (4, 5, 6)])))
    return ops


def two_argument_sets(cls):
    v = lambda: vector_of(cls, (1, 2, 3))
    return [
        ("v, 0.5", lambda: (v(), 0.5)), ("(1,2,3), 0.5", lambda: ((1, 2, 3), 0.5)), ("1, 2", lambda: (1, 2)),
        ("v, 'x'", lambda: (v(), "x")), ("[1,2,3], 1", lambda: ([1, 2, 3], 1)), ("0, (4,5,6)", lambda: (0, (4, 5, 6))),
        ("IntArray[1,0,2], 7", lambda: (primitive_array(vexel.IntArray, [1, 0, 2]), 7)),
    ]


def three_argument_sets(cls):
    v = lambda values: vector_of(cls, values)
    return [
        ("1, 2, 3", lambda: (1, 2, 3)), ("1.5, 'a', 2", lambda: (1.5, "a", 2)),
        ("v, v, v", lambda: (v((0, 0, 0)), v((3, 3, 3)), v((1, 2, 1)))),
    ]


def sweep(receiver_name, make_receiver, cls):
    operands = shared_operands()
    for member, value in vars(cls).items():
        if member in SKIPPED_MEMBERS or isinstance(value, property):
            continue
        if not callable(value) and not isinstance(value, staticmethod):
            continue
        cases = [("", lambda: ())] + [(n, (lambda make=make: (make(),))) for n, make in operands]
        cases += two_argument_sets(element_class(cls) if is_array_class(cls) else cls)
        cases += three_argument_sets(element_class(cls) if is_array_class(cls) else cls)
        for args_name, make_args in cases:
            receiver = make_receiver()
            args = make_args()
            try:
                result = getattr(receiver, member)(*args)
                shown = text(result)
                if result is receiver:
                    shown = "self " + shown
            except Exception as exc:
                shown = "raises " + error_text(exc)
            print("%s.%s(%s) -> %s ; self=%s" % (receiver_name, member, args_name, shown, text(receiver)))


def is_array_class(cls):
    return cls.__name__.endswith("Array")


def sweep_constructors(cls):
    operands = shared_operands()
    print("%s() -> %s" % (cls.__name__, call_text(cls)))
    for name, make in operands:
        print("%s(%s) -> %s" % (cls.__name__, name, call_text(lambda: cls(make()))))
    for name, make in two_argument_sets(cls if not is_array_class(cls) else element_class(cls)):
        print("%s(%s) -> %s" % (cls.__name__, name, call_text(lambda: cls(*make()))))
    for name, make in three_argument_sets(cls if not is_array_class(cls) else element_class(cls)):
        print("%s(%s) -> %s" % (cls.__name__, name, call_text(lambda: cls(*make()))))


def dump_vector_calls():
    for cls in vector_classes():
        print("== calls %s" % cls.__name__)
        sweep_constructors(cls)
        for values in ((1, 2, 3), (0, -1, 2.5), (3, 4, 12)):
            v = vector_of(cls, values)
            print("str %r -> %s ; repr -> %s" % (values, str(v), repr(v)))
        sweep("%s(1,2,3)" % cls.__name__, lambda: vector_of(cls, (1, 2, 3)), cls)
        sweep("%s(0,-1,2)" % cls.__name__, lambda: vector_of(cls, (0, -1, 2)), cls)
        print("list(%s(1,2,3)) -> %s" % (cls.__name__, call_text(lambda: list(vector_of(cls, (1, 2, 3))))))
        print("%s(1,2,3).x -> %s" % (cls.__name__, call_text(lambda: vector_of(cls, (1, 2, 3)).x)))


def dump_vector_array_calls():
    for cls in vector_array_classes():
        e = element_class(cls)
        print("== calls %s" % cls.__name__)
        sweep_constructors(cls)
        rows = [(1, 2, 3), (0, -1, 2), (4, 5, 6)]
        for component in "xyz"[: e.dimensions()]:
            print("%s.%s -> %s" % (cls.__name__, component,
                                   call_text(lambda: getattr(vector_array_of(cls, e, rows), component))))
        sweep("%s[3]" % cls.__name__, lambda: vector_array_of(cls, e, rows), cls)
        mask = primitive_array(vexel.IntArray, [1, 0, 1])
        sweep("%s[3][mask]" % cls.__name__, lambda: vector_array_of(cls, e, rows)[mask], cls)


def dump_primitive_array_calls():
    for name, cls in module_classes():
        if not name.endswith("Array") or cls in vector_array_classes() or not hasattr(cls, "__len__"):
            continue
        print("== calls %s" % name)
        print("%s(3) -> %s" % (name, call_text(lambda: cls(3))))
        print("%s(2, 3) -> %s" % (name, call_text(lambda: cls(2, 3))))
        print("%s('a') -> %s" % (name, call_text(lambda: cls("a"))))


def main():
    dump_module()
    for name, cls in module_classes():
        dump_class(name, cls)
    dump_vector_calls()
    dump_vector_array_calls()
    dump_primitive_array_calls()
    sys.stdout.flush()


if __name__ == "__main__":
    main()
