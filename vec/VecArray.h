#ifndef VEXEL_VECARRAY_H
#define VEXEL_VECARRAY_H

// Fixed arrays of vector elements, with the Python class names of every
// vector array of the table. Include this wherever an array of vector
// elements is made.

#include <core/FixedArray.h>

#include "VecClassName.h"

#endif
