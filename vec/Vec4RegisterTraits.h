#ifndef VEXEL_VEC4REGISTERTRAITS_H
#define VEXEL_VEC4REGISTERTRAITS_H

// The rows the Vec4 classes and arrays have of their own (see
// VecRegisterTraits.h): the dimension as an unsigned number and the
// products with the 4x4 matrices. No cross product, no closestVertex, no
// bounds of the arrays.

#include <boost/python/class.hpp>

#include <veriv/Vec4.h>

#include "Vec4MatrixProducts.h"
#include "Vec4Traits.h"
#include "VecIndexing.h"
#include "VecRegisterTraits.h"

namespace Vexel {

template <class T>
struct VecRegisterTraits<Veriv::Vec4<T>> : VecRegisterDefaults<Veriv::Vec4<T>>
{
    using V = Veriv::Vec4<T>;

    static constexpr auto dimensions = &vecDimensions<V>;
    static constexpr bool arrayHasBounds = false;

    static void defMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__mul__", &vec4MulMatrix44<T, float>);
        cls.def("__mul__", &vec4MulMatrix44<T, double>);
    }

    static void defInPlaceMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__imul__", &vec4IMulMatrix44<T, float>);
        cls.def("__imul__", &vec4IMulMatrix44<T, double>);
    }
};

} // namespace Vexel

#endif
