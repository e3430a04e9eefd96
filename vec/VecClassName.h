#ifndef VEXEL_VECCLASSNAME_H
#define VEXEL_VECCLASSNAME_H

// The Python class name of each bound vector type: the class is registered
// under it, it is the class docstring, and the text forms print it whatever
// the Python type of the object.

#include <veriv/Vec3.h>

namespace Vexel {

template <class V>
const char* pythonClassName();

template <>
const char* pythonClassName<Veriv::Vec3<unsigned char>>();
template <>
const char* pythonClassName<Veriv::Vec3<short>>();
template <>
const char* pythonClassName<Veriv::Vec3<int>>();
template <>
const char* pythonClassName<Veriv::Vec3<float>>();
template <>
const char* pythonClassName<Veriv::Vec3<double>>();

} // namespace Vexel

#endif
