#ifndef VEXEL_VEC3REGISTERPARTSUMSANDCOMPARISONS_H
#define VEXEL_VEC3REGISTERPARTSUMSANDCOMPARISONS_H

// The last operator rows of the Vec3 classes (see Vec3RegisterRows.h and
// VecOperatorRows.h): the in-place point transforms by the 4x4 matrices.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

#include "Vec3MatrixProducts.h"
#include "Vec3Traits.h"
#include "VecOperatorRows.h"

namespace Vexel {

template <class T>
void register_Vec3PartSumsAndComparisons(boost::python::class_<Veriv::Vec3<T>>& cls)
{
    defVecSumsAndComparisons(cls, [](boost::python::class_<Veriv::Vec3<T>>& c) {
        c.def("__imul__", &vec3IMulMatrix44<T, float>);
        c.def("__imul__", &vec3IMulMatrix44<T, double>);
    });
}

} // namespace Vexel

#endif
