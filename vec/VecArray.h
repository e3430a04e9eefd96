#ifndef VEXEL_VECARRAY_H
#define VEXEL_VECARRAY_H

// Fixed arrays of vector elements: their Python class names and their
// default element, the zero vector, for every vector class of the table.
// Include this wherever an array of vector elements is made.

#include <core/FixedArray.h>

#include "VecClassName.h"

#endif
