#ifndef VEXEL_BOXCONSTRUCTION_H
#define VEXEL_BOXCONSTRUCTION_H

// The constructor functions of the box classes that read Python tuples or
// convert another box. Every number reaches the element type through
// Veriv::saturateTo (truncated toward zero and clamped for short and int),
// so an empty or infinite source stays empty or infinite.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/ExtractVec.h>
#include <core/PythonOperand.h>
#include <vec/VecSequenceOperand.h>
#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace detail {

inline const char* const boxTupleMessage = "Invalid input to Box tuple constructor";

// The same corner with double components.
template <class V>
struct WideCorner;
template <class T>
struct WideCorner<Veriv::Vec2<T>>
{
    using type = Veriv::Vec2<double>;
};
template <class T>
struct WideCorner<Veriv::Vec3<T>>
{
    using type = Veriv::Vec3<double>;
};

inline bool extractCorner(const boost::python::object& o, Veriv::Vec2<double>& v)
{
    return extractVec2(o.ptr(), v);
}

inline bool extractCorner(const boost::python::object& o, Veriv::Vec3<double>& v)
{
    return extractVec3(o.ptr(), v);
}

template <class V>
Veriv::Box<V>* newBox(const typename WideCorner<V>::type& min, const typename WideCorner<V>::type& max)
{
    using W = typename WideCorner<V>::type;
    return new Veriv::Box<V>(Veriv::Box<W>(min, max));
}

[[noreturn]] inline void throwBoxTupleError()
{
    Zid::throwExc<Zid::LogicExc>(boxTupleMessage);
}

} // namespace detail

// Box2: a 2-tuple of two points (each a V2i, V2f, V2d, tuple or list), else
// a single point of two numbers. Box3: a 3-tuple is a single point, a
// 2-tuple must hold two points.
template <class V>
Veriv::Box<V>* boxFromTuple(const boost::python::tuple& t)
{
    using W = typename detail::WideCorner<V>::type;
    const boost::python::object length = reportedLength(t);
    if constexpr (V::dimensions() == 2)
    {
        if (!lengthIs(length, 2))
            detail::throwBoxTupleError();
        const boost::python::object first = t[0];
        const boost::python::object second = t[1];
        W min, max;
        if (detail::extractCorner(first, min) && detail::extractCorner(second, max))
            return detail::newBox<V>(min, max);
        const double x = boost::python::extract<double>(first)();
        const double y = boost::python::extract<double>(second)();
        const W point(x, y);
        return detail::newBox<V>(point, point);
    }
    else
    {
        if (lengthIs(length, 3))
        {
            const W point = firstItems<W>(t);
            return detail::newBox<V>(point, point);
        }
        if (!lengthIs(length, 2))
            detail::throwBoxTupleError();
        const boost::python::object first = t[0];
        const boost::python::object second = t[1];
        W min, max;
        if (!(detail::extractCorner(first, min) && detail::extractCorner(second, max)))
            detail::throwBoxTupleError();
        return detail::newBox<V>(min, max);
    }
}

// Two tuples of numbers, the min corner and the max corner.
template <class V>
Veriv::Box<V>* boxFromTuplePair(const boost::python::tuple& a, const boost::python::tuple& b)
{
    using W = typename detail::WideCorner<V>::type;
    if (!reportsLength(a, V::dimensions()) || !reportsLength(b, V::dimensions()))
        detail::throwBoxTupleError();
    const W min = firstItems<W>(a);
    const W max = firstItems<W>(b);
    return detail::newBox<V>(min, max);
}

template <class V, class S>
Veriv::Box<V>* boxFromOtherBox(const Veriv::Box<S>& other)
{
    return new Veriv::Box<V>(other);
}

} // namespace Vexel

#endif
