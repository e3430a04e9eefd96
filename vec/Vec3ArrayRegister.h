#ifndef VEXEL_VEC3ARRAYREGISTER_H
#define VEXEL_VEC3ARRAYREGISTER_H

// register_Vec3Array<T> for float and double: the Python classes V3fArray
// and V3dArray with every member and vectorized operation of theirs.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

#include "Vec3Array.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec3<T>>> register_Vec3Array();

extern template boost::python::class_<FixedArray<Veriv::Vec3<float>>> register_Vec3Array<float>();
extern template boost::python::class_<FixedArray<Veriv::Vec3<double>>> register_Vec3Array<double>();

} // namespace Vexel

#endif
