"""Text forms, equality and docstrings of the Euler classes."""

import pytest

import vexel

NAN = float("nan")


@pytest.mark.parametrize("make,text_str,text_repr", [
    (lambda: vexel.Eulerf(), "Eulerf(0, 0, 0, EULER_XYZ)", "Eulerf(0, 0, 0, EULER_XYZ)"),
    (lambda: vexel.Eulerf(0.1, 0, 0), "Eulerf(0.1, 0, 0, EULER_XYZ)", "Eulerf(0.100000001, 0, 0, EULER_XYZ)"),
    (lambda: vexel.Eulerd(0.1, 0.2, 0.3, vexel.Eulerd.ZYX), "Eulerd(0.1, 0.2, 0.3, EULER_ZYX)",
     "Eulerd(0.10000000000000001, 0.20000000000000001, 0.29999999999999999, EULER_ZYX)"),
    (lambda: vexel.Eulerd(1, -2.5, 1e20, 16), "Eulerd(1, -2.5, 1e+20, EULER_ZXZr)",
     "Eulerd(1, -2.5, 1e+20, EULER_ZXZr)"),
    (lambda: vexel.Eulerf(NAN, float("inf"), -0.0, 0), "Eulerf(nan, inf, -0, EULER_ZXYr)",
     "Eulerf(nan, inf, -0, EULER_ZXYr)"),
])
def test_text_forms(make, text_str, text_repr):
    e = make()
    assert str(e) == text_str and repr(e) == text_repr


def test_text_forms_name_the_class_of_the_value():
    class Derived(vexel.Eulerf):
        pass
    assert repr(Derived(1, 2, 3)) == "Eulerf(1, 2, 3, EULER_XYZ)"


@pytest.mark.parametrize("cls", [vexel.Eulerf, vexel.Eulerd], ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("a,b,equal", [
    ((1, 2, 3, 257), (1, 2, 3, 257), True),
    ((1, 2, 3, 257), (1, 2, 3, 8193), False),
    ((1, 2, 3, 257), (1, 2, 4, 257), False),
    ((0.0, 2, 3, 257), (-0.0, 2, 3, 257), True),
    ((NAN, 2, 3, 257), (NAN, 2, 3, 257), False),
    ((1, 2, 3, 257 | 0x4000), (1, 2, 3, 257), True),
])
def test_equality(cls, a, b, equal):
    x, y = cls(*a), cls(*b)
    assert (x == y) is equal and (x != y) is (not equal)


@pytest.mark.parametrize("cls", [vexel.Eulerf, vexel.Eulerd], ids=["Eulerf", "Eulerd"])
def test_nan_is_unequal_to_itself_and_other_operands_fall_back(cls):
    e = cls(NAN, 0, 0)
    assert not (e == e) and e != e
    assert (cls() == (0, 0, 0)) is False and (cls() != "x") is True


def test_other_precision_is_not_equal():
    assert (vexel.Eulerf(1, 2, 3) == vexel.Eulerd(1, 2, 3)) is False


ORDER_FLAGS = (
    "e.set(i,r,p,f) -- sets the rotation order in e\naccording to the following flags:\n\n"
    "   i   initial axis (EULER_X_AXIS,\n       EULER_Y_AXIS or EULER_Z_AXIS)\n\n"
    "   r   rotation angles are measured relative\n       to each other (r == 1), or relative to a\n"
    "       set of fixed axes (r == 0)\n\n"
    "   p   parity of axis permutation is even (r == 1)\n       or odd (r == 0)\n\n"
    "   f   first rotation axis is repeated (f == 1)\n\tor not repeated (f == 0)\n")
EXTRACT_MATRIX = (
    "e.extract(m) -- extracts the rotation component\nfrom %s matrix m and stores the result in e.\n"
    "Assumes that m does not contain shear or non-\nuniform scaling.  If necessary, you can fix m\n"
    "by calling m.removeScalingAndShear().")

DOCS = {
    "__init__": ["copy construction", "veriv Euler default construction",
                 "Euler-from-matrix construction assumes, but does\nnot verify, that the matrix includes no "
                 "shear or\nnon-uniform scaling.  If necessary, you can fix\nthe matrix by calling the "
                 "removeScalingAndShear()\nfunction.\n"],
    "angleOrder": ["angleOrder() set the angle order"],
    "frameStatic": ["e.frameStatic() -- returns true if the angles of e\nare measured relative to a set of "
                    "fixed axes,\nor false if the angles of e are measured relative to\neach other\n"],
    "initialAxis": ["e.initialAxis() -- returns the initial rotation\naxis of e (EULER_X_AXIS, EULER_Y_AXIS, "
                    "EULER_Z_AXIS)"],
    "initialRepeated": ["e.initialRepeated() -- returns 1 if the initial\nrotation axis of e is repeated "
                        "(for example,\ne.order() == EULER_XYX); returns 0 if the initial\nrotation axis is "
                        "not repeated.\n"],
    "makeNear": ["e.makeNear(t) -- adjusts Euler e so that it\nrepresents the same rotation as before, but "
                 "the\nindividual angles of e differ from the angles of\nt by as little as possible.\nThis "
                 "method might not make sense if e.order()\nand t.order() are different\n"],
    "order": ["e.order() -- returns the rotation order in e\n(EULER_XYZ, EULER_XZY, ...)"],
    "parityEven": ["e.parityEven() -- returns the parity of the\naxis permutation of e\n"],
    "set": [ORDER_FLAGS],
    "setOrder": ["e.setOrder(o) -- sets the rotation order in e\nto o (EULER_XYZ, EULER_XZY, ...)"],
    "setXYZVector": ["e.setXYZVector(v) -- sets the three rotation\nangles in e to v[0], v[1], v[2]"],
    "extract": [EXTRACT_MATRIX % "3x3", EXTRACT_MATRIX % "4x4",
                "e.extract(q) -- extracts the rotation component\nfrom quaternion q and stores the result in e"],
    "toMatrix33": ["e.toMatrix33() -- converts e into a 3x3 matrix\n"],
    "toMatrix44": ["e.toMatrix44() -- converts e into a 4x4 matrix\n"],
    "toQuat": ["e.toQuat() -- converts e into a quaternion\n"],
    "toXYZVector": ["e.toXYZVector() -- converts e into an XYZ\nrotation vector"],
}


@pytest.mark.parametrize("cls", [vexel.Eulerf, vexel.Eulerd], ids=["Eulerf", "Eulerd"])
@pytest.mark.parametrize("name", sorted(DOCS))
def test_member_docstrings(cls, name):
    # The texts of the overloads in their order of definition.
    doc = vars(cls)[name].__doc__
    pieces = DOCS[name]
    position = 0
    for piece in pieces:
        found = doc.find(piece, position)
        assert found >= 0, piece
        position = found + len(piece)


@pytest.mark.parametrize("cls", [vexel.Eulerf, vexel.Eulerd], ids=["Eulerf", "Eulerd"])
def test_class_docstring_and_undocumented_members(cls):
    assert cls.__doc__ == cls.__name__
    for name in ("__str__", "__repr__", "__eq__", "__ne__", "__copy__", "__deepcopy__"):
        assert not vars(cls)[name].__doc__
