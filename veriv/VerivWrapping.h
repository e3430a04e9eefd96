#ifndef VERIV_VERIVWRAPPING_H
#define VERIV_VERIVWRAPPING_H

// Component arithmetic of the vector and matrix types. Integer sums,
// differences, products and negations wrap modulo 2^width without undefined
// behaviour: they are computed in the unsigned type as wide as the promoted
// type and converted back (two's complement). Integer quotients truncate
// toward zero; the smallest signed value divided by -1 wraps to itself, and
// a zero divisor is an error that the callers report before any component is
// written. Floating types use their own operators, in the order written.

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <type_traits>

namespace Veriv {

template <class T>
inline constexpr bool isWrappingInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
using WrapUnsigned = std::make_unsigned_t<decltype(+T())>;

template <class T>
constexpr T wrapAdd(T a, T b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) + static_cast<WrapUnsigned<T>>(b));
    else
        return a + b;
}

template <class T>
constexpr T wrapSub(T a, T b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) - static_cast<WrapUnsigned<T>>(b));
    else
        return a - b;
}

template <class T>
constexpr T wrapMul(T a, T b)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(static_cast<WrapUnsigned<T>>(a) * static_cast<WrapUnsigned<T>>(b));
    else
        return a * b;
}

template <class T>
constexpr T wrapNeg(T a)
{
    if constexpr (isWrappingInteger<T>)
        return static_cast<T>(WrapUnsigned<T>(0) - static_cast<WrapUnsigned<T>>(a));
    else
        return -a;
}

// |a|; the smallest signed value is its own absolute value.
template <class T>
constexpr T wrapAbs(T a)
{
    return a > T(0) ? a : wrapNeg(a);
}

// True when b may not divide: an integer zero. Floating division by zero
// has its IEEE result.
template <class T>
constexpr bool isZeroDivisor(T b)
{
    if constexpr (isWrappingInteger<T>)
        return b == T(0);
    else
        return false;
}

[[noreturn]] inline void throwDivisionByZero()
{
    Zid::throwExc<Zid::MathExc>("Division by zero");
}

// Quotient truncated toward zero and remainder with the sign of the
// dividend. The one quotient outside a signed type's range, its smallest
// value divided by -1, wraps to itself (remainder 0). A zero divisor gives 0
// here rather than a processor trap: callers reject zero divisors before any
// element is computed, so this only ever meets one that another thread wrote
// meanwhile.
//
// Types no wider than int (unsigned int aside) divide through double: both
// operands are exact in it, and the rounded quotient lies closer to the true
// one than the true quotient's distance to the next integer, so truncating
// it gives exactly the integer quotient. The divisors without a quotient of
// their own (0, -1) are replaced by 1 and their results blended in with bit
// masks, so a loop of these has no branch and vectorizes.
template <class T>
constexpr T wrapDiv(T a, T b)
{
    if constexpr (isWrappingInteger<T> && sizeof(T) <= sizeof(int) && !std::is_same_v<T, unsigned int>)
    {
        const int dividend = static_cast<int>(a);
        const int divisor = static_cast<int>(b);
        const int special = -static_cast<int>((divisor == 0) | (divisor == -1));
        const int safeDivisor = (divisor & ~special) | (1 & special);
        const int quotient =
            static_cast<int>(static_cast<double>(dividend) / static_cast<double>(safeDivisor));
        const unsigned negated = (0u - static_cast<unsigned>(dividend)) & (0u - static_cast<unsigned>(divisor != 0));
        return static_cast<T>((static_cast<unsigned>(quotient) & ~static_cast<unsigned>(special)) |
                              (negated & static_cast<unsigned>(special)));
    }
    else if constexpr (isWrappingInteger<T>)
    {
        if (b == T(0))
            return T(0);
        if constexpr (std::is_signed_v<T>)
            if (b == T(-1))
                return wrapNeg(a);
        return static_cast<T>(a / b);
    }
    else
    {
        return a / b;
    }
}

template <class T>
constexpr T wrapMod(T a, T b)
{
    if constexpr (isWrappingInteger<T>)
    {
        const T remainder = wrapSub(a, wrapMul(wrapDiv(a, b), b));
        return b == T(0) ? T(0) : remainder;
    }
    else
    {
        return a % b;
    }
}

} // namespace Veriv

#endif
