#ifndef VERIV_FLOATTOINTEGER_H
#define VERIV_FLOATTOINTEGER_H

// Every conversion of a floating value to an integer type in the library is
// one of these two, into a signed integer type I. Both truncate toward zero;
// a value whose truncation I cannot hold, an infinity and a NaN give
//
//   truncateOrLowest<I>(value)  I's most negative value (the element
//                               narrowing of VerivNarrow.h);
//   truncateOrClamp<I>(value)   I's largest value above the range, its most
//                               negative one below it, 0 for a NaN (the box
//                               corners of VerivSaturate.h, the frustum's
//                               screen depth, floor, ceil and trunc of
//                               ScalarFunctions.h).
//
// The language leaves a conversion undefined when the truncated value does
// not fit; here only a value with -2^(n-1) < value < 2^(n-1), I having n
// bits (both bounds are powers of two, exact in every floating type),
// reaches it. truncateOrClamp replaces any other value by +0.0 first and
// chooses its result by bit masks, with no branch on the value, which keeps
// its loops vector instructions for 16- and 32-bit targets; truncateOrLowest
// chooses with a plain condition, which its loops become for every target.

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Veriv {

namespace detail {

template <class S>
using FloatBits = std::conditional_t<sizeof(S) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;

// a when choose holds, else b, chosen bit by bit.
template <class S>
inline S chooseIf(bool choose, S a, S b)
{
    FloatBits<S> bitsA, bitsB;
    std::memcpy(&bitsA, &a, sizeof(S));
    std::memcpy(&bitsB, &b, sizeof(S));
    const FloatBits<S> mask = FloatBits<S>(0) - FloatBits<S>(choose);
    const FloatBits<S> bits = (bitsA & mask) | (bitsB & ~mask);
    S result;
    std::memcpy(&result, &bits, sizeof(S));
    return result;
}

// Every bit set when keep holds, else none.
template <class I>
inline I maskIf(bool keep)
{
    return static_cast<I>(-static_cast<I>(keep));
}

// Whether the truncation of value fits I.
template <class I, class S>
struct Range
{
    static_assert(std::is_floating_point_v<S> && std::is_integral_v<I> && std::is_signed_v<I>,
                  "a floating value into a signed integer type");

    static constexpr S low = static_cast<S>(std::numeric_limits<I>::min());
    static constexpr S high = -low;

    static bool holds(S value) { return (value > low) & (value < high); }
};

} // namespace detail

template <class I, class S>
constexpr I truncateOrLowest(S value)
{
    using R = detail::Range<I, S>;
    // A NaN fails both comparisons.
    if (!(value > R::low) || !(value < R::high))
        return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

template <class I, class S>
inline I truncateOrClamp(S value)
{
    using R = detail::Range<I, S>;
    const bool inside = R::holds(value);
    const I truncated = static_cast<I>(detail::chooseIf(inside, value, S(0)));
    const I in = detail::maskIf<I>(inside);
    const I clamped = static_cast<I>((std::numeric_limits<I>::max() & detail::maskIf<I>(value >= R::high)) |
                                     (std::numeric_limits<I>::min() & detail::maskIf<I>(value <= R::low)));
    return static_cast<I>((truncated & in) | (clamped & ~in));
}

} // namespace Veriv

#endif
