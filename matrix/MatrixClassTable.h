/*
 * Holds the list of Python matrix classes as a macro, so that names and registrations can be
 * generated from the same rows. A user passes a macro as CLASS, and it is expanded once for each
 * row with the kind, the Python name, the C++ type and two further tokens.
 */
#ifndef VEXEL_MATRIXCLASSTABLE_H
#define VEXEL_MATRIXCLASSTABLE_H

// The matrix classes, each after its row class, their arrays and the shears,
// in the row format of core/ClassTableRow.h, after the vector classes.

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>

#include "MatrixRegister.h"
#include "MatrixRow.h"

// Matrix rows and arrays carry the matrix type as their third argument, so Matrix33<float> occurs
// three times and only the kind and last token tell the uses apart. That last token matches the
// suffix of a registration template: MatrixRow goes with register_MatrixRow.
#define VEXEL_MATRIX_CLASSES(CLASS, FUNCTIONS)                              \
    CLASS(matrixRow, "M33fRow", Veriv::Matrix33<float>, matrix, MatrixRow)  \
    CLASS(value, "M33f", Veriv::Matrix33<float>, matrix, Matrix)            \
    CLASS(matrixRow, "M33dRow", Veriv::Matrix33<double>, matrix, MatrixRow) \
    CLASS(value, "M33d", Veriv::Matrix33<double>, matrix, Matrix)           \
    CLASS(matrixRow, "M44fRow", Veriv::Matrix44<float>, matrix, MatrixRow)  \
    CLASS(value, "M44f", Veriv::Matrix44<float>, matrix, Matrix)            \
    CLASS(matrixRow, "M44dRow", Veriv::Matrix44<double>, matrix, MatrixRow) \
    CLASS(value, "M44d", Veriv::Matrix44<double>, matrix, Matrix)           \
    CLASS(array, "M33fArray", Veriv::Matrix33<float>, matrix, MatrixArray)  \
    CLASS(array, "M33dArray", Veriv::Matrix33<double>, matrix, MatrixArray) \
    CLASS(array, "M44fArray", Veriv::Matrix44<float>, matrix, MatrixArray)  \
    CLASS(array, "M44dArray", Veriv::Matrix44<double>, matrix, MatrixArray) \
    CLASS(value, "Shear6f", Veriv::Shear6<float>, matrix, Shear)            \
    CLASS(value, "Shear6d", Veriv::Shear6<double>, matrix, Shear)

namespace Vexel {

VEXEL_MATRIX_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
