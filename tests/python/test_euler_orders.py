"""Rotation orders of the Euler classes: decoding of int orders, the
enumerations, the flags of set, angleOrder and the XYZ vector slots."""

import pytest

import vexel
from conftest import raises_exactly
from rotation_cases import FAMILIES, FAMILY_IDS, ORDER_NAMES, ORDERS

EULERS = [vexel.Eulerf, vexel.Eulerd]


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("name,value,axis,even,repeated,static", ORDERS, ids=ORDER_NAMES)
def test_order_table(cls, name, value, axis, even, repeated, static):
    order = getattr(cls, name)
    assert int(order) == value and order is cls.Order.values[value] and order.name == name
    e = cls(order)
    assert e.order() == order and type(e.order()) is cls.Order
    assert (int(e.initialAxis()), e.parityEven(), e.initialRepeated(), e.frameStatic()) == \
        (axis, even, repeated, static)
    assert type(e.initialAxis()) is cls.Axis
    assert cls(value).order() == order
    assert repr(cls(1, 2, 3, value)).endswith(", EULER_%s)" % name)


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("bits,expected", [
    (5, "XZY"), (12288, "XYZr"), (-1, "ZXZ"), (0x2000 | 0x1000 | 0x0101, "ZXY"),
    (257 | 0x0c00 | 0x00ee | 0x4000 | (1 << 20), "XYZ"), (0x1000 | 0x8000, "YZXr"), (2 ** 31 - 1, "ZXZ"),
])
def test_int_orders_are_decoded_by_their_bits(cls, bits, expected):
    want = getattr(cls, expected)
    assert cls(bits).order() == want
    assert cls(vexel.V3f(1, 2, 3) if cls is vexel.Eulerf else vexel.V3d(1, 2, 3), bits).order() == want
    assert cls(1, 2, 3, bits).order() == want
    assert cls(vexel.M33f() if cls is vexel.Eulerf else vexel.M33d(), bits).order() == want


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
def test_enumerations(cls):
    assert list(cls.Order.names) == ORDER_NAMES
    assert [cls.Order.values[v].name for v in sorted(cls.Order.values)] == \
        [n for n, v, *_ in sorted(ORDERS, key=lambda r: r[1])]
    assert cls.Default == cls.XYZ and type(cls.Default) is cls.Order
    assert "Default" not in cls.Order.names
    assert [(n, int(getattr(cls, n))) for n in ("X", "Y", "Z")] == [("X", 0), ("Y", 1), ("Z", 2)]
    assert [(n, int(getattr(cls, n))) for n in ("XYZLayout", "IJKLayout")] == [("XYZLayout", 0), ("IJKLayout", 1)]
    assert cls.Order.__doc__ is None and cls.Axis.__doc__ is None and cls.InputLayout.__doc__ is None


def test_the_enumerations_are_distinct_per_precision():
    assert vexel.Eulerf.Order is not vexel.Eulerd.Order
    assert type(vexel.Eulerd().order()) is vexel.Eulerd.Order
    assert type(vexel.Eulerd().initialAxis()) is vexel.Eulerd.Axis


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("axis,r,p,f,expected", [
    ("Z", 0, 1, 0, "ZXY"), ("X", 1, 0, 1, "ZXZr"), ("X", 0, 1, 0, "XYZ"), ("Y", 0, 0, 0, "YXZ"),
    ("X", 7, -3, 2, "ZYZr"), ("Y", 0, 5, 9, "YZY"), ("Z", 1, 1, 1, "XZXr"),
    # an axis value beyond Y counts as Z
    (5, 0, 1, 0, "ZXY"), (-1, 1, 0, 1, "XYXr"),
])
def test_set_flags(cls, axis, r, p, f, expected):
    e = cls(1, 2, 3)
    axis = vexel.Eulerf.Axis(axis) if isinstance(axis, int) else getattr(vexel.Eulerf, axis)
    assert e.set(axis, r, p, f) is None
    assert e.order() == getattr(cls, expected)
    assert (e.x, e.y, e.z) == (1, 2, 3)


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
def test_enumeration_parameters_take_the_float_class_values(cls):
    e = cls(1, 2, 3)
    e.setOrder(vexel.Eulerf.ZYX)
    assert e.order() == cls.ZYX and (e.x, e.y, e.z) == (1, 2, 3)
    e.set(vexel.Eulerf.Y, 0, 1, 0)
    assert e.order() == cls.YZX
    if cls is vexel.Eulerd:
        with pytest.raises(TypeError):
            e.setOrder(vexel.Eulerd.ZYX)
        with pytest.raises(TypeError):
            e.set(vexel.Eulerd.Y, 0, 1, 0)
    for bad in (257, 1.0, None, "XYZ"):
        with pytest.raises(TypeError):
            e.setOrder(bad)


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("name,expected", [
    ("XYZ", (0, 1, 2)), ("XZY", (0, 2, 1)), ("ZYX", (2, 1, 0)), ("YZX", (1, 2, 0)),
    ("YXZ", (1, 0, 2)), ("ZXY", (2, 0, 1)),
])
def test_angle_order(cls, name, expected):
    got = cls(getattr(cls, name)).angleOrder()
    assert type(got) is vexel.V3i and (got.x, got.y, got.z) == expected


