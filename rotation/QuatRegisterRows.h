/*
 * Builds the Python class of one quaternion type by adding constructors, methods, operators and
 * copy support to a single class_ object. The scalar type taken from Q::BaseType picks the
 * instances of the function templates in the neighbouring headers, so both precisions get the same
 * members. The sequence of the def calls is part of the behaviour: moving a line among the
 * overloads of one name changes which of them a call reaches first.
 */
#ifndef VEXEL_QUATREGISTERROWS_H
#define VEXEL_QUATREGISTERROWS_H

// The Python classes Quatf and Quatd: register_Quat<Q>, instantiated once
// per row of the quaternion class table. No member declares keyword names.
// Boost.Python tries the overloads of one name from the last defined to the
// first: a product with the quaternion on the left tries the scalar, the
// quaternion, then the 3x3 matrix; with the quaternion on the right the
// vector array, the vector, the scalar, then the matrix. Division answers
// to the classic and the true-division names with the same overloads in
// the same order.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>

#include <vec/CopyMethods.h>
#include <vec/DivisionNames.h>

#include "QuatClassName.h"
#include "QuatConstruction.h"
#include "QuatMethods.h"
#include "QuatOperators.h"
#include "QuatText.h"
#include "RotationRegister.h"

namespace Vexel {

template <class Q>
boost::python::class_<Q> register_Quat()
{
    namespace bp = boost::python;
    using T = typename Q::BaseType;
    using V = Veriv::Vec3<T>;
    using M33 = Veriv::Matrix33<T>;
    using M44 = Veriv::Matrix44<T>;

    // One string serves as class name and as docstring.
    const char* name = pythonClassName<Q>();
    // The init given here becomes the first __init__ overload, so it is the last one tried.
    bp::class_<Q> cls(name, name, bp::init<const Q&>("copy construction"));

    cls.def(bp::init<>("veriv Quat initialization"));
    // Both source precisions are bound for each class, which is what lets Quatf be made from a
    // Quatd and the reverse. make_constructor takes a factory that returns a new object, and the
    // Python instance then owns that object.
    cls.def("__init__", bp::make_constructor(&quatFromQuat<T, float>), "veriv Quat copy initialization");
    cls.def("__init__", bp::make_constructor(&quatFromQuat<T, double>), "veriv Quat copy initialization");
    cls.def(bp::init<T, T, T, T>("make Quat from components"));
    cls.def(bp::init<T, const V&>("make Quat from components"));
    cls.def("__init__", bp::make_constructor(&quatFromEuler<T>));
    cls.def("__init__", bp::make_constructor(&quatFromMatrix<T, M33>));
    cls.def("__init__", bp::make_constructor(&quatFromMatrix<T, M44>));

    cls.def("identity", &quatIdentity<T>);
    // Has to follow the def of the same name, since it replaces the function already stored in the
    // class with a static one. Quatf.identity() then needs no instance.
    cls.staticmethod("identity");
    cls.def("invert", &quatInvert<T>,
            "q.invert() -- inverts quaternion q\n"
            "(modifying q); returns q");
    cls.def("inverse", &quatInverse<T>,
            "q.inverse() -- returns the inverse of\n"
            "quaternion q; q is not modified\n");
    cls.def("normalize", &quatNormalize<T>,
            "q.normalize() -- normalizes quaternion q\n"
            "(modifying q); returns q");
    cls.def("normalized", &quatNormalized<T>,
            "q.normalized() -- returns a normalized version\n"
            "of quaternion q; q is not modified\n");
    cls.def("length", &quatLength<T>);
    cls.def("setAxisAngle", &quatSetAxisAngle<T>,
            "q.setAxisAngle(x,r) -- sets the value of\n"
            "quaternion q so that q represents a rotation\n"
            "of r radians around axis x");
    cls.def("setRotation", &quatSetRotation<T>,
            "q.setRotation(v,w) -- sets the value of\n"
            "quaternion q so that rotating vector v by\n"
            "q produces vector w");
    cls.def("angle", &quatAngle<T>,
            "q.angle() -- returns the rotation angle\n"
            "(in radians) represented by quaternion q");
    cls.def("axis", &quatAxis<T>,
            "q.axis() -- returns the rotation axis\n"
            "represented by quaternion q");
    cls.def("toMatrix33", &quatToMatrix33<T>,
            "q.toMatrix33() -- returns a 3x3 matrix that\n"
            "represents the same rotation as quaternion q");
    cls.def("toMatrix44", &quatToMatrix44<T>,
            "q.toMatrix44() -- returns a 4x4 matrix that\n"
            "represents the same rotation as quaternion q");
    cls.def("log", &quatLog<T>);
    cls.def("exp", &quatExp<T>);
    cls.def("v", &quatV<T>,
            "q.v() -- returns the v (vector) component\n"
            "of quaternion q");
    cls.def("r", &quatR<T>,
            "q.r() -- returns the r (scalar) component\n"
            "of quaternion q");
    cls.def("setR", &quatSetR<T>,
            "q.setR(s) -- sets the r (scalar) component\n"
            "of quaternion q to s");
    cls.def("setV", &quatSetV<T>,
            "q.setV(w) -- sets the v (vector) component\n"
            "of quaternion q to w");
    cls.def("extract", &quatExtract<T>,
            "q.extract(m) -- extracts the rotation component\n"
            "from 4x4 matrix m and stores the result in q");
    // The wrapper does not normalize or check q and p, so the condition in the docstring is the
    // caller's to meet.
    cls.def("slerp", &quatSlerp<T>,
            "q.slerp(p,t) -- performs sperical linear\n"
            "interpolation between quaternions q and p:\n"
            "q.slerp(p,0) returns q; q.slerp(p,1) returns p.\n"
            "q and p must be normalized\n");
    cls.def("__str__", &quatStr<T>);
    cls.def("__repr__", &quatRepr<T>);
    // Python rebinds the left-hand name to whatever an in-place operator returns. These functions
    // return the receiver, so after q *= p the name q still refers to the same object, and other
    // references to it see the change.
    cls.def("__imul__", &quatIMul<T, Q>);
    cls.def("__imul__", &quatIMul<T, T>);
    defIdiv(cls, &quatIDiv<T, Q>);
    defIdiv(cls, &quatIDiv<T, T>);
    cls.def("__iadd__", &quatIAdd<T>);
    cls.def("__isub__", &quatISub<T>);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    // The reflected names run when the left operand does not handle the product itself: for m * q
    // Python calls q.__rmul__(m). The function therefore gets q first, yet has to multiply with m
    // on the left.
    cls.def("__rmul__", &quatRmulMatrix<T>);
    cls.def("__mul__", &quatMulMatrix<T>);
    cls.def("__mul__", &quatMul<T, Q>);
    defDiv(cls, &quatDiv<T, Q>);
    defDiv(cls, &quatDiv<T, T>);
    cls.def("__mul__", &quatMul<T, T>);
    // Shares the function of q * s, because a scalar factor gives the same product on either side.
    cls.def("__rmul__", &quatMul<T, T>);
    cls.def("__add__", &quatAdd<T>);
    cls.def("__sub__", &quatSub<T>);
    cls.def("__neg__", &quatNeg<T>);
    // Python's ~q is the conjugate, which equals inverse() only for a quaternion of unit length.
    cls.def("__invert__", &quatConjugate<T>);
    // Python's q ^ p gives the dot product, a scalar. In Python ^ binds more loosely than + and *,
    // so a ^ b + c means a ^ (b + c).
    cls.def("__xor__", &quatDot<T>);
    cls.def("__rmul__", &quatRotateVec<T>);
    // Defined after the single vector, so an array on the left is matched here first and yields a
    // whole array of rotated vectors.
    cls.def("__rmul__", &quatRotateVecArray<T>);

    bindCopyMethods<Q>(cls);
    return cls;
}

} // namespace Vexel

#endif
