#ifndef VEXEL_QUATCLASSNAME_H
#define VEXEL_QUATCLASSNAME_H

// Python class names of the quaternion classes and of their arrays, and
// the arrays' default element, the identity. Include this wherever a
// quaternion array is made.

#include <core/FixedArray.h>
#include <vec/VecClassName.h>
#include <veriv/Quat.h>

namespace Vexel {

template <>
const char* pythonClassName<Veriv::Quat<float>>();
template <>
const char* pythonClassName<Veriv::Quat<double>>();

VEXEL_DECLARE_ARRAY_NAME(Veriv::Quat<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Quat<double>)

} // namespace Vexel

#endif
