#ifndef VEXEL_VEC4REGISTERPARTPRODUCTSANDQUOTIENTS_H
#define VEXEL_VEC4REGISTERPARTPRODUCTSANDQUOTIENTS_H

// The first operator rows of the Vec4 classes (see Vec4RegisterRows.h and
// VecOperatorRows.h): the products with the 4x4 matrices; no other product
// operator.

#include <boost/python/class.hpp>

#include <veriv/Vec4.h>

#include "Vec4MatrixProducts.h"
#include "Vec4Traits.h"
#include "VecOperatorRows.h"

namespace Vexel {

template <class T>
void register_Vec4PartProductsAndQuotients(boost::python::class_<Veriv::Vec4<T>>& cls)
{
    using C = boost::python::class_<Veriv::Vec4<T>>;
    defVecProductsAndQuotients(
        cls,
        [](C& c) {
            c.def("__mul__", &vec4MulMatrix44<T, float>);
            c.def("__mul__", &vec4MulMatrix44<T, double>);
        },
        [](C&) {});
}

} // namespace Vexel

#endif
