#ifndef VEXEL_VEC3REGISTERPARTPRODUCTSANDQUOTIENTS_H
#define VEXEL_VEC3REGISTERPARTPRODUCTSANDQUOTIENTS_H

// The first operator rows of the Vec3 classes (see Vec3RegisterRows.h and
// VecOperatorRows.h): the products with the 3x3 and 4x4 matrices, and the
// cross product as `%`.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

#include "Vec3Cross.h"
#include "Vec3MatrixProducts.h"
#include "Vec3Traits.h"
#include "VecOperatorRows.h"

namespace Vexel {

template <class T>
void register_Vec3PartProductsAndQuotients(boost::python::class_<Veriv::Vec3<T>>& cls)
{
    using C = boost::python::class_<Veriv::Vec3<T>>;
    defVecProductsAndQuotients(
        cls,
        [](C& c) {
            c.def("__mul__", &vec3MulMatrix33<T, float>);
            c.def("__mul__", &vec3MulMatrix33<T, double>);
            c.def("__mul__", &vec3MulMatrix44<T, float>);
            c.def("__mul__", &vec3MulMatrix44<T, double>);
        },
        [](C& c) { c.def("__mod__", &vec3Cross<T>); });
}

} // namespace Vexel

#endif
