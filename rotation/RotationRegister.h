#ifndef VEXEL_ROTATIONREGISTER_H
#define VEXEL_ROTATIONREGISTER_H

// The quaternion classes Quatf, Quatd (register_Quat<Q>, Q a Veriv::Quat)
// and their arrays QuatfArray, QuatdArray (register_QuatArray<Q>), one
// instance per row of the quaternion class table. The Euler classes are
// declared with their own table (EulerClassTable.h).

#include <boost/python/class_fwd.hpp>

#include <core/FixedArray.h>
#include <veriv/Quat.h>

namespace Vexel {

template <class Q>
boost::python::class_<Q> register_Quat();

template <class Q>
boost::python::class_<FixedArray<Q>> register_QuatArray();

} // namespace Vexel

#endif
