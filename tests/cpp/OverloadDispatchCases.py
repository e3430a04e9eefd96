"""The module's calls of several overloads, for OverloadDispatchTest.cpp.

check(part, dispatch, overloaded, share, shares) makes each call three
times on fresh operands: with the fronts off (dispatch(False)), then twice
with them on (the first call of a kind learns, the next takes what was
learnt), and lists the calls whose outcomes differ. part is "members"
(every member of several overloads of every class, on a fresh receiver),
"constructors" (every class called) or "functions" (the module's functions
of several overloads). A part is a list of callables, each with the calls
made of it; a check takes one share of them, every shares-th from the
share-th on, so that the shares of a large part can run side by side.
"""

import re

import numpy

import vexel


class SubV3f(vexel.V3f):
    pass


class SubM44f(vexel.M44f):
    pass


def disguised():
    # A V3f that claims to be a V3i: it still holds a V3f.
    v = vexel.V3f(1, 2, 3)
    v.__class__ = vexel.V3i
    return v


def empty():
    return vexel.V3f.__new__(vexel.V3f)


# Factories of the operands, the ones most calls take first.
OPERANDS = [
    lambda: vexel.V3f(1, 2, 3),
    lambda: 1.5,
    lambda: 2,
    lambda: (1, 2, 3),
    lambda: (1.5, -2.5, 3.5),
    lambda: vexel.V3d(1, -2, 3),
    lambda: vexel.V3i(1, 2, 3),
    lambda: vexel.M44f(),
    lambda: vexel.M33f(),
    lambda: vexel.M33d(),
    lambda: vexel.V3fArray(2),
    lambda: vexel.FloatArray(2),
    lambda: vexel.IntArray(2),
    lambda: SubV3f(1, 2, 3),
    lambda: SubM44f(),
    disguised,
    empty,
    lambda: 0,
    lambda: -1,
    lambda: True,
    lambda: 2**64,
    lambda: -(2**70),
    lambda: 1e300,
    lambda: (1, 2),
    lambda: (1, 2, 3, 4),
    lambda: (1,),
    lambda: (),
    lambda: (1, "a", 3),
    lambda: (vexel.V3f(1, 2, 3), 2.0),
    lambda: ((1, 2, 3), (4, 5, 6), (7, 8, 9)),
    lambda: [1, 2, 3],
    lambda: numpy.float64(1.5),
    lambda: numpy.int32(2),
    lambda: vexel.V2f(1, 2),
    lambda: vexel.V4d(1, 2, 3, 4),
    lambda: vexel.Quatf(),
    lambda: vexel.Box3f(),
    lambda: vexel.Color3f(1, 2, 3),
    lambda: None,
    lambda: "x",
    lambda: object(),
]

# The second operand of calls of two.
SECOND = [
    lambda: vexel.V3f(4, 5, 6),
    lambda: 2.5,
    lambda: 3,
    lambda: (4, 5, 6),
    lambda: vexel.V3fArray(2),
    lambda: vexel.IntArray(2),
    lambda: 2**64,
    lambda: None,
]

ADDRESS = re.compile(r" at 0x[0-9a-f]+")


def text(value):
    try:
        return ADDRESS.sub("", repr(value))
    except Exception as error:
        return f"repr raised {type(error).__name__}: {error}"


def outcome(call, make_args):
    args = [make() for make in make_args]
    try:
        result = call(*args)
        seen = f"{type(result).__module__}.{type(result).__qualname__} {text(result)}"
    except Exception as error:
        seen = f"raised {type(error).__name__}: {ADDRESS.sub('', str(error))}"
    return seen + " | " + " ".join(text(a) for a in args)


def compare(name, call, make_args, dispatch, differences):
    dispatch(False)
    expected = outcome(call, make_args)
    dispatch(True)
    for kind in ("learning", "learnt"):
        seen = outcome(call, make_args)
        if seen != expected:
            differences.append(f"{name}{tuple(text(make()) for make in make_args)} {kind}: {seen} != {expected}")


def classes(namespace, seen):
    for value in list(vars(namespace).values()):
        if isinstance(value, type) and value.__module__ == "vexel" and value not in seen:
            seen.add(value)
            yield value
            yield from classes(value, seen)


def receiver_of(cls):
    for args in ((), (2,)):
        try:
            cls(*args)
            return lambda: cls(*args)
        except Exception:
            pass
    return None


def calls_of(arity):
    if arity == 0:
        yield []
    for first in OPERANDS:
        yield [first]
        if arity >= 2:
            for second in SECOND:
                yield [first, second]


def members(overloaded):
    for cls in classes(vexel, set()):
        names = [name for name, value in list(vars(cls).items()) if overloaded(value) and name != "__init__"]
        make = receiver_of(cls) if names else None
        if make is None:
            continue
        for name in names:
            yield f"{cls.__name__}.{name}", getattr(cls, name), [[make] + args for args in calls_of(2)]


def constructors(overloaded):
    for cls in classes(vexel, set()):
        yield cls.__name__, cls, list(calls_of(2))


def functions(overloaded):
    few = OPERANDS[:7] + [lambda: vexel.FloatArray(2), lambda: [1, 2], lambda: None]
    calls = [[a] for a in few] + [[a, b] for a in few for b in few]
    calls += [[a, b, c] for a in few for b in few[:4] for c in few[:4]]
    for name, value in list(vars(vexel).items()):
        if overloaded(value):
            yield name, value, calls


PARTS = {"members": members, "constructors": constructors, "functions": functions}


def check(part, dispatch, overloaded, share=0, shares=1):
    differences = []
    for index, (name, call, calls) in enumerate(PARTS[part](overloaded)):
        if index % shares == share:
            for make_args in calls:
                compare(name, call, make_args, dispatch, differences)
    return differences
