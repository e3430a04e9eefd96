#ifndef VEXEL_FIXEDARRAYREGISTER_H
#define VEXEL_FIXEDARRAYREGISTER_H

// The Python class of an array type with the members every array class has.
// Include this where an array class is registered.

#include <boost/python/class.hpp>
#include <boost/python/copy_const_reference.hpp>
#include <boost/python/init.hpp>
#include <boost/python/return_value_policy.hpp>

#include <type_traits>

#include "FixedArray.h"
#include "ItemAccessFronts.h"
#include "KeepAlivePolicies.h"
#include "PythonIndex.h"

namespace Vexel {

namespace detail {

// Element reading from Python: primitive elements come back as plain numbers;
// class elements as an object that refers to the element in place and keeps
// the array alive (the modifiable form), or as a copy (the const form).
template <class T, bool IsClass = std::is_class_v<T>>
struct FixedArrayElementAccess
{
    static T getitem(FixedArray<T>& a, PythonIndex index) { return a.getitem(index.value()); }
    static T getitemConst(const FixedArray<T>& a, PythonIndex index) { return a.getitem(index.value()); }

    template <class Class>
    static void define(Class& c)
    {
        c.def("__getitem__", &getitemConst);
        c.def("__getitem__", &getitem);
    }
};

template <class T>
struct FixedArrayElementAccess<T, true>
{
    static T& getitem(FixedArray<T>& a, PythonIndex index) { return a.getitem(index.value()); }
    static const T& getitemConst(const FixedArray<T>& a, PythonIndex index)
    {
        return a.getitem(index.value());
    }

    template <class Class>
    static void define(Class& c)
    {
        namespace bp = boost::python;
        c.def("__getitem__", &getitemConst, bp::return_value_policy<bp::copy_const_reference>());
        c.def("__getitem__", &getitem, ReturnInternalReference<1>());
    }
};

} // namespace detail

template <class T>
typename FixedArray<T>::PythonClass FixedArray<T>::register_(const char* doc)
{
    namespace bp = boost::python;
    registerPythonIndexConverter();

    PythonClass c(name(), doc,
                  bp::init<size_t>("construct an array of the specified length initialized to the default value for the type"));
    c.def(bp::init<const FixedArray&>("construct an array with the same values as the given array"));
    c.def(bp::init<const T&, size_t>("construct an array of the specified length initialized to the specified default value"));
    c.def("__getitem__", &FixedArray::getslice);
    c.def("__getitem__", &FixedArray::getslice_mask);
    detail::FixedArrayElementAccess<T>::define(c);
    c.def("__setitem__", &FixedArray::setitem_scalar);
    c.def("__setitem__", &FixedArray::setitem_scalar_mask);
    c.def("__setitem__", &FixedArray::setitem_vector);
    c.def("__setitem__", &FixedArray::setitem_vector_mask);
    c.def("__len__", &FixedArray::len);
    c.def("ifelse", &FixedArray::ifelse_scalar);
    c.def("ifelse", &FixedArray::ifelse_vector);
    queueItemAccessFronts<T>(c);
    return c;
}

} // namespace Vexel

#endif
