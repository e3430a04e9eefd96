#ifndef VERIV_INTEGERDIVISION_H
#define VERIV_INTEGERDIVISION_H

// Integer quotients and remainders with a chosen sign of the remainder:
//
//   divs(x, y), mods(x, y)   remainder with the sign of x (quotient toward 0)
//   divp(x, y), modp(x, y)   remainder never negative, in [0, |y|)
//
// A result that does not fit in an int wraps to 32 bits (divs(INT_MIN, -1)
// is INT_MIN, mods(INT_MIN, -1) is 0). A zero divisor throws MathExc
// "Division by zero" (the array entries test every divisor before, so in
// their loops that test never fails). Past it the quotient is truncated as
// wrapDiv does and corrected with the remainder's sign through masks, with
// no branch on the values; every intermediate is exact or wraps as the
// result does.

#include "VerivWrapping.h"

namespace Veriv {

namespace detail {

inline int divsNonzero(int x, int y)
{
    return wrapDiv(x, y);
}

inline int modsNonzero(int x, int y)
{
    return wrapSub(x, wrapMul(y, wrapDiv(x, y)));
}

// The truncated quotient moved one step down (y > 0) or up (y < 0) when its
// remainder is negative: the floor of x / y for positive y, the ceiling for
// negative y.
inline int divpNonzero(int x, int y)
{
    const int quotient = wrapDiv(x, y);
    const int remainder = wrapSub(x, wrapMul(y, quotient));
    const int towardSmaller = static_cast<int>(y > 0) - static_cast<int>(y < 0);
    return wrapSub(quotient, towardSmaller & -static_cast<int>(remainder < 0));
}

inline int modpNonzero(int x, int y)
{
    return wrapSub(x, wrapMul(y, divpNonzero(x, y)));
}

inline void checkIntDivisor(int y)
{
    if (y == 0)
        throwDivisionByZero();
}

} // namespace detail

inline int divs(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::divsNonzero(x, y);
}

inline int mods(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::modsNonzero(x, y);
}

inline int divp(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::divpNonzero(x, y);
}

inline int modp(int x, int y)
{
    detail::checkIntDivisor(y);
    return detail::modpNonzero(x, y);
}

} // namespace Veriv

#endif
