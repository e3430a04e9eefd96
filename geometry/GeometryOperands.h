#ifndef VEXEL_GEOMETRYOPERANDS_H
#define VEXEL_GEOMETRYOPERANDS_H

// Reading the tuple forms of the geometry classes, and the Python text of a
// bound value.
//
// tuplePoints checks the length of every tuple first, from left to right:
// the first whose __len__() is not 3 by Python equality throws
// Zid::LogicExc with the caller's message before any item is read. Only
// then are items 0, 1, 2 of each tuple read, in order, by Python item
// access and the binding library's conversion for T, whose TypeError an
// item that is not a number raises. tuplePoint2 is the same for one tuple
// of two items.

#include <Python.h>

#include <boost/python/extract.hpp>
#include <boost/python/handle.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <vec/VecSequenceOperand.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace Vexel {

template <class T, class... Tuples>
std::array<Veriv::Vec3<T>, sizeof...(Tuples)> tuplePoints(const char* message, const Tuples&... tuples)
{
    const std::initializer_list<const boost::python::object*> all{&tuples...};
    for (const boost::python::object* t : all)
        if (!reportsLength(*t, 3))
            Zid::throwExc<Zid::LogicExc>(message);

    std::array<Veriv::Vec3<T>, sizeof...(Tuples)> points;
    std::size_t i = 0;
    for (const boost::python::object* t : all)
        points[i++] = firstItems<Veriv::Vec3<T>>(*t);
    return points;
}

template <class T>
Veriv::Vec3<T> tuplePoint(const char* message, const boost::python::tuple& t)
{
    return tuplePoints<T>(message, t)[0];
}

template <class T>
Veriv::Vec2<T> tuplePoint2(const char* message, const boost::python::tuple& t)
{
    if (!reportsLength(t, 2))
        Zid::throwExc<Zid::LogicExc>(message);
    const T x = sequenceItem<T>(t, 0);
    const T y = sequenceItem<T>(t, 1);
    return Veriv::Vec2<T>(x, y);
}

// repr() of a new Python object of value's bound class.
template <class Value>
std::string pythonRepr(const Value& value)
{
    const boost::python::object object(value);
    const boost::python::object text{boost::python::handle<>(PyObject_Repr(object.ptr()))};
    return boost::python::extract<std::string>(text)();
}

} // namespace Vexel

#endif
