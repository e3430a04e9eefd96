#ifndef VEXEL_GEOMETRYREGISTER_H
#define VEXEL_GEOMETRYREGISTER_H

// register_Line<T>, register_Plane<T> and register_Frustum<T> create the
// Python classes Line3f / Line3d, Plane3f / Plane3d and Frustumf / Frustumd
// in the current module, for T = float and double. None needs another
// registration first; the vector, matrix, line and plane classes that a
// member takes or returns must exist by the time it is called.

#include <boost/python/class.hpp>

#include <veriv/Frustum.h>
#include <veriv/Line3.h>
#include <veriv/Plane3.h>

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Line3<T>> register_Line();

template <class T>
boost::python::class_<Veriv::Plane3<T>> register_Plane();

template <class T>
boost::python::class_<Veriv::Frustum<T>> register_Frustum();

extern template boost::python::class_<Veriv::Line3<float>> register_Line<float>();
extern template boost::python::class_<Veriv::Line3<double>> register_Line<double>();
extern template boost::python::class_<Veriv::Plane3<float>> register_Plane<float>();
extern template boost::python::class_<Veriv::Plane3<double>> register_Plane<double>();
extern template boost::python::class_<Veriv::Frustum<float>> register_Frustum<float>();
extern template boost::python::class_<Veriv::Frustum<double>> register_Frustum<double>();

} // namespace Vexel

#endif
