#ifndef VEXEL_VEC3REGISTER_H
#define VEXEL_VEC3REGISTER_H

// register_Vec3<T> creates the Python class of Veriv::Vec3<T> in the
// current module: V3c, V3s, V3i, V3f, V3d for unsigned char, short, int,
// float and double. It must run before the registration of any class
// derived from a Vec3 class.

#include <boost/python/class.hpp>

#include <veriv/Vec3.h>

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Vec3<T>> register_Vec3();

extern template boost::python::class_<Veriv::Vec3<unsigned char>> register_Vec3<unsigned char>();
extern template boost::python::class_<Veriv::Vec3<short>> register_Vec3<short>();
extern template boost::python::class_<Veriv::Vec3<int>> register_Vec3<int>();
extern template boost::python::class_<Veriv::Vec3<float>> register_Vec3<float>();
extern template boost::python::class_<Veriv::Vec3<double>> register_Vec3<double>();

} // namespace Vexel

#endif
