#ifndef VERIV_INTEGERDIVISION_H
#define VERIV_INTEGERDIVISION_H

// Integer quotients and remainders with a chosen sign of the remainder:
//
//   divs(x, y), mods(x, y)   remainder with the sign of x (quotient toward 0)
//   divp(x, y), modp(x, y)   remainder never negative, in [0, |y|)
//
// The intermediates are computed in 64 bits, so no step overflows; a result
// that does not fit in an int wraps to 32 bits (divs(INT_MIN, -1) is
// INT_MIN, mods(INT_MIN, -1) is 0). A zero divisor throws MathExc
// "Division by zero".

#include "VerivWrapping.h"

#include <cstdint>

namespace Veriv {

namespace detail {

inline int wrapToInt(std::int64_t value)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

inline void checkIntDivisor(int y)
{
    if (y == 0)
        throwDivisionByZero();
}

inline std::int64_t divs64(std::int64_t x, std::int64_t y)
{
    return x / y;
}

inline std::int64_t divp64(std::int64_t x, std::int64_t y)
{
    if (x >= 0)
        return x / y;
    if (y >= 0)
        return -((y - 1 - x) / y);
    return -((-1 - x - y) / y);
}

} // namespace detail

inline int divs(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::wrapToInt(detail::divs64(x, y));
}

inline int mods(int x, int y)
{
    detail::checkIntDivisor(y);
    const std::int64_t wx = x, wy = y;
    return detail::wrapToInt(wx >= 0 ? wx % wy : -((-wx) % wy));
}

inline int divp(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::wrapToInt(detail::divp64(x, y));
}

inline int modp(int x, int y)
{
    detail::checkIntDivisor(y);
    const std::int64_t wx = x, wy = y;
    return detail::wrapToInt(wx - wy * detail::divp64(wx, wy));
}

} // namespace Veriv

#endif
