#ifndef VERIV_VERIVNARROW_H
#define VERIV_VERIVNARROW_H

// The conversion of a component value to another base type, used wherever a
// vector (or a matrix product) changes its component type:
//
// - to a floating type: the ordinary conversion (rounded to the nearest);
// - integer to integer: the low bits of the value, read as the target type
//   (two's complement for the signed types);
// - floating to integer: truncated toward zero to an intermediate integer
//   (64 bits for unsigned char and the wider types, 32 bits otherwise),
//   which then keeps its low bits as above. A value whose integer part the
//   intermediate cannot hold, an infinity and a NaN give the intermediate's
//   most negative value, so 0 for unsigned char and short and the smallest
//   int for int.
//
// No range is tested and nothing fails; the floating-to-integer case is
// one of the two rules of FloatToInteger.h, computed without undefined
// behaviour.

#include <cstdint>
#include <type_traits>

#include "FloatToInteger.h"

namespace Veriv {

template <class T>
using NarrowIntermediate =
    std::conditional_t<std::is_unsigned_v<T> || (sizeof(T) > sizeof(std::int32_t)), std::int64_t, std::int32_t>;

template <class T, class S>
constexpr T narrowTo(S value)
{
    static_assert(std::is_arithmetic_v<T> && std::is_arithmetic_v<S>, "numeric component types only");

    if constexpr (std::is_floating_point_v<S> && std::is_integral_v<T>)
    {
        return static_cast<T>(truncateOrLowest<NarrowIntermediate<T>>(value));
    }
    else
    {
        return static_cast<T>(value);
    }
}

} // namespace Veriv

#endif
