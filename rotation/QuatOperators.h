#ifndef VEXEL_QUATOPERATORS_H
#define VEXEL_QUATOPERATORS_H

// The operators of the quaternion classes, each inside a floating-point
// trap scope. No divisor is tested: division by zero gives IEEE values. The
// in-place forms hand back the receiver object itself; self is unchanged
// when one raises.

#include <boost/python/object.hpp>

#include <core/FixedArray.h>
#include <zid/FloatControl.h>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>
#include <veriv/Vec3.h>
#include <vec/VecArray.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/CallingThreadLoops.h>

#include "QuatMethods.h"

namespace Vexel {

// A quaternion or a scalar P.
template <class T, class P>
boost::python::object quatIMul(QuatSelf<T> self, const P& p)
{
    Zid::FloatTrapGuard guard;
    self.get() *= p;
    return self.source();
}

template <class T, class P>
boost::python::object quatIDiv(QuatSelf<T> self, const P& p)
{
    Zid::FloatTrapGuard guard;
    self.get() /= p;
    return self.source();
}

template <class T>
boost::python::object quatIAdd(QuatSelf<T> self, const Veriv::Quat<T>& p)
{
    Zid::FloatTrapGuard guard;
    self.get() += p;
    return self.source();
}

template <class T>
boost::python::object quatISub(QuatSelf<T> self, const Veriv::Quat<T>& p)
{
    Zid::FloatTrapGuard guard;
    self.get() -= p;
    return self.source();
}

// m * q.toMatrix33(), m on the left.
template <class T>
Veriv::Matrix33<T> quatRmulMatrix(const Veriv::Quat<T>& q, const Veriv::Matrix33<T>& m)
{
    Zid::FloatTrapGuard guard;
    return m * q.toMatrix33();
}

template <class T>
Veriv::Matrix33<T> quatMulMatrix(const Veriv::Quat<T>& q, const Veriv::Matrix33<T>& m)
{
    Zid::FloatTrapGuard guard;
    return q.toMatrix33() * m;
}

// A quaternion or a scalar P on the right; s * q is the same as q * s.
template <class T, class P>
Veriv::Quat<T> quatMul(const Veriv::Quat<T>& q, const P& p)
{
    Zid::FloatTrapGuard guard;
    return q * p;
}

template <class T, class P>
Veriv::Quat<T> quatDiv(const Veriv::Quat<T>& q, const P& p)
{
    Zid::FloatTrapGuard guard;
    return q / p;
}

template <class T>
Veriv::Quat<T> quatAdd(const Veriv::Quat<T>& q, const Veriv::Quat<T>& p)
{
    Zid::FloatTrapGuard guard;
    return q + p;
}

template <class T>
Veriv::Quat<T> quatSub(const Veriv::Quat<T>& q, const Veriv::Quat<T>& p)
{
    Zid::FloatTrapGuard guard;
    return q - p;
}

template <class T>
Veriv::Quat<T> quatNeg(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return -q;
}

// The conjugate.
template <class T>
Veriv::Quat<T> quatConjugate(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return ~q;
}

template <class T>
T quatDot(const Veriv::Quat<T>& q, const Veriv::Quat<T>& p)
{
    Zid::FloatTrapGuard guard;
    return q ^ p;
}

// w rotated by q, the vector on the left.
template <class T>
Veriv::Vec3<T> quatRotateVec(const Veriv::Quat<T>& q, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return w * q.toMatrix44();
}

// Every vector of a rotated by q: the matrix once, then one pass through
// a's mask and stride into a new array. On the calling thread, with the
// interpreter lock held.
template <class T>
FixedArray<Veriv::Vec3<T>> quatRotateVecArray(const Veriv::Quat<T>& q, const FixedArray<Veriv::Vec3<T>>& a)
{
    Zid::FloatTrapGuard guard;
    const Veriv::Matrix44<T> m = q.toMatrix44();
    using V = Veriv::Vec3<T>;
    return mapOnCallingThread<op_mul<V, Veriv::Matrix44<T>, V>, V>(static_cast<size_t>(a.len()), a, m);
}

} // namespace Vexel

#endif
