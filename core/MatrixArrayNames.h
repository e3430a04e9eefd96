#ifndef VEXEL_MATRIXARRAYNAMES_H
#define VEXEL_MATRIXARRAYNAMES_H

// The class names of the matrix arrays, declared below every family that
// makes or takes one (the matrix classes define them, the Euler arrays
// convert from them).

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

#include "FixedArray.h"

namespace Vexel {

VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix33<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix33<double>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix44<float>)
VEXEL_DECLARE_ARRAY_NAME(Veriv::Matrix44<double>)

} // namespace Vexel

#endif
