#ifndef VEXEL_FIXEDARRAY2DREGISTER_H
#define VEXEL_FIXEDARRAY2DREGISTER_H

// The Python class of a grid type with the members every grid class has.
// Include this where a grid class is registered. Boost.Python tries the
// overloads of a name from the last defined to the first: a mask index
// (an IntArray2D) reaches the mask forms, a flat color array the flat
// forms, a grid of the same class the region forms, and anything that
// converts to T the scalar forms.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>

#include <core/KeepAlivePolicies.h>
#include <core/PythonIndex.h>

#include <type_traits>

#include "FixedArray2D.h"

namespace Vexel {

namespace detail {

// item(i, j): a class element as an object that refers to the element in
// place and keeps the grid alive; a number by value.
template <class T, bool IsClass = std::is_class_v<T>>
struct Grid2DItem
{
    static T item(FixedArray2D<T>& a, PythonIndex i, PythonIndex j) { return a.item(i.value(), j.value()); }

    template <class Class>
    static void define(Class& c)
    {
        c.def("item", &item);
    }
};

template <class T>
struct Grid2DItem<T, true>
{
    static T& item(FixedArray2D<T>& a, PythonIndex i, PythonIndex j) { return a.item(i.value(), j.value()); }

    template <class Class>
    static void define(Class& c)
    {
        c.def("item", &item, ReturnInternalReference<1>());
    }
};

} // namespace detail

template <class T>
typename FixedArray2D<T>::PythonClass FixedArray2D<T>::register_(const char* doc)
{
    namespace bp = boost::python;
    registerPythonIndexConverter();

    PythonClass c(name(), doc,
                  bp::init<size_t, size_t>(
                      "construct an array of the specified length initialized to the default value for the type"));
    c.def(bp::init<const FixedArray2D&>("construct an array with the same values as the given array"));
    c.def(bp::init<const T&, size_t, size_t>(
        "construct an array of the specified length initialized to the specified default value"));
    c.def("__getitem__", &FixedArray2D::getslice);
    c.def("__getitem__", &FixedArray2D::getslice_mask);
    detail::Grid2DItem<T>::define(c);
    c.def("__setitem__", &FixedArray2D::setitem_scalar);
    c.def("__setitem__", &FixedArray2D::setitem_scalar_mask);
    c.def("__setitem__", &FixedArray2D::setitem_vector);
    c.def("__setitem__", &FixedArray2D::setitem_vector_mask);
    c.def("__setitem__", &FixedArray2D::setitem_flat_vector);
    c.def("__setitem__", &FixedArray2D::setitem_flat_vector_mask);
    c.def("__len__", &FixedArray2D::len);
    c.def("size", &FixedArray2D::size);
    c.def("ifelse", &FixedArray2D::ifelse_scalar);
    c.def("ifelse", &FixedArray2D::ifelse_vector);
    return c;
}

} // namespace Vexel

#endif
