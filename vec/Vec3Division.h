#ifndef VEXEL_VEC3DIVISION_H
#define VEXEL_VEC3DIVISION_H

// Division of the Vec3 classes, with its zero guards. A divisor is zero
// when it compares equal to 0 in T (+0 and -0; a NaN is not). Every guard
// runs before a result exists or self is written.
//
//   v / vector   integer classes: MathExc "Division by zero" for a zero
//                component of the (converted) divisor; float and double:
//                unchecked, IEEE results
//   v / tuple    every class: all three items read first ("Vec3 expects
//   v / list     tuple of length 3"), then MathExc for a zero item; the
//                only forms without a floating-point trap scope
//   v / number   every class: MathExc for a zero number
//   seq / v      every class: the items read ("tuple must have length of
//   number / v   3"), then MathExc for a zero component of self
//   v /= object  a vector (extractVec3: V3i, V3f, V3d, a tuple or list of
//                three numbers) or a number narrowed to T; the integer
//                classes raise MathExc for a zero divisor, float and double
//                divide unchecked; anything else is ArgExc "V3 division
//                expects an argumentconvertible to a V3"
//
// Integer quotients truncate toward zero; the smallest int divided by -1 is
// itself.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <core/ExtractVec.h>
#include <veriv/Vec3.h>
#include <veriv/VerivNarrow.h>
#include <veriv/VerivWrapping.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "Vec3Arithmetic.h"
#include "Vec3SequenceOperand.h"

namespace Vexel {

template <class T>
void requireNonZero(T s)
{
    if (s == T(0))
        Veriv::throwDivisionByZero();
}

// Tests x, y and z in this order.
template <class T>
void requireNonZero(const Veriv::Vec3<T>& v)
{
    requireNonZero(v.x);
    requireNonZero(v.y);
    requireNonZero(v.z);
}

template <class T, class S>
Veriv::Vec3<T> vec3Div(const Veriv::Vec3<T>& v, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    return v / Veriv::Vec3<T>(o);
}

// Sequence is boost::python::tuple or list: one overload for each.
template <class T, class Sequence>
Veriv::Vec3<T> vec3DivSequence(const Veriv::Vec3<T>& v, const Sequence& sequence)
{
    const Veriv::Vec3<T> d = sequenceToVec3<T>(sequence, "Vec3 expects tuple of length 3");
    requireNonZero(d);
    return v / d;
}

template <class T>
Veriv::Vec3<T> vec3DivScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    requireNonZero(s);
    return v / s;
}

template <class T, class Sequence>
Veriv::Vec3<T> vec3RdivSequence(const Veriv::Vec3<T>& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    const Veriv::Vec3<T> n = sequenceToVec3<T>(sequence, "tuple must have length of 3");
    requireNonZero(v);
    return n / v;
}

template <class T>
Veriv::Vec3<T> vec3RdivScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    requireNonZero(v);
    return Veriv::Vec3<T>(s) / v;
}

template <class T>
boost::python::object vec3IDiv(Vec3Self<T> self, const boost::python::object& o)
{
    Zid::FloatTrapGuard guard;
    Veriv::Vec3<T> d;
    if (extractVec3(o.ptr(), d))
    {
        self.get() /= d;
        return self.source();
    }
    boost::python::extract<double> number(o);
    if (!number.check())
        Zid::throwExc<Zid::ArgExc>("V3 division expects an argumentconvertible to a V3");
    self.get() /= Veriv::narrowTo<T>(number());
    return self.source();
}

} // namespace Vexel

#endif
