"""No Python value given to a vector class of any family ends the process: every
member either answers or raises an exception of a class the library
documents (never SystemError), and a call that raises leaves the receiver as
it was."""

import math
import operator

import pytest

import vexel
from vector_families import INF, NAN, LyingList, LyingTuple, comps, value_classes

# The exception classes the library raises for bad input: its own, and the
# built-in ones it documents.
DOCUMENTED = (vexel.BaseExc, TypeError, IndexError, ValueError, OverflowError, MemoryError,
              ZeroDivisionError)


class LenFailed(RuntimeError):
    pass


class ItemFailed(KeyError):
    pass


class RaisingLen(tuple):
    def __len__(self):
        raise LenFailed("len failed")


class RaisingItems(tuple):
    def __getitem__(self, index):
        raise ItemFailed(index)


class OddEquality:
    """A __len__ result that cannot be compared with 3."""

    def __eq__(self, other):
        raise ValueError("no equality")

    __hash__ = None


class OddLen(tuple):
    def __len__(self):
        return OddEquality()


def hostile_values(family):
    """The hostile values for the classes of family: the common ones, then
    vectors of the family with odd components."""
    n = family.dimension
    values = dict(HOSTILE)
    values.update({
        "n+1-tuple": tuple(range(1, n + 2)), "None tuple": (None,) * n, "nan list": [NAN] * n,
        "inf tuple": family.items(INF, -INF, NAN, INF), "huge tuple": (10 ** 400,) * n,
        "huge list": [2 ** 64] * n, "nested tuple": (family.items(1, 2, 3, 4),) * n,
        "lying tuple": LyingTuple((1,), n), "lying empty tuple": LyingTuple((), n),
        "lying list": LyingList([], n), "huge len tuple": LyingTuple(family.items(1, 2, 3, 4), 10 ** 30),
        "negative len tuple": LyingTuple(family.items(1, 2, 3, 4), -5),
        "raising len": RaisingLen(family.items(1, 2, 3, 4)), "raising items": RaisingItems(family.items(1, 2, 3, 4)),
        "odd len": OddLen(family.items(1, 2, 3, 4)),
    })
    for c, cls in family.classes.items():
        values[cls.__name__] = cls(1)
    if "i" in family.classes:
        values.update({
            "int zero": family.classes["i"](0),
            "int extreme": family.vec(family.classes["i"], -2 ** 31, -1, 2 ** 31 - 1, 0),
        })
    values.update({
        "float odd": family.narrowed(family.classes["f"], NAN, INF, 0, -INF),
        "double odd": family.vec(family.classes["d"], 1e300, -1e300, NAN, 0),
        "double zero": family.vec(family.classes["d"], 0, -0.0, 0, 0),
    })
    return values


HOSTILE = {
    "None": None, "str": "abc", "bytes": b"xyz", "huge int": 10 ** 400, "-huge int": -10 ** 400,
    "2**64": 2 ** 64, "-2**63": -2 ** 63, "nan": NAN, "inf": INF, "-inf": -INF, "complex": 1j,
    "dict": {}, "object": object(), "slice": slice(1, 2), "empty tuple": (), "1-tuple": (1,),
    "4-tuple": (1, 2, 3, 4),
}

