#ifndef VEXEL_MATRIXCLASSNAME_H
#define VEXEL_MATRIXCLASSNAME_H

// Python class names of the matrix, row and shear types: each class is
// registered under it, it is the class docstring, and the text forms print
// it whatever the Python type of the object. The names, and those of the
// matrix rows and arrays, come from the matrix class table
// (MatrixClassNames.cpp).

#include <core/FixedArray.h>
#include <vec/VecClassName.h>

#include "MatrixClassTable.h"

namespace Vexel {

// "M33fRow" and so on.
template <class M>
const char* matrixRowClassName();

} // namespace Vexel

// The names a row declares, by its registration template.
#define VEXEL_DECLARE_MATRIX_NAMES(folder, Rows, Family, BaseType, Name) \
    template <>                                                          \
    const char* pythonClassName<Veriv::Family<BaseType>>();              \
    VEXEL_DECLARE_##Rows##_ROW_NAMES(Veriv::Family<BaseType>)
#define VEXEL_DECLARE_Matrix_ROW_NAMES(type) \
    template <>                              \
    const char* matrixRowClassName<type>();  \
    VEXEL_DECLARE_ARRAY_NAME(type)
#define VEXEL_DECLARE_Shear_ROW_NAMES(type)

namespace Vexel {

VEXEL_MATRIX_CLASSES(VEXEL_DECLARE_MATRIX_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel

#endif
