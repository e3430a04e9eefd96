#ifndef VEXEL_MATRIXCLASSTABLE_H
#define VEXEL_MATRIXCLASSTABLE_H

// The matrix classes, their arrays and the shears, in the row format of
// core/ClassTableRow.h, after the vector classes.

#include <core/ClassTableRow.h>

#include "MatrixRegister.h"

#define VEXEL_MATRIX_CLASSES(VALUE, ARRAY, CALL) \
    CALL(register_Matrix33<float>())             \
    CALL(register_Matrix33<double>())            \
    CALL(register_Matrix44<float>())             \
    CALL(register_Matrix44<double>())            \
    CALL(register_M33Array<float>())             \
    CALL(register_M33Array<double>())            \
    CALL(register_M44Array<float>())             \
    CALL(register_M44Array<double>())            \
    CALL(register_Shear<float>())                \
    CALL(register_Shear<double>())

#endif
