#ifndef VEXEL_QUATCLASSNAME_H
#define VEXEL_QUATCLASSNAME_H

// Python class names of the quaternion classes and of their arrays: their
// rows' in the quaternion class table, which declares them. Include this
// wherever a quaternion array is made.

#include <core/FixedArray.h>

#include "QuatClassTable.h"

#endif
