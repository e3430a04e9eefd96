#ifndef VEXEL_VEC3ARITHMETIC_H
#define VEXEL_VEC3ARITHMETIC_H

// Sums, differences, products and negation of the Vec3 classes with
// vectors, numbers, matrices and arrays of numbers. Self is the left
// operand; a vector of another component type S is first converted to T by
// the narrowing rule, so the result has self's class. Integer components
// wrap. Every form runs in a floating-point trap scope.
//
// The in-place forms change self's vector and hand back the receiver
// object itself.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>
#include <zid/FloatControl.h>

#include <cstddef>

#include "Vec3Array.h"
namespace Vexel {

template <class T>
using Vec3Self = boost::python::back_reference<Veriv::Vec3<T>&>;

template <class T>
Veriv::Vec3<T> vec3Neg(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return -v;
}

template <class T, class S>
Veriv::Vec3<T> vec3Add(const Veriv::Vec3<T>& v, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    return v + Veriv::Vec3<T>(o);
}

template <class T>
Veriv::Vec3<T> vec3AddScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    return v + Veriv::Vec3<T>(s);
}

template <class T, class S>
Veriv::Vec3<T> vec3Sub(const Veriv::Vec3<T>& v, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    return v - Veriv::Vec3<T>(o);
}

template <class T>
Veriv::Vec3<T> vec3SubScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    return v - Veriv::Vec3<T>(s);
}

template <class T>
Veriv::Vec3<T> vec3RsubScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    return Veriv::Vec3<T>(s) - v;
}

template <class T, class S>
Veriv::Vec3<T> vec3Mul(const Veriv::Vec3<T>& v, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    return v * Veriv::Vec3<T>(o);
}

template <class T>
Veriv::Vec3<T> vec3MulScalar(const Veriv::Vec3<T>& v, T s)
{
    Zid::FloatTrapGuard guard;
    return s * v;
}

// Element i is v scaled by a[i], read through a's mask and stride. One pass
// on the calling thread; no task, the interpreter lock stays held.
template <class T>
FixedArray<Veriv::Vec3<T>> vec3MulArray(const Veriv::Vec3<T>& v, const FixedArray<T>& a)
{
    Zid::FloatTrapGuard guard;
    const size_t n = static_cast<size_t>(a.len());
    FixedArray<Veriv::Vec3<T>> result(static_cast<Py_ssize_t>(n), LeaveUninitialized);
    Veriv::Vec3<T>* out = result.data();
    for (size_t i = 0; i < n; ++i)
        out[i] = a[i] * v;
    return result;
}

// The row vector v times the 3x3 matrix, in the wider element type.
template <class T, class S>
Veriv::Vec3<T> vec3MulMatrix33(const Veriv::Vec3<T>& v, const Veriv::Matrix33<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

// The point v times the 4x4 matrix, divided by its w in T: an integer w of 0
// raises MathExc "Division by zero".
template <class T, class S>
Veriv::Vec3<T> vec3MulMatrix44(const Veriv::Vec3<T>& v, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

template <class T, class S>
boost::python::object vec3IAdd(Vec3Self<T> self, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() += Veriv::Vec3<T>(o);
    return self.source();
}

template <class T, class S>
boost::python::object vec3ISub(Vec3Self<T> self, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() -= Veriv::Vec3<T>(o);
    return self.source();
}

template <class T, class S>
boost::python::object vec3IMul(Vec3Self<T> self, const Veriv::Vec3<S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() *= Veriv::Vec3<T>(o);
    return self.source();
}

template <class T>
boost::python::object vec3IMulScalar(Vec3Self<T> self, T s)
{
    Zid::FloatTrapGuard guard;
    self.get() *= s;
    return self.source();
}

// Self is unchanged when the product raises.
template <class T, class S>
boost::python::object vec3IMulMatrix44(Vec3Self<T> self, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    self.get() *= m;
    return self.source();
}

} // namespace Vexel

#endif
