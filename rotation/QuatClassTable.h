#ifndef VEXEL_QUATCLASSTABLE_H
#define VEXEL_QUATCLASSTABLE_H

// The quaternion classes and their arrays, in the row format of
// core/ClassTableRow.h, after the boxes.

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>

#include "RotationRegister.h"

#define VEXEL_QUAT_CLASSES(CLASS, FUNCTIONS)                            \
    CLASS(value, "Quatf", Veriv::Quat<float>, rotation, Quat)           \
    CLASS(value, "Quatd", Veriv::Quat<double>, rotation, Quat)          \
    CLASS(array, "QuatfArray", Veriv::Quat<float>, rotation, QuatArray) \
    CLASS(array, "QuatdArray", Veriv::Quat<double>, rotation, QuatArray)

namespace Vexel {

VEXEL_QUAT_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