@pytest.mark.parametrize("family", FAMILIES, ids=FAMILY_IDS)
@pytest.mark.parametrize("name,value,axis,even,repeated,static", ORDERS, ids=ORDER_NAMES)
def test_xyz_vector_slots(family, name, value, axis, even, repeated, static):
    cls, vec = family["euler"], family["vec"]
    i, j, k = (axis, (axis + 1) % 3, (axis + 2) % 3) if even else (axis, (axis + 2) % 3, (axis + 1) % 3)
    e = cls(getattr(cls, name))
    assert tuple(e.angleOrder()) == (i, j, k)
    xyz = (10.0, 20.0, 30.0)
    e.setXYZVector(xyz)
    assert (e.x, e.y, e.z) == (xyz[i], xyz[j], xyz[k])
    back = e.toXYZVector()
    assert type(back) is vec and tuple(back) == xyz
    other = cls(getattr(cls, name))
    other.setXYZVector(vec(*xyz))
    assert other == e


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
def test_xyz_vector_examples(cls):
    e = cls(cls.ZYX)
    e.setXYZVector((1, 2, 3))
    assert (e.x, e.y, e.z) == (3, 2, 1) and tuple(e.toXYZVector()) == (1, 2, 3)
    e = cls(cls.YZX)
    e.setXYZVector((1, 2, 3))
    assert (e.x, e.y, e.z) == (2, 3, 1)


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("bad", [(1, 2), (1, 2, 3, 4), ()])
def test_xyz_tuple_of_other_length(cls, bad):
    e = cls(1, 2, 3, cls.ZYX)
    with raises_exactly(vexel.LogicExc, "Euler expects tuple of length 3"):
        e.setXYZVector(bad)
    assert e == cls(1, 2, 3, cls.ZYX)


class LyingTuple(tuple):
    def __len__(self):
        return 3


@pytest.mark.parametrize("cls", EULERS, ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("bad,error", [
    (LyingTuple((1,)), IndexError), ((1, "a", 3), TypeError), ((1, 2, None), TypeError),
])
def test_xyz_tuple_items_are_checked(cls, bad, error):
    e = cls(1, 2, 3)
    with pytest.raises(error):
        e.setXYZVector(bad)
    assert e == cls(1, 2, 3)
    with pytest.raises(TypeError):
        e.setXYZVector([1, 2, 3])


ENUMERATIONS = [vexel.Eulerf.Order, vexel.Eulerd.Order, vexel.Eulerf.Axis, vexel.Eulerd.InputLayout]


@pytest.mark.parametrize("enum", ENUMERATIONS, ids=lambda e: e.__qualname__)
@pytest.mark.parametrize("value", [2 ** 31, -2 ** 31 - 1, 2 ** 63, -2 ** 63 - 1, 10 ** 400])
def test_enumeration_objects_of_numbers_beyond_int_are_refused(enum, value):
    for make in (lambda: enum(value), lambda: enum.__new__(enum, value)):
        with pytest.raises(OverflowError):
            make()
    # The binding library's enumeration base, every module's, keeps its
    # `__new__` (test_beside_other_binding_module.py); past the class's own
    # it refuses the class, and it makes no objects of its own, whose text
    # and large numbers would end the process.
    base = enum.__base__
    for make in (lambda: int.__new__(enum, value), lambda: base.__new__(enum, value), lambda: base(value),
                 lambda: base(1), lambda: int.__new__(base, value), lambda: base.__new__(base, 1)):
        with pytest.raises(TypeError):
            make()

    class Derived(enum):
        pass
    with pytest.raises(OverflowError):
        Derived(value)


@pytest.mark.parametrize("enum", ENUMERATIONS, ids=lambda e: e.__qualname__)
def test_enumeration_objects_of_int_numbers_and_copies(enum):
    import copy
    made = enum(2 ** 31 - 1)
    assert int(made) == 2 ** 31 - 1 and type(made) is enum and repr(made).endswith("(2147483647)")
    assert int(enum(-2 ** 31)) == -2 ** 31 and int(enum("12")) == 12
    first = enum.values[min(enum.values)]
    assert copy.copy(first) == first and copy.deepcopy(first) == first
    with pytest.raises(TypeError):
        enum.__new__(int, 1)
