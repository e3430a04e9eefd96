"""The shear classes Shear6f and Shear6d."""

import copy
import math

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import f32

S6f, S6d = vexel.Shear6f, vexel.Shear6d
CLASSES = [S6f, S6d]
IDS = ["Shear6f", "Shear6d"]
INF = float("inf")


def comps(s):
    return [s[i] for i in range(6)]


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
@pytest.mark.parametrize("args, expected", [
    ((), [0] * 6),
    ((2,), [2] * 6),
    ((1, 2, 3), [1, 2, 3, 0, 0, 0]),
    (((1, 2, 3),), [1, 2, 3, 0, 0, 0]),
    (((1, 2, 3, 4, 5, 6),), [1, 2, 3, 4, 5, 6]),
    ((1, 2, 3, 4, 5, 6), [1, 2, 3, 4, 5, 6]),
    ((vexel.V3f(1, 2, 3),), [1, 2, 3, 0, 0, 0]),
    ((vexel.V3d(1, 2, 3),), [1, 2, 3, 0, 0, 0]),
    ((vexel.V3i(1, 2, 3),), [1, 2, 3, 0, 0, 0]),
])
def test_construction(cls, args, expected):
    assert comps(cls(*args)) == expected


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_construction_errors(cls):
    with raises_exactly(vexel.LogicExc, "Shear6 expects tuple of length 3 or 6"):
        cls((1, 2))
    for args in ((1, 2), ([1, 2, 3],)):
        with pytest.raises(TypeError):
            cls(*args)


def test_conversion_and_text_forms():
    f = S6f(S6d(0.1))
    assert repr(f) == "Shear6f(" + ", ".join(["0.100000001"] * 6) + ")"
    assert str(f) == "Shear6f(0.1, 0.1, 0.1, 0.1, 0.1, 0.1)"
    assert repr(S6d(0.1)) == "Shear6d(" + ", ".join(["0.10000000000000001"] * 6) + ")"
    Sub = type("Sub", (S6d,), {})
    assert str(Sub(1)).startswith("Shear6d(") and repr(Sub(1)).startswith("Shear6d(")
    assert S6f.__doc__ == "Shear6f"


