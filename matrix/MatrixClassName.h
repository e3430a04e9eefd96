#ifndef VEXEL_MATRIXCLASSNAME_H
#define VEXEL_MATRIXCLASSNAME_H

// Python class names of the matrix, row and shear types: each class is
// registered under it, it is the class docstring, and the text forms print
// it whatever the Python type of the object. The names, and those of the
// matrix arrays, are their rows' in the matrix class table, which declares
// them.

#include <core/FixedArray.h>

#include "MatrixClassTable.h"

#endif
