#ifndef VEXEL_EXACTINSTANCE_H
#define VEXEL_EXACTINSTANCE_H

// The C++ object of a Python object of exactly one bound class, read
// without the binding library's conversions, for the cheap paths of calls.

#include <Python.h>

#include <boost/python/converter/registered.hpp>
#include <boost/python/object/find_instance.hpp>
#include <boost/python/type_id.hpp>

namespace Vexel {

// The T of an object of exactly T's bound class; nullptr for any other
// object (a derived class's included) and for an instance holding nothing.
template <class T>
T* exactInstance(PyObject* object)
{
    PyTypeObject* const cls = boost::python::converter::registered<T>::converters.m_class_object;
    if (cls == nullptr || Py_TYPE(object) != cls)
        return nullptr;
    return static_cast<T*>(boost::python::objects::find_instance_impl(object, boost::python::type_id<T>()));
}

} // namespace Vexel

#endif