A = (1, 2, 3, 4, 5, 6)
B = (2, 4, 8, 16, 32, 64)


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
@pytest.mark.parametrize("expr, expected", [
    (lambda s, o: s + o, [a + b for a, b in zip(A, B)]),
    (lambda s, o: s - o, [a - b for a, b in zip(A, B)]),
    (lambda s, o: s * o, [a * b for a, b in zip(A, B)]),
    (lambda s, o: s / o, [a / b for a, b in zip(A, B)]),
    (lambda s, o: s + 1, [a + 1 for a in A]),
    (lambda s, o: 1 + s, [a + 1 for a in A]),
    (lambda s, o: s - 1, [a - 1 for a in A]),
    (lambda s, o: 1 - s, [1 - a for a in A]),
    (lambda s, o: s * 2, [a * 2 for a in A]),
    (lambda s, o: 2 * s, [a * 2 for a in A]),
    (lambda s, o: s / 2, [a / 2 for a in A]),
    (lambda s, o: 64 / s, [64 / a for a in A]),
    (lambda s, o: s + B, [a + b for a, b in zip(A, B)]),
    (lambda s, o: B + s, [a + b for a, b in zip(A, B)]),
    (lambda s, o: s - B, [a - b for a, b in zip(A, B)]),
    (lambda s, o: B - s, [b - a for a, b in zip(A, B)]),
    (lambda s, o: s * B, [a * b for a, b in zip(A, B)]),
    (lambda s, o: B * s, [a * b for a, b in zip(A, B)]),
    (lambda s, o: s / B, [a / b for a, b in zip(A, B)]),
    (lambda s, o: B / s, [b / a for a, b in zip(A, B)]),
    (lambda s, o: -s, [-a for a in A]),
])
def test_operator_operand_side(cls, expr, expected):
    s, o = cls(*A), cls(*B)
    r = expr(s, o)
    assert type(r) is cls
    assert comps(r) == pytest.approx(expected, rel=1e-6)
    assert comps(s) == list(A)


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
@pytest.mark.parametrize("op, operand, expected", [
    ("__iadd__", "shear", [a + b for a, b in zip(A, B)]),
    ("__isub__", "shear", [a - b for a, b in zip(A, B)]),
    ("__imul__", "shear", [a * b for a, b in zip(A, B)]),
    ("__imul__", 2, [a * 2 for a in A]),
    ("__idiv__", "shear", [a / b for a, b in zip(A, B)]),
    ("__itruediv__", 2, [a / 2 for a in A]),
])
def test_in_place_forms_return_the_receiver(cls, op, operand, expected):
    s = cls(*A)
    alias = s
    r = getattr(s, op)(cls(*B) if operand == "shear" else operand)
    assert r is s
    assert comps(alias) == pytest.approx(expected)
    assert s.negate() is s and comps(s) == pytest.approx([-e for e in expected])


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
@pytest.mark.parametrize("expr, text", [
    (lambda s: s + (1, 2, 3), "tuple must have length of 6"),
    (lambda s: (1, 2, 3) - s, "tuple must have length of 6"),
    (lambda s: s * (1,), "tuple must have length of 6"),
    (lambda s: s / (1, 2, 3), "Shear6 expects tuple of length 6"),
    (lambda s: (1, 2, 3) / s, "Shear6 expects tuple of length 6"),
    (lambda s: s / (1, 1, 1, 1, 1, 0), "Division by Zero"),
    (lambda s: s / (1, 1, 1, 1, 1, -0.0), "Division by Zero"),
    (lambda s: (1, 1, 1, 1, 1, 1) / s, "Division by Zero"),
    (lambda s: 2 / s.__class__(), "Division by Zero"),
    (lambda s: s[6], "Index out of range"),
    (lambda s: s[-1], "Index out of range"),
    (lambda s: s.__setitem__(6, 1), "Index out of range"),
    (lambda s: s.__setitem__(-1, 1), "Index out of range"),
])
def test_logic_errors_change_nothing(cls, expr, text):
    s = cls(1, 0, 0, 0, 0, 0)
    with raises_exactly(vexel.LogicExc, text):
        expr(s)
    assert comps(s) == [1, 0, 0, 0, 0, 0]


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_zero_divisors_without_a_test(cls):
    assert comps(2 / cls(1, 0, 0, 0, 0, 0)) == [2, INF, INF, INF, INF, INF]
    r = cls(1) / 0
    assert all(math.isinf(c) for c in comps(r))
    assert math.isnan((cls(0) / cls(0))[0])
    assert math.isnan((cls(1) / (1, 1, 1, 1, 1, float("nan")))[5])  # a NaN divisor is not zero


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_index_access_and_iteration(cls):
    s = cls(*A)
    assert len(s) == 6 and s[5] == 6
    s[5] = 0.1
    assert s[5] == (f32(0.1) if cls is S6f else 0.1)
    with pytest.raises(vexel.LogicExc):
        list(s)


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_ordering(cls):
    a, b, c = cls(1, 0, 0, 0, 0, 0), cls(2, 0, 0, 0, 0, 0), cls(0, 1, 0, 0, 0, 0)
    assert not a < a and a <= a and not a > a and a >= a
    assert a < b and b > a and a <= b and b >= a
    assert not (a < c or a > c or a <= c or a >= c)
    n = cls(float("nan"))
    assert not (n < n or n > n or n <= n or n >= n)
    assert cls(0.0) == cls(-0.0) and n != n


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_tolerances_limits_and_values(cls):
    s, o = cls(2), cls(3)
    assert not s.equalWithRelError(o, 0.4) and o.equalWithRelError(s, 0.4)
    assert s.equalWithAbsError(o, 1) and not s.equalWithAbsError(o, 0.9)
    eps = 2.0 ** -23 if cls is S6f else 2.0 ** -52
    assert cls.baseTypeEpsilon() == eps and cls().baseTypeEpsilon() == eps
    assert cls.baseTypeMin() == -cls.baseTypeMax()
    assert cls.baseTypeSmallest() == (2.0 ** -126 if cls is S6f else 2.0 ** -1022)
    t = cls()
    assert t.setValue(1, 2, 3, 4, 5, 6) is None and comps(t) == list(A)
    u = cls()
    t.getValue(u)
    assert u == t
    v = cls()
    v.setValue(t)
    assert v == t


@pytest.mark.parametrize("cls", CLASSES, ids=IDS)
def test_copies_and_mixing(cls):
    s = cls(*A)
    memo = {}
    d = copy.deepcopy(s, memo)
    d[0] = 9
    assert s[0] == 1 and type(copy.copy(s)) is cls
    other = S6d if cls is S6f else S6f
    with pytest.raises(TypeError):
        s + other()
    assert cls(other(1)) + s == s + 1
    with pytest.raises(TypeError):
        s += (1, 2, 3, 4, 5, 6)
    assert not hasattr(s, "x")


def test_negation_flips_zero():
    assert math.copysign(1, (-S6d())[0]) == -1
    assert math.copysign(1, S6d().negate()[0]) == -1
