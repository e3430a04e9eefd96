#ifndef VERIV_VERIVSCALARMATH_H
#define VERIV_VERIVSCALARMATH_H

// Scalar functions of the base types that the vector operations share.

#include "VerivNarrow.h"
#include "VerivWrapping.h"

#include <cmath>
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

// |a - b| <= e. A NaN on either side fails.
template <class T>
constexpr bool equalWithAbsError(T a, T b, T e)
{
    return absDifference(a, b) <= e;
}

// |a - b| <= e * |a|: the bound is relative to the first value.
template <class T>
constexpr bool equalWithRelError(T a, T b, T e)
{
    return absDifference(a, b) <= wrapMul(e, wrapAbs(a));
}

} // namespace Veriv

#endif
