// Class names of the vector classes and of their arrays, and the arrays'
// default element, the zero vector (for a type not made from one number,
// its default value: Euler angles 0 in order XYZ): one set for every value
// row of the vector class table.

#include <type_traits>

#include "VecArray.h"

namespace Vexel {

namespace {

template <class V>
V defaultVectorElement()
{
    using T = typename V::BaseType;
    if constexpr (std::is_constructible_v<V, T>)
        return V(static_cast<T>(0));
    else
        return V();
}

} // namespace

#define VEXEL_DEFINE_VECTOR_NAMES(folder, Rows, Family, BaseType, Name)           \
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
        return defaultVectorElement<Veriv::Family<BaseType>>();                   \
    }

VEXEL_VECTOR_CLASSES(VEXEL_DEFINE_VECTOR_NAMES, VEXEL_NO_VECTOR_CLASS)

#undef VEXEL_DEFINE_VECTOR_NAMES

} // namespace Vexel
