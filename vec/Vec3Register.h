#ifndef VEXEL_VEC3REGISTER_H
#define VEXEL_VEC3REGISTER_H

// register_Vec3<T> creates the Python class of Veriv::Vec3<T> in the
// current module: V3c, V3s, V3i, V3f, V3d for unsigned char, short, int,
// float and double (the value rows of VectorClassTable.h). It must run
// before the registration of any class derived from a Vec3 class. Its rows
// are in Vec3RegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

#include "VectorClassTable.h"

namespace Vexel {

template <class T>
VectorPythonClass<Veriv::Vec3<T>> register_Vec3();

} // namespace Vexel

#endif
