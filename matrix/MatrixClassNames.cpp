// Class names of the matrix classes, of their rows and arrays, and the
// arrays' default element (the identity matrix); the shears' class names:
// one set for every value row of the matrix class table.

#include <core/FixedArrayDefaultValue.h>

#include "MatrixClassName.h"

#define VEXEL_DEFINE_MATRIX_NAMES(folder, Rows, Family, BaseType, Name) \
    template <>                                                         \
    const char* pythonClassName<Veriv::Family<BaseType>>()              \
    {                                                                   \
        return #Name;                                                   \
    }                                                                   \
    VEXEL_DEFINE_##Rows##_ROW_NAMES(Veriv::Family<BaseType>, Name)
#define VEXEL_DEFINE_Matrix_ROW_NAMES(type, Name)        \
    template <>                                          \
    const char* matrixRowClassName<type>()               \
    {                                                    \
        return #Name "Row";                              \
    }                                                    \
    template <>                                          \
    const char* FixedArray<type>::name()                 \
    {                                                    \
        return #Name "Array";                            \
    }                                                    \
    template <>                                          \
    type FixedArrayDefaultValue<type>::value()           \
    {                                                    \
        return type();                                   \
    }
#define VEXEL_DEFINE_Shear_ROW_NAMES(type, Name)

namespace Vexel {

VEXEL_MATRIX_CLASSES(VEXEL_DEFINE_MATRIX_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel
