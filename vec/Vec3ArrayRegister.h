#ifndef VEXEL_VEC3ARRAYREGISTER_H
#define VEXEL_VEC3ARRAYREGISTER_H

// register_Vec3Array<T> for unsigned char, short, int, float and double (the
// array rows of VectorClassTable.h): the Python classes V3cArray, V3sArray,
// V3iArray, V3fArray and V3dArray with every member and vectorized operation
// of theirs, one template for all five. Its rows are in
// Vec3ArrayRegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

#include "VecArray.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec3<T>>> register_Vec3Array();

} // namespace Vexel

#endif
