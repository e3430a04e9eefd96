#ifndef VEXEL_VECTORNAMEDEFINITIONS_H
#define VEXEL_VECTORNAMEDEFINITIONS_H

// The definitions behind VEXEL_DECLARE_VECTOR_NAMES, for one value row of a
// table of classes built on the vector layer: the class name, its arrays'
// name, and their default element, the zero vector (for a type not made
// from one number, its default value).

#include <type_traits>

#include "VecArray.h"

namespace Vexel {

template <class V>
V defaultVectorElement()
{
    using T = typename V::BaseType;
    if constexpr (std::is_constructible_v<V, T>)
        return V(static_cast<T>(0));
    else
        return V();
}

} // namespace Vexel

#define VEXEL_DEFINE_VECTOR_NAMES(folder, Rows, Family, BaseType, Name)              \
    template <>                                                                      \
    const char* pythonClassName<Veriv::Family<BaseType>>()                           \
    {                                                                                \
        return #Name;                                                                \
    }                                                                                \
    template <>                                                                      \
    const char* FixedArray<Veriv::Family<BaseType>>::name()                          \
    {                                                                                \
        return #Name "Array";                                                        \
    }                                                                                \
    template <>                                                                      \
    Veriv::Family<BaseType> FixedArrayDefaultValue<Veriv::Family<BaseType>>::value() \
    {                                                                                \
        return defaultVectorElement<Veriv::Family<BaseType>>();                      \
    }

#endif
