// Class names of the vector classes and of their arrays, and the arrays'
// default element, the zero vector: one set for every value row of the
// vector class table.

#include "VecArray.h"

namespace Vexel {

#define VEXEL_DEFINE_VECTOR_NAMES(folder, Family, BaseType, Name)                 \
    template <>                                                                   \
    const char* pythonClassName<Veriv::Family<BaseType>>()                        \
    {                                                                             \
        return #Name;                                                             \
    }                                                                             \
    template <>                                                                   \
    const char* FixedArray<Veriv::Family<BaseType>>::name()                       \
    {                                                                             \
        return #Name "Array";                                                     \
    }                                                                             \
    template <>                                                                   \
    Veriv::Family<BaseType> FixedArrayDefaultValue<Veriv::Family<BaseType>>::value() \
    {                                                                             \
        return Veriv::Family<BaseType>(static_cast<BaseType>(0));                 \
    }

VEXEL_VECTOR_CLASSES(VEXEL_DEFINE_VECTOR_NAMES, VEXEL_NO_VECTOR_CLASS)

#undef VEXEL_DEFINE_VECTOR_NAMES

} // namespace Vexel
