#ifndef VEXEL_VEC4ARRAYREGISTER_H
#define VEXEL_VEC4ARRAYREGISTER_H

// register_Vec4Array<T> (the array rows of VectorClassTable.h): the Python
// classes V4fArray, V4dArray, ... with every member and vectorized
// operation of theirs. Its rows are in Vec4ArrayRegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec4.h>

#include "VecArray.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec4<T>>> register_Vec4Array();

} // namespace Vexel

#endif
