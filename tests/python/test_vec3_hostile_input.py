"""No Python value given to a Vec3 value class ends the process: every
member either answers or raises a Python exception, and a call that raises
leaves the receiver as it was."""

import math
import operator

import pytest

from vec3_cases import ALL_CLASSES, INF, NAN, LyingList, LyingTuple, V3c, V3d, V3f, V3i, V3s, \
    comps, name_of


class RaisingLen(tuple):
    def __len__(self):
        raise RuntimeError("len failed")


class RaisingItems(tuple):
    def __len__(self):
        return 3

    def __getitem__(self, index):
        raise KeyError(index)


class OddEquality:
    """A __len__ result that cannot be compared with 3."""

    def __eq__(self, other):
        raise ValueError("no equality")

    __hash__ = None


class OddLen(tuple):
    def __len__(self):
        return OddEquality()


HOSTILE = {
    "None": None, "str": "abc", "bytes": b"xyz", "huge int": 10 ** 400, "-huge int": -10 ** 400,
    "2**64": 2 ** 64, "-2**63": -2 ** 63, "nan": NAN, "inf": INF, "-inf": -INF, "complex": 1j,
    "dict": {}, "object": object(), "slice": slice(1, 2), "empty tuple": (), "1-tuple": (1,),
    "4-tuple": (1, 2, 3, 4), "None tuple": (None, None, None), "nan list": [NAN, NAN, NAN],
    "inf tuple": (INF, -INF, NAN), "huge tuple": (10 ** 400,) * 3, "huge list": [2 ** 64] * 3,
    "nested tuple": ((1, 2, 3), (1, 2, 3), (1, 2, 3)),
    "lying tuple": LyingTuple((1,), 3), "lying empty tuple": LyingTuple((), 3),
    "lying list": LyingList([], 3), "huge len tuple": LyingTuple((1, 2, 3), 10 ** 30),
    "negative len tuple": LyingTuple((1, 2, 3), -5),
    "raising len": RaisingLen((1, 2, 3)), "raising items": RaisingItems((1, 2, 3)),
    "odd len": OddLen((1, 2, 3)),
    "V3c": V3c(1, 1, 1), "V3s": V3s(1, 1, 1), "V3i zero": V3i(0, 0, 0),
    "V3i extreme": V3i(-2 ** 31, -1, 2 ** 31 - 1), "V3f odd": V3f(NAN, INF, 0),
    "V3d odd": V3d(1e300, -1e300, NAN), "V3d zero": V3d(0, -0.0, 0),
}

CALLS = {
    "construct": lambda v, x: type(v)(x),
    "construct 3": lambda v, x: type(v)(x, x, x),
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
    "equalWithAbsError tolerance": lambda v, x: v.equalWithAbsError((1, 2, 3), x),
    "equalWithRelError": lambda v, x: v.equalWithRelError(x, 1),
    "getitem": lambda v, x: v[x], "setitem index": lambda v, x: v.__setitem__(x, 1),
    "setitem value": lambda v, x: v.__setitem__(0, x),
    "setValue": lambda v, x: v.setValue(x, x, x), "set x": lambda v, x: setattr(v, "x", x),
    "deepcopy": lambda v, x: v.__deepcopy__(x),
}

IN_PLACE = {"+=", "-=", "*=", "/=", "setitem index", "setitem value", "setValue", "set x"}


def _same(a, b):
    return all(x == y or (isinstance(x, float) and math.isnan(x) and math.isnan(y))
               for x, y in zip(a, b))


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("call", list(CALLS), ids=list(CALLS))
def test_every_member_answers_or_raises_for_every_hostile_value(cls, call):
    for label, value in HOSTILE.items():
        v = cls(1, 2, 3)
        try:
            CALLS[call](v, value)
        except Exception:
            assert _same(comps(v), (1, 2, 3)), label
        else:
            if call not in IN_PLACE:
                assert _same(comps(v), (1, 2, 3)), label


@pytest.mark.parametrize("cls", ALL_CLASSES, ids=name_of)
@pytest.mark.parametrize("method", ["length", "length2", "normalize", "normalizeExc",
                                    "normalizeNonNull", "normalized", "normalizedExc",
                                    "normalizedNonNull", "negate", "__neg__", "__repr__", "__str__"])
@pytest.mark.parametrize("start", [(NAN, INF, -INF), (1e300, 1e300, 1e300), (-1e300, 0, 5e-324),
                                   (-2 ** 31, -2 ** 31, -2 ** 31), (2 ** 31 - 1, 2 ** 31 - 1, 1),
                                   (-32768, -32768, -32768), (255, 255, 255), (0, 0, 0)])
def test_methods_without_operand_on_extreme_components(cls, method, start):
    v = cls(*start)
    try:
        getattr(v, method)()
    except Exception:
        pass
