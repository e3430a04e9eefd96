#ifndef VEXEL_VEC4REGISTER_H
#define VEXEL_VEC4REGISTER_H

// register_Vec4<T> creates the Python class of Veriv::Vec4<T> in the
// current module: V4c, V4s, V4i, V4f, V4d for unsigned char, short, int,
// float and double (the value rows of VectorClassTable.h). Its rows are in
// Vec4RegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec4.h>

#include "VectorClassTable.h"

namespace Vexel {

template <class T>
VectorPythonClass<Veriv::Vec4<T>> register_Vec4();

} // namespace Vexel

#endif
