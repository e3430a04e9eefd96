#ifndef VEXEL_PRIMITIVEARRAYCLASS_H
#define VEXEL_PRIMITIVEARRAYCLASS_H

// The members of a primitive array class beyond those of every array class:
// bool arrays compare for equality only; integer arrays add the arithmetic,
// remainder and ordering sets, floating arrays the arithmetic, power and
// ordering sets.

#include <core/FixedArrayRegister.h>

#include <type_traits>

#include "ArithmeticOperators.h"
#include "ConversionConstructor.h"
#include "EqualityOperators.h"
#include "ModOperators.h"
#include "OrderingOperators.h"
#include "PowOperators.h"
#include "PrimitiveArray.h"

namespace Vexel {

template <class T, class... Sources>
void registerPrimitiveArray(const char* doc)
{
    auto cls = FixedArray<T>::register_(doc);
    if constexpr (std::is_same_v<T, bool>)
    {
        bindEqualityOperators<T>(cls);
    }
    else
    {
        bindArithmeticOperators<T>(cls);
        if constexpr (std::is_integral_v<T>)
            bindModOperators<T>(cls);
        else
            bindPowOperators<T>(cls);
        bindEqualityOperators<T>(cls);
        bindOrderingOperators<T>(cls);
    }
    (bindConversionConstructor<T, Sources>(cls), ...);
}

} // namespace Vexel

#endif
