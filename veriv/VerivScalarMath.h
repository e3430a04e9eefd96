#ifndef VERIV_VERIVSCALARMATH_H
#define VERIV_VERIVSCALARMATH_H

// Scalar functions of the base types that the vector operations share.

#include "VerivNarrow.h"
#include "VerivWrapping.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Veriv {

// Square root in the base type: float and double use their own precision;
// an integer value takes the double square root truncated toward zero.
template <class T>
inline T sqrtOf(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::sqrt(value);
    else
        return narrowTo<T>(std::sqrt(static_cast<double>(value)));
}

// |a - b|, formed as the larger minus the smaller so that an unsigned type
// never goes below zero.
template <class T>
constexpr T absDifference(T a, T b)
{
    return a > b ? wrapSub(a, b) : wrapSub(b, a);
}

// The tolerance tests of the integer base types (at most 32 bits, signed,
// or narrower) are exact: the difference and the bound are formed in 64
// bits, which they cannot overflow (|a - b| <= 2^32, e * |a| <= 2^62).
template <class T>
inline constexpr bool hasExactTolerance =
    isWrappingInteger<T> && (sizeof(T) < sizeof(std::int32_t) || (std::is_signed_v<T> && sizeof(T) == sizeof(std::int32_t)));

template <class T>
constexpr std::int64_t exactAbsDifference(T a, T b)
{
    const std::int64_t d = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    return d < 0 ? -d : d;
}

template <class T>
constexpr std::int64_t exactMagnitude(T a)
{
    const std::int64_t m = static_cast<std::int64_t>(a);
    return m < 0 ? -m : m;
}

// |a - b| <= e. A NaN on either side fails.
template <class T>
constexpr bool equalWithAbsError(T a, T b, T e)
{
    if constexpr (hasExactTolerance<T>)
        return exactAbsDifference(a, b) <= static_cast<std::int64_t>(e);
    else
        return absDifference(a, b) <= e;
}

// |a - b| <= e * |a|: the bound is relative to the first value.
template <class T>
constexpr bool equalWithRelError(T a, T b, T e)
{
    if constexpr (hasExactTolerance<T>)
        return exactAbsDifference(a, b) <= static_cast<std::int64_t>(e) * exactMagnitude(a);
    else
        return absDifference(a, b) <= wrapMul(e, wrapAbs(a));
}

} // namespace Veriv

#endif
