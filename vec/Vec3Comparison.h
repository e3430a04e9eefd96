#ifndef VEXEL_VEC3COMPARISON_H
#define VEXEL_VEC3COMPARISON_H

// Comparisons of a Vec3 with tuples and arbitrary objects. None runs in a
// floating-point trap scope.
//
// Ordering (<, <=, >, >=): a component-wise partial order against a vector
// of self's own class or a tuple, whose items 0 to 2 are read without a
// look at its length; anything else is LogicExc "invalid parameters passed
// to operator <" (and so on). >= holds when every component is >=, > when
// >= holds and the vectors differ; <= and < likewise. A NaN makes all four
// false.
//
// == and != with a tuple of three items ("tuple of length 3 expected").
//
// equalWithAbsError(u, e), equalWithRelError(u, e) with any two objects: u
// is a V3i, V3f or V3d object (narrowed to T) or a tuple of three items,
// then e a number (narrowed to T); the vector is judged first.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <veriv/Vec3.h>
#include <veriv/VerivNarrow.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "Vec3Construction.h"
#include "Vec3SequenceOperand.h"

namespace Vexel {

inline constexpr const char* vec3TupleComparisonMessage = "tuple of length 3 expected";

namespace detail {

template <class T>
Veriv::Vec3<T> orderingOperand(const boost::python::object& o, const char* message)
{
    Veriv::Vec3<T> w;
    if (readBoundValue<Veriv::Vec3<T>>(o.ptr(), w))
        return w;
    if (isTuple(o))
        return firstThreeItems<T>(o);
    Zid::throwExc<Zid::LogicExc>(message);
}

template <class T>
bool allGreaterEqual(const Veriv::Vec3<T>& a, const Veriv::Vec3<T>& b)
{
    return a.x >= b.x && a.y >= b.y && a.z >= b.z;
}

} // namespace detail

template <class T>
bool vec3Ge(const Veriv::Vec3<T>& v, const boost::python::object& o)
{
    const Veriv::Vec3<T> w = detail::orderingOperand<T>(o, "invalid parameters passed to operator >=");
    return detail::allGreaterEqual(v, w);
}

template <class T>
bool vec3Gt(const Veriv::Vec3<T>& v, const boost::python::object& o)
{
    const Veriv::Vec3<T> w = detail::orderingOperand<T>(o, "invalid parameters passed to operator >");
    return detail::allGreaterEqual(v, w) && v != w;
}

template <class T>
bool vec3Le(const Veriv::Vec3<T>& v, const boost::python::object& o)
{
    const Veriv::Vec3<T> w = detail::orderingOperand<T>(o, "invalid parameters passed to operator <=");
    return detail::allGreaterEqual(w, v);
}

template <class T>
bool vec3Lt(const Veriv::Vec3<T>& v, const boost::python::object& o)
{
    const Veriv::Vec3<T> w = detail::orderingOperand<T>(o, "invalid parameters passed to operator <");
    return detail::allGreaterEqual(w, v) && v != w;
}

template <class T>
bool vec3EqTuple(const Veriv::Vec3<T>& v, const boost::python::tuple& t)
{
    return v == sequenceToVec3<T>(t, vec3TupleComparisonMessage);
}

template <class T>
bool vec3NeTuple(const Veriv::Vec3<T>& v, const boost::python::tuple& t)
{
    return v != sequenceToVec3<T>(t, vec3TupleComparisonMessage);
}

namespace detail {

inline constexpr const char* absErrorMessage = "invalid parameters passed to equalWithAbsError";
inline constexpr const char* relErrorMessage = "invalid parameters passed to equalWithRelError";

// The comparison vector and the tolerance of a tolerance comparison.
template <class T>
void toleranceOperands(const boost::python::object& u, const boost::python::object& e, const char* message,
                       Veriv::Vec3<T>& w, T& tolerance)
{
    if (!readOtherTypeVec3(u.ptr(), w))
    {
        if (!isTuple(u))
            Zid::throwExc<Zid::LogicExc>(message);
        w = sequenceToVec3<T>(u, vec3TupleComparisonMessage);
    }
    boost::python::extract<double> number(e);
    if (!number.check())
        Zid::throwExc<Zid::LogicExc>(message);
    tolerance = Veriv::narrowTo<T>(number());
}

} // namespace detail

template <class T>
bool vec3EqualWithAbsError(const Veriv::Vec3<T>& v, const boost::python::object& u, const boost::python::object& e)
{
    Veriv::Vec3<T> w;
    T tolerance;
    detail::toleranceOperands(u, e, detail::absErrorMessage, w, tolerance);
    return v.equalWithAbsError(w, tolerance);
}

template <class T>
bool vec3EqualWithRelError(const Veriv::Vec3<T>& v, const boost::python::object& u, const boost::python::object& e)
{
    Veriv::Vec3<T> w;
    T tolerance;
    detail::toleranceOperands(u, e, detail::relErrorMessage, w, tolerance);
    return v.equalWithRelError(w, tolerance);
}

} // namespace Vexel

#endif
