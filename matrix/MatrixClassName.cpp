/*
 * Returns the Python names of the matrix, matrix row and shear types through one explicit
 * specialization for each C++ type. register_Matrix uses the pythonClassName result as both class
 * name and docstring, so changing a string changes both.
 */
#include "MatrixClassName.h"

namespace Vexel {

// className must be a string literal, because the row name comes from joining adjacent literals:
// "M33f" gives "M33fRow".
#define VEXEL_MATRIX_NAME(type, className)                                      \
    template <>                                                                 \
    const char* pythonClassName<type>()                                         \
    {                                                                           \
        return className;                                                       \
    }                                                                           \
    template <>                                                                 \
    const char* matrixRowClassName<type>()                                      \
    {                                                                           \
        return className "Row";                                                 \
    }

VEXEL_MATRIX_NAME(Veriv::Matrix33<float>, "M33f")
VEXEL_MATRIX_NAME(Veriv::Matrix33<double>, "M33d")
VEXEL_MATRIX_NAME(Veriv::Matrix44<float>, "M44f")
VEXEL_MATRIX_NAME(Veriv::Matrix44<double>, "M44d")

#undef VEXEL_MATRIX_NAME

template <>
const char* pythonClassName<Veriv::Shear6<float>>()
{
    return "Shear6f";
}

// Written out without the macro, which would also define a row name.
template <>
const char* pythonClassName<Veriv::Shear6<double>>()
{
    return "Shear6d";
}

} // namespace Vexel
