#ifndef VEXEL_MATRIXARRAY_H
#define VEXEL_MATRIXARRAY_H

// Fixed arrays of matrices: their class names, declared in
// core/MatrixArrayNames.h, below the families that use them. Include this
// wherever an array of matrices is made.

#include <core/MatrixArrayNames.h>

#endif
