#ifndef VEXEL_VEC4REGISTERPARTSUMSANDCOMPARISONS_H
#define VEXEL_VEC4REGISTERPARTSUMSANDCOMPARISONS_H

// The last operator rows of the Vec4 classes (see Vec4RegisterRows.h and
// VecOperatorRows.h): the in-place products with the 4x4 matrices.

#include <boost/python/class.hpp>

#include <veriv/Vec4.h>

#include "Vec4MatrixProducts.h"
#include "Vec4Traits.h"
#include "VecOperatorRows.h"

namespace Vexel {

template <class T>
void register_Vec4PartSumsAndComparisons(boost::python::class_<Veriv::Vec4<T>>& cls)
{
    defVecSumsAndComparisons(cls, [](boost::python::class_<Veriv::Vec4<T>>& c) {
        c.def("__imul__", &vec4IMulMatrix44<T, float>);
        c.def("__imul__", &vec4IMulMatrix44<T, double>);
    });
}

} // namespace Vexel

#endif
