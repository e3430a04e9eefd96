#ifndef VEXEL_VECCOMPARISON_H
#define VEXEL_VECCOMPARISON_H

// Comparisons of a vector with tuples and arbitrary objects. None runs in a
// floating-point trap scope.
//
// Ordering (<, <=, >, >=): a component-wise partial order against a vector
// of self's own class or a tuple, whose items 0 to n-1 are read without a
// look at its length (after the traits' orderingLengthMessage check where
// they have one); anything else is LogicExc "invalid parameters passed
// to operator <" (and so on). >= holds when every component is >=, > when
// >= holds and the vectors differ; <= and < likewise. A NaN makes all four
// false.
//
// == and != with a tuple of n items (tupleComparisonMessage).
//
// equalWithAbsError(u, e), equalWithRelError(u, e) with any two objects: u
// is an object of self's own class where the traits ask for it
// (readsOwnClass), of the int, float or double class of the vector template
// (narrowed to T) or a tuple of n items, then e a number (narrowed to T);
// the vector is judged first.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <veriv/VerivNarrow.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "VecConstruction.h"
#include "VecSequenceOperand.h"
#include "VecTraits.h"

namespace Vexel {

namespace detail {

template <class V>
V orderingOperand(const boost::python::object& o, const char* message)
{
    V w;
    if (readBoundValue<V>(o.ptr(), w))
        return w;
    if (isTuple(o))
    {
        if constexpr (HasOrderingLengthMessage<VecTraits<V>>::value)
            return sequenceToVec<V>(o, VecTraits<V>::orderingLengthMessage);
        else
            return firstItems<V>(o);
    }
    Zid::throwExc<Zid::LogicExc>(message);
}

template <class V>
bool allGreaterEqual(const V& a, const V& b)
{
    for (int i = 0; i < V::dimensions(); ++i)
        if (!(a[i] >= b[i]))
            return false;
    return true;
}

} // namespace detail

template <class V>
bool vecGe(const V& v, const boost::python::object& o)
{
    const V w = detail::orderingOperand<V>(o, "invalid parameters passed to operator >=");
    return detail::allGreaterEqual(v, w);
}

template <class V>
bool vecGt(const V& v, const boost::python::object& o)
{
    const V w = detail::orderingOperand<V>(o, "invalid parameters passed to operator >");
    return detail::allGreaterEqual(v, w) && v != w;
}

template <class V>
bool vecLe(const V& v, const boost::python::object& o)
{
    const V w = detail::orderingOperand<V>(o, "invalid parameters passed to operator <=");
    return detail::allGreaterEqual(w, v);
}

template <class V>
bool vecLt(const V& v, const boost::python::object& o)
{
    const V w = detail::orderingOperand<V>(o, "invalid parameters passed to operator <");
    return detail::allGreaterEqual(w, v) && v != w;
}

template <class V>
bool vecEqTuple(const V& v, const boost::python::tuple& t)
{
    return v == sequenceToVec<V>(t, VecTraits<V>::tupleComparisonMessage);
}

template <class V>
bool vecNeTuple(const V& v, const boost::python::tuple& t)
{
    return v != sequenceToVec<V>(t, VecTraits<V>::tupleComparisonMessage);
}

namespace detail {

inline constexpr const char* absErrorMessage = "invalid parameters passed to equalWithAbsError";
inline constexpr const char* relErrorMessage = "invalid parameters passed to equalWithRelError";

// The comparison vector and the tolerance of a tolerance comparison.
template <class V>
void toleranceOperands(const boost::python::object& u, const boost::python::object& e, const char* message, V& w,
                       typename V::BaseType& tolerance)
{
    if (!readOtherTypeVec(u.ptr(), w))
    {
        if (!isTuple(u))
            Zid::throwExc<Zid::LogicExc>(message);
        w = sequenceToVec<V>(u, VecTraits<V>::tupleComparisonMessage);
    }
    boost::python::extract<double> number(e);
    if (!number.check())
        Zid::throwExc<Zid::LogicExc>(message);
    tolerance = Veriv::narrowTo<typename V::BaseType>(number());
}

} // namespace detail

template <class V>
bool vecEqualWithAbsError(const V& v, const boost::python::object& u, const boost::python::object& e)
{
    V w;
    typename V::BaseType tolerance;
    detail::toleranceOperands(u, e, detail::absErrorMessage, w, tolerance);
    return v.equalWithAbsError(w, tolerance);
}

template <class V>
bool vecEqualWithRelError(const V& v, const boost::python::object& u, const boost::python::object& e)
{
    V w;
    typename V::BaseType tolerance;
    detail::toleranceOperands(u, e, detail::relErrorMessage, w, tolerance);
    return v.equalWithRelError(w, tolerance);
}

} // namespace Vexel

#endif
