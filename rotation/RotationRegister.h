#ifndef VEXEL_ROTATIONREGISTER_H
#define VEXEL_ROTATIONREGISTER_H

// The quaternion classes Quatf, Quatd and their arrays QuatfArray,
// QuatdArray (the Euler classes are rows of the vector class table).
// Instantiated for float and double.

#include <boost/python/class_fwd.hpp>

#include <core/FixedArray.h>
#include <veriv/Quat.h>

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Quat<T>> register_Quat();

template <class T>
boost::python::class_<FixedArray<Veriv::Quat<T>>> register_QuatArray();

} // namespace Vexel

#endif
