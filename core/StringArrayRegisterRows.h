#ifndef VEXEL_STRINGARRAYREGISTERROWS_H
#define VEXEL_STRINGARRAYREGISTERROWS_H

// The Python classes of the string arrays: register_StringArray<T>,
// instantiated once per row of the string array table. They are not built
// by the generic array registration: every member is defined here.
// Overloads of one name are tried from the last defined to the first, so the
// most general comes first.

#include <boost/python.hpp>

#include "PythonIndex.h"
#include "StringArray.h"

namespace Vexel {

namespace detail {

template <class T>
T stringArrayGetitem(const StringArrayT<T>& a, PythonIndex index)
{
    return a.getitem_string(index.value());
}

} // namespace detail

template <class T>
boost::python::class_<StringArrayT<T>> register_StringArray()
{
    namespace bp = boost::python;
    using Array = StringArrayT<T>;
    registerPythonIndexConverter();
    bp::class_<Array> cls(Array::name(), bp::no_init);
    cls.def("__init__", bp::make_constructor(&Array::createDefaultArray))
        .def("__init__", bp::make_constructor(&Array::createUniformArray))
        .def("__getitem__", &Array::getslice_string, bp::return_value_policy<bp::manage_new_object>())
        .def("__getitem__", &detail::stringArrayGetitem<T>)
        .def("__setitem__", &Array::setitem_string_scalar)
        .def("__setitem__", &Array::setitem_string_scalar_mask)
        .def("__setitem__", &Array::setitem_string_vector)
        .def("__setitem__", &Array::setitem_string_vector_mask)
        .def("__len__", &Array::len)
        .def(bp::self == bp::self)
        .def(bp::self == bp::other<T>())
        .def(bp::other<T>() == bp::self)
        .def(bp::self != bp::self)
        .def(bp::self != bp::other<T>())
        .def(bp::other<T>() != bp::self);
    return cls;
}

} // namespace Vexel

#endif
