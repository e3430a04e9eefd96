#ifndef VEXEL_PYTHONOPERAND_H
#define VEXEL_PYTHONOPERAND_H

// The small steps by which wrappers read Python operands of several kinds:
// the interpreter's instance test, the length a sequence reports of itself,
// and a bound class found through the registered class conversion.
// Errors raised by the interpreter pass as boost::python::error_already_set.

#include <Python.h>

#include <boost/python/errors.hpp>
#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

namespace Vexel {

// True when object is an instance of type or of a subclass, by the
// interpreter's instance test.
inline bool isInstanceOf(PyObject* object, PyTypeObject* type)
{
    const int result = PyObject_IsInstance(object, reinterpret_cast<PyObject*>(type));
    if (result < 0)
        boost::python::throw_error_already_set();
    return result == 1;
}

inline bool isTuple(const boost::python::object& object) { return isInstanceOf(object.ptr(), &PyTuple_Type); }
inline bool isList(const boost::python::object& object) { return isInstanceOf(object.ptr(), &PyList_Type); }

// What the object's __len__ attribute returns when called.
inline boost::python::object reportedLength(const boost::python::object& object)
{
    return object.attr("__len__")();
}

// The truth value of length == n, by Python equality.
inline bool lengthIs(const boost::python::object& length, long n) { return static_cast<bool>(length == n); }

// The truth value of object.__len__() == n.
inline bool reportsLength(const boost::python::object& object, long n)
{
    return lengthIs(reportedLength(object), n);
}

// When object is an instance of the class bound for Value (or of a class
// derived from it), copies that value to result, converted to Result by its
// converting constructor, and returns true; otherwise false.
template <class Value, class Result>
bool readBoundValue(PyObject* object, Result& result)
{
    boost::python::extract<const Value&> value(object);
    if (!value.check())
        return false;
    result = Result(value());
    return true;
}

} // namespace Vexel

#endif
