#ifndef VEXEL_PRIMITIVEARRAYREGISTERROWS_H
#define VEXEL_PRIMITIVEARRAYREGISTERROWS_H

// The primitive array classes: register_PrimitiveArray<T>, instantiated once
// per row of the primitive array table. The members beyond those of every
// array class: bool arrays compare for equality only; integer arrays add the
// arithmetic, remainder and ordering sets, floating arrays the arithmetic,
// power and ordering sets; then a constructor from an array of each of the
// traits' conversion sources, in that order.

#include <core/FixedArrayRegister.h>

#include <type_traits>

#include "ArithmeticOperators.h"
#include "ConversionConstructor.h"
#include "EqualityOperators.h"
#include "ModOperators.h"
#include "OrderingOperators.h"
#include "PowOperators.h"
#include "PrimitiveArray.h"
#include "PrimitiveArrayRegisterTraits.h"

namespace Vexel {

namespace detail {

template <class T, class Cls, class... Sources>
void bindConversionConstructors(Cls& cls, ConversionSources<Sources...>)
{
    (bindConversionConstructor<T, Sources>(cls), ...);
}

} // namespace detail

template <class T>
boost::python::class_<FixedArray<T>> register_PrimitiveArray()
{
    using Own = PrimitiveArrayRegisterTraits<T>;
    auto cls = FixedArray<T>::register_(Own::doc);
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
    detail::bindConversionConstructors<T>(cls, typename Own::Sources{});
    return cls;
}

} // namespace Vexel

#endif
