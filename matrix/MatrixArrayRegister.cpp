// The matrix array classes: their names, default elements and registration
// functions.

#include "MatrixArrayRegisterRows.h"

namespace Vexel {

// Gives each matrix array class its Python name and its default element, then instantiates its
// registration function. One macro call does all three for one matrix type, and the order inside
// it matters: C++ requires the specializations of name() and value() to be declared before
// anything instantiates them, so they stand ahead of register_MatrixArray. The default element is
// type(), a default-constructed matrix.
#define VEXEL_MATRIX_ARRAY(type, className)                                       \
    template <>                                                                   \
    const char* FixedArray<type>::name()                                          \
    {                                                                             \
        return className;                                                         \
    }                                                                             \
    template <>                                                                   \
    type FixedArrayDefaultValue<type>::value()                                    \
    {                                                                             \
        return type();                                                            \
    }                                                                             \
    template boost::python::class_<FixedArray<type>> register_MatrixArray<type>();

// The preprocessor splits macro arguments at commas and does not treat angle brackets as grouping,
// so a type with two template arguments would need an alias first.
VEXEL_MATRIX_ARRAY(Veriv::Matrix33<float>, "M33fArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix33<double>, "M33dArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix44<float>, "M44fArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix44<double>, "M44dArray")

#undef VEXEL_MATRIX_ARRAY

} // namespace Vexel