CALLS = {
    "construct": lambda v, x: type(v)(x),
    "construct n": lambda v, x: type(v)(*[x] * len(v)),
    "+": operator.add, "radd": lambda v, x: x + v,
    "-": operator.sub, "rsub": lambda v, x: x - v,
    "*": operator.mul, "rmul": lambda v, x: x * v,
    "/": operator.truediv, "rdiv": lambda v, x: x / v,
    "+=": operator.iadd, "-=": operator.isub, "*=": operator.imul, "/=": operator.itruediv,
    "==": operator.eq, "!=": operator.ne, "<": operator.lt, "<=": operator.le,
    ">": operator.gt, ">=": operator.ge, "^": operator.xor, "%": operator.mod,
    "dot": lambda v, x: v.dot(x), "cross": lambda v, x: v.cross(x),
    "closestVertex": lambda v, x: v.closestVertex(x, x, x),
    "closestVertex mixed": lambda v, x: v.closestVertex(type(v)(), x, type(v)()),
    "project": lambda v, x: v.project(x), "orthogonal": lambda v, x: v.orthogonal(x),
    "reflect": lambda v, x: v.reflect(x),
    "equalWithAbsError": lambda v, x: v.equalWithAbsError(x, x),
    "equalWithAbsError tolerance": lambda v, x: v.equalWithAbsError(tuple(v), x),
    "equalWithRelError": lambda v, x: v.equalWithRelError(x, 1),
    "getitem": lambda v, x: v[x], "setitem index": lambda v, x: v.__setitem__(x, 1),
    "setitem value": lambda v, x: v.__setitem__(0, x),
    "setValue": lambda v, x: v.setValue(*[x] * len(v)), "set x": lambda v, x: setattr(v, "x", x),
    "deepcopy": lambda v, x: v.__deepcopy__(x),
}

IN_PLACE_OPERATORS = {"+=", "-=", "*=", "/="}
IN_PLACE = IN_PLACE_OPERATORS | {"setitem index", "setitem value", "setValue", "set x"}


def _same(a, b):
    return all(x == y or (isinstance(x, float) and math.isnan(x) and math.isnan(y))
               for x, y in zip(a, b))


def check_raised(error, receiver_before, receiver_after, label):
    """An exception from a call: of a documented class (or one the hostile
    value raised itself, which passes through), and the receiver as it was."""
    assert not isinstance(error, SystemError), "%s: %r" % (label, error)
    assert isinstance(error, DOCUMENTED + (LenFailed, ItemFailed)), "%s: %r" % (label, error)
    assert _same(receiver_after, receiver_before), label


# Members the vectors of some dimensions do not have.
MEMBER_OF_CALL = {"cross": "cross", "closestVertex": "closestVertex",
                  "closestVertex mixed": "closestVertex"}


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("call", list(CALLS), ids=list(CALLS))
def test_every_member_answers_or_raises_for_every_hostile_value(family, cls, call):
    if not hasattr(cls, MEMBER_OF_CALL.get(call, "__init__")):
        pytest.skip(f"{family.name} has no {MEMBER_OF_CALL[call]}")
    items = family.items(1, 2, 3, 4)
    for label, value in hostile_values(family).items():
        v = cls(*items)
        try:
            result = CALLS[call](v, value)
        except Exception as e:
            check_raised(e, items, comps(family, v), label)
        else:
            if call in IN_PLACE_OPERATORS:
                assert result is v, label
            elif call not in IN_PLACE:
                assert _same(comps(family, v), items), label


METHODS_WITHOUT_OPERAND = ["length", "length2", "normalize", "normalizeExc", "normalizeNonNull",
                           "normalized", "normalizedExc", "normalizedNonNull", "negate", "__neg__",
                           "__repr__", "__str__"]
IN_PLACE_METHODS = {"normalize", "normalizeExc", "normalizeNonNull", "negate"}


@pytest.mark.parametrize("family, cls", value_classes())
@pytest.mark.parametrize("method", METHODS_WITHOUT_OPERAND)
@pytest.mark.parametrize("start", [(NAN, INF, -INF, NAN), (1e300,) * 4, (-1e300, 0, 5e-324, -5e-324),
                                   (-2 ** 31,) * 4, (2 ** 31 - 1, 2 ** 31 - 1, 1, 2 ** 31 - 1),
                                   (-32768,) * 4, (255,) * 4, (0,) * 4])
def test_methods_without_operand_on_extreme_components(family, cls, method, start):
    v = family.narrowed(cls, *start)
    before = comps(family, v)
    try:
        result = getattr(v, method)()
    except Exception as e:
        check_raised(e, before, comps(family, v), method)
    else:
        if method in IN_PLACE_METHODS:
            assert result is v
        else:
            assert _same(comps(family, v), before)
