#ifndef VERIV_VERIVSATURATE_H
#define VERIV_VERIVSATURATE_H

// The conversion of a number into a box corner's element type, where the
// extreme values of the empty and the infinite box must survive:
//
// - to short or int: truncated toward zero, then clamped to the type's
//   range; a NaN gives 0 (truncateOrClamp, FloatToInteger.h);
// - to float: the nearest float; a value beyond the float range (one that
//   would round past the largest float) gives the infinity of its sign;
// - to double: the ordinary conversion.
//
// Nothing fails and nothing is undefined.

#include <cmath>
#include <limits>
#include <type_traits>

#include "FloatToInteger.h"

namespace Veriv {

template <class T, class S>
constexpr T saturateTo(S value)
{
    static_assert(std::is_arithmetic_v<T> && std::is_arithmetic_v<S>, "numeric types only");
    if constexpr (std::is_integral_v<T>)
    {
        constexpr T lowest = std::numeric_limits<T>::lowest();
        constexpr T largest = std::numeric_limits<T>::max();
        if constexpr (std::is_floating_point_v<S>)
        {
            return truncateOrClamp<T>(value);
        }
        else
        {
            if (value < lowest)
                return lowest;
            if (value > largest)
                return largest;
            return static_cast<T>(value);
        }
    }
    else if constexpr (std::is_same_v<T, float> && !std::is_same_v<S, float> && std::is_floating_point_v<S>)
    {
        // Values from here on round to infinity (2^128 - 2^103).
        constexpr S overflow = static_cast<S>(std::numeric_limits<float>::max()) + static_cast<S>(0x1p103);
        if (value >= overflow)
            return std::numeric_limits<float>::infinity();
        if (value <= -overflow)
            return -std::numeric_limits<float>::infinity();
        return static_cast<float>(value);
    }
    else
    {
        return static_cast<T>(value);
    }
}

} // namespace Veriv

#endif
