#ifndef VEXEL_VEC3ARRAY_H
#define VEXEL_VEC3ARRAY_H

// Fixed arrays of Vec3 elements, for every base type of the vector classes:
// their Python class names and their default element, the zero vector.
// Include this wherever an array of Vec3 elements is made.

#include <core/FixedArray.h>
#include <veriv/Vec3.h>

namespace Vexel {

VEXEL_DECLARE_ARRAY_NAME(Veriv::Vec3<unsigned char>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Vec3<short>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Vec3<int>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Vec3<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Vec3<double>)

} // namespace Vexel

#endif
