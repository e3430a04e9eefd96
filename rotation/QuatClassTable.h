#ifndef VEXEL_QUATCLASSTABLE_H
#define VEXEL_QUATCLASSTABLE_H

// The quaternion classes and their arrays, in the row format of
// core/ClassTableRow.h, after the boxes. Their names are QuatClassNames.cpp's.

#include <core/ClassTableRow.h>

#include "RotationRegister.h"

#define VEXEL_QUAT_CLASSES(VALUE, ARRAY, CALL) \
    VALUE(rotation, Quat, Quat, float, Quatf)  \
    VALUE(rotation, Quat, Quat, double, Quatd) \
    ARRAY(rotation, Quat, Quat, float)         \
    ARRAY(rotation, Quat, Quat, double)

#endif
