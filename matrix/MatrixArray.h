#ifndef VEXEL_MATRIXARRAY_H
#define VEXEL_MATRIXARRAY_H

// Fixed arrays of matrices: their class names and their default element,
// the identity. Include this wherever an array of matrices is made.

#include <core/FixedArray.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

namespace Vexel {

VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix33<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix33<double>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix44<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix44<double>)

} // namespace Vexel

#endif
