#ifndef VEXEL_VEC3GEOMETRY_H
#define VEXEL_VEC3GEOMETRY_H

// The geometric methods of the Vec3 classes: inner and cross products with
// a vector and with every element of a vector array, the lengths, the six
// normalize forms, negation in place, the nearest of three vertices and the
// projections. Each runs the Veriv operation in T (integer arithmetic
// wraps) inside a floating-point trap scope. The forms that change self
// hand back the receiver object itself.

#include <boost/python/object.hpp>

#include <veriv/Vec3.h>
#include <veriv/VecAlgo.h>
#include <zid/FloatControl.h>

#include <cstddef>

#include "Vec3Array.h"
#include "Vec3Arithmetic.h"

namespace Vexel {

template <class T>
T vec3Dot(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return v.dot(w);
}

template <class T>
Veriv::Vec3<T> vec3Cross(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return v.cross(w);
}

namespace detail {

// result[i] = f(v, a[i]) over a's elements through its mask and stride, on
// the calling thread.
template <class R, class T, class F>
FixedArray<R> vec3ArrayProduct(const Veriv::Vec3<T>& v, const FixedArray<Veriv::Vec3<T>>& a, F f)
{
    Zid::FloatTrapGuard guard;
    const size_t n = static_cast<size_t>(a.len());
    FixedArray<R> result(static_cast<Py_ssize_t>(n), LeaveUninitialized);
    R* out = result.data();
    for (size_t i = 0; i < n; ++i)
        out[i] = f(v, a[i]);
    return result;
}

} // namespace detail

template <class T>
FixedArray<T> vec3DotArray(const Veriv::Vec3<T>& v, const FixedArray<Veriv::Vec3<T>>& a)
{
    return detail::vec3ArrayProduct<T>(
        v, a, [](const Veriv::Vec3<T>& s, const Veriv::Vec3<T>& e) { return s.dot(e); });
}

template <class T>
FixedArray<Veriv::Vec3<T>> vec3CrossArray(const Veriv::Vec3<T>& v, const FixedArray<Veriv::Vec3<T>>& a)
{
    return detail::vec3ArrayProduct<Veriv::Vec3<T>>(
        v, a, [](const Veriv::Vec3<T>& s, const Veriv::Vec3<T>& e) { return s.cross(e); });
}

template <class T>
T vec3Length(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return v.length();
}

template <class T>
T vec3Length2(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return v.length2();
}

template <class T>
boost::python::object vec3Normalize(Vec3Self<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalize();
    return self.source();
}

template <class T>
boost::python::object vec3NormalizeExc(Vec3Self<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalizeExc();
    return self.source();
}

template <class T>
boost::python::object vec3NormalizeNonNull(Vec3Self<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalizeNonNull();
    return self.source();
}

template <class T>
Veriv::Vec3<T> vec3Normalized(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalized();
}

template <class T>
Veriv::Vec3<T> vec3NormalizedExc(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalizedExc();
}

template <class T>
Veriv::Vec3<T> vec3NormalizedNonNull(const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalizedNonNull();
}

template <class T>
boost::python::object vec3Negate(Vec3Self<T> self)
{
    Zid::FloatTrapGuard guard;
    self.get().negate();
    return self.source();
}

// The vertex nearest to the point p by squared distance; a tie keeps the
// earlier vertex. p is not changed.
template <class T>
Veriv::Vec3<T> vec3ClosestVertex(const Veriv::Vec3<T>& p, const Veriv::Vec3<T>& a, const Veriv::Vec3<T>& b,
                                 const Veriv::Vec3<T>& c)
{
    Zid::FloatTrapGuard guard;
    return Veriv::closestVertex(a, b, c, p);
}

// The part of w perpendicular to v.
template <class T>
Veriv::Vec3<T> vec3Orthogonal(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::orthogonal(v, w);
}

// The projection of v onto the direction of w.
template <class T>
Veriv::Vec3<T> vec3Project(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::project(w, v);
}

// v mirrored about the line of w.
template <class T>
Veriv::Vec3<T> vec3Reflect(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::reflect(v, w);
}

} // namespace Vexel

#endif
