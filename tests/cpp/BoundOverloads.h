#ifndef VEXEL_TESTS_BOUNDOVERLOADS_H
#define VEXEL_TESTS_BOUNDOVERLOADS_H

// One name's overloads as the binding library makes them in a module: the
// function object a module of their own holds, whose overloads are tried
// from the last given to the first.

#include <Python.h>

#include <boost/python/errors.hpp>
#include <boost/python/make_function.hpp>
#include <boost/python/object.hpp>
#include <boost/python/object/add_to_namespace.hpp>
#include <boost/python/tuple.hpp>

namespace VexelTest {

template <class... Functions>
boost::python::object boundOverloads(Functions... functions)
{
    namespace bp = boost::python;
    bp::object module{bp::handle<>(PyModule_New("overloads"))};
    (bp::objects::add_to_namespace(module, "call", bp::make_function(functions)), ...);
    return module.attr("call");
}

// function(*args): a new reference, or nullptr with the Python error set.
inline PyObject* callWith(const boost::python::object& function, const boost::python::tuple& args)
{
    return PyObject_Call(function.ptr(), args.ptr(), nullptr);
}

} // namespace VexelTest

#endif
