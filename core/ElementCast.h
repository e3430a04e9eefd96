#ifndef VEXEL_ELEMENTCAST_H
#define VEXEL_ELEMENTCAST_H

// The one numeric conversion between element types, total and free of
// undefined behaviour.
//
// Narrowing a floating value to an integer element type truncates it toward
// zero into an intermediate integer, 64 bits wide for unsigned char and
// unsigned int, 32 bits for the other types, and reduces that integer to the
// width of the element type (modulo 2^width, two's complement for the signed
// types). A value outside the intermediate's range, an infinity and a NaN
// become the intermediate's smallest value first, so they give 0 for unsigned
// char, short and unsigned int and -2147483648 for int.
//
// An integer narrows to a narrower integer by keeping its low bits. Every
// other conversion is the ordinary one (int to float rounds to nearest).

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Vexel {

namespace detail {

template <class T>
using NarrowingIntermediate =
    std::conditional_t<std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned int>, int64_t, int32_t>;

template <class I, class S>
inline I truncateOrIndefinite(S value)
{
    // Both bounds are powers of two, exact in every floating type.
    const S low = -std::ldexp(S(1), std::numeric_limits<I>::digits);
    const S high = std::ldexp(S(1), std::numeric_limits<I>::digits);
    if (!(value > low - 1 && value < high))
        return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

// Low bits of an integer, as T: defined for every value since C++20 and by
// every compiler this builds with before it.
template <class T, class I>
inline T lowBits(I value)
{
    using U = std::make_unsigned_t<I>;
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(static_cast<U>(value)));
}

} // namespace detail

template <class T, class S>
inline T elementCast(const S& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, S>)
    {
        return static_cast<T>(value);
    }
    else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<S>)
    {
        using I = detail::NarrowingIntermediate<T>;
        return detail::lowBits<T>(detail::truncateOrIndefinite<I>(value));
    }
    else if constexpr (std::is_integral_v<T> && std::is_integral_v<S> && !std::is_same_v<S, bool>)
    {
        return detail::lowBits<T>(value);
    }
    else
    {
        return static_cast<T>(value);
    }
}

} // namespace Vexel

#endif
