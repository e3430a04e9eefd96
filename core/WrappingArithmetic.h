#ifndef VEXEL_WRAPPINGARITHMETIC_H
#define VEXEL_WRAPPINGARITHMETIC_H

// Integer arithmetic that wraps modulo 2^width without undefined behaviour:
// computed in the unsigned type of the same width (after the usual
// promotion) and converted back, which is two's complement. Floating types
// and class types use their own operators.

#include <type_traits>

namespace Vexel {

template <class T>
inline constexpr bool isWrappingInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Unsigned type as wide as the promoted type of T.
template <class T>
using WrapUnsigned = std::make_unsigned_t<decltype(+T())>;

template <class T>
inline T wrappingAdd(const T& a, const T& b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) + static_cast<WrapUnsigned<T>>(b));
    else
        return a + b;
}

template <class T>
inline T wrappingSub(const T& a, const T& b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) - static_cast<WrapUnsigned<T>>(b));
    else
        return a - b;
}

template <class T>
inline T wrappingMul(const T& a, const T& b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) * static_cast<WrapUnsigned<T>>(b));
    else
        return a * b;
}

template <class T>
inline T wrappingNeg(const T& a)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(WrapUnsigned<T>(0) - static_cast<WrapUnsigned<T>>(a));
    else
        return -a;
}

} // namespace Vexel

#endif
