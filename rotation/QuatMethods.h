/*
 * Wraps the quaternion's own functions as free function templates that Boost.Python can bind. The
 * wrappers that compute open a floating-point trap scope first, and it lasts until the result has
 * been formed; identity and the plain reads and writes of r and v go without one. Mutators that
 * hand back q take it as a back reference, while setR, setV and extract take a plain reference and
 * return nothing, which Python sees as None.
 */
#ifndef VEXEL_QUATMETHODS_H
#define VEXEL_QUATMETHODS_H

// The methods of the quaternion classes. A method that changes the
// quaternion and hands it back returns the receiver object itself.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <zid/FloatControl.h>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>
#include <veriv/QuatAlgo.h>
#include <veriv/Vec3.h>

namespace Vexel {

// Pairs the C++ reference with the Python object that holds it: get() is what a method changes,
// source() is what it returns. Returning the quaternion by value instead would give Python a new
// object, and a chained call would then change that copy.
template <class T>
using QuatSelf = boost::python::back_reference<Veriv::Quat<T>&>;

template <class T>
Veriv::Quat<T> quatIdentity()
{
    return Veriv::Quat<T>::identity();
}

template <class T>
boost::python::object quatInvert(QuatSelf<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().invert();
    return self.source();
}

template <class T>
Veriv::Quat<T> quatInverse(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.inverse();
}

template <class T>
boost::python::object quatNormalize(QuatSelf<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalize();
    return self.source();
}

template <class T>
Veriv::Quat<T> quatNormalized(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.normalized();
}

template <class T>
T quatLength(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.length();
}

template <class T>
boost::python::object quatSetAxisAngle(QuatSelf<T> self, const Veriv::Vec3<T>& axis, T angle)
{
    Zid::FloatTrapGuard guard;
    self.get().setAxisAngle(axis, angle);
    return self.source();
}

template <class T>
boost::python::object quatSetRotation(QuatSelf<T> self, const Veriv::Vec3<T>& from, const Veriv::Vec3<T>& to)
{
    Zid::FloatTrapGuard guard;
    self.get().setRotation(from, to);
    return self.source();
}

template <class T>
T quatAngle(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.angle();
}

template <class T>
Veriv::Vec3<T> quatAxis(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.axis();
}

template <class T>
Veriv::Matrix33<T> quatToMatrix33(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.toMatrix33();
}

template <class T>
Veriv::Matrix44<T> quatToMatrix44(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.toMatrix44();
}

template <class T>
Veriv::Quat<T> quatLog(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.log();
}

template <class T>
Veriv::Quat<T> quatExp(const Veriv::Quat<T>& q)
{
    Zid::FloatTrapGuard guard;
    return q.exp();
}

// Returned by value, so changing the vector in Python leaves q as it was; quatSetV writes a vector
// back.
template <class T>
Veriv::Vec3<T> quatV(const Veriv::Quat<T>& q)
{
    return q.v;
}

template <class T>
T quatR(const Veriv::Quat<T>& q)
{
    return q.r;
}

// Takes a double in both precisions and narrows it to T: for a float quaternion 0.1 is stored as
// the nearest float, about 0.100000001.
template <class T>
void quatSetR(Veriv::Quat<T>& q, double s)
{
    q.r = static_cast<T>(s);
}

template <class T>
void quatSetV(Veriv::Quat<T>& q, const Veriv::Vec3<T>& w)
{
    q.v = w;
}

// The diagonal-trace extraction, not the route through Euler angles.
template <class T>
void quatExtract(Veriv::Quat<T>& q, const Veriv::Matrix44<T>& m)
{
    Zid::FloatTrapGuard guard;
    // The extraction finishes before the assignment starts, so q keeps its old value if it throws.
    q = Veriv::extractQuat(m);
}

// t is passed on as given, with no clamp to the range 0 to 1 here.
template <class T>
Veriv::Quat<T> quatSlerp(const Veriv::Quat<T>& q, const Veriv::Quat<T>& p, T t)
{
    Zid::FloatTrapGuard guard;
    return Veriv::slerp(q, p, t);
}

} // namespace Vexel

#endif
