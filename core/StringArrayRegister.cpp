// The Python classes of the string arrays. They are not built by the generic
// array registration: every member is defined here. Overloads of one name are
// tried from the last defined to the first, so the most general comes first.

#include "StringArray.h"

#include "PythonIndex.h"

#include <boost/python.hpp>

#include <string>

namespace Vexel {

namespace {

template <class T>
struct StringArrayClass
{
    using Array = StringArrayT<T>;

    static T getitem(const Array& a, PythonIndex index) { return a.getitem_string(index.value()); }

    static void define(const char* name)
    {
        namespace bp = boost::python;
        bp::class_<Array>(name, bp::no_init)
            .def("__init__", bp::make_constructor(&Array::createDefaultArray))
            .def("__init__", bp::make_constructor(&Array::createUniformArray))
            .def("__getitem__", &Array::getslice_string, bp::return_value_policy<bp::manage_new_object>())
            .def("__getitem__", &getitem)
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
    }
};

} // namespace

void register_StringArrays()
{
    registerPythonIndexConverter();
    StringArrayClass<std::string>::define("StringArray");
    StringArrayClass<std::wstring>::define("WstringArray");
}

} // namespace Vexel
