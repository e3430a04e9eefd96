#ifndef VEXEL_MATRIXCLASSTABLE_H
#define VEXEL_MATRIXCLASSTABLE_H

// The matrix classes, their arrays and the shears, in the row format of
// core/ClassTableRow.h, after the vector classes.

#include <core/ClassTableRow.h>

#include "MatrixRegister.h"

#define VEXEL_MATRIX_CLASSES(VALUE, ARRAY, CALL)      \
    VALUE(matrix, Matrix, Matrix33, float, M33f)      \
    VALUE(matrix, Matrix, Matrix33, double, M33d)     \
    VALUE(matrix, Matrix, Matrix44, float, M44f)      \
    VALUE(matrix, Matrix, Matrix44, double, M44d)     \
    ARRAY(matrix, Matrix, Matrix33, float)            \
    ARRAY(matrix, Matrix, Matrix33, double)           \
    ARRAY(matrix, Matrix, Matrix44, float)            \
    ARRAY(matrix, Matrix, Matrix44, double)           \
    VALUE(matrix, Shear, Shear6, float, Shear6f)      \
    VALUE(matrix, Shear, Shear6, double, Shear6d)

#endif
