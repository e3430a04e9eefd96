#ifndef VEXEL_VEC2ARRAYREGISTER_H
#define VEXEL_VEC2ARRAYREGISTER_H

// register_Vec2Array<T> for short, int, float and double (the array rows of
// VectorClassTable.h): the Python classes V2sArray, V2iArray, V2fArray and
// V2dArray with every member and vectorized operation of theirs. Its rows
// are in Vec2ArrayRegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec2.h>

#include "VecArray.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec2<T>>> register_Vec2Array();

} // namespace Vexel

#endif
