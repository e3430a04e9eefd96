#ifndef VERIV_SCALARFUNCTIONS_H
#define VERIV_SCALARFUNCTIONS_H

// Scalar functions of one element type each: every floating instance
// computes in its own precision, each operation rounded on its own.
//
//   abs(v)                 magnitude; int: the smallest int is its own
//                          magnitude; floating: the sign bit cleared
//   sign(v)                1, -1 or 0 (both zeros and NaN), as T (never -0.0)
//   floor, ceil, trunc     to int; NaN gives 0, values beyond the int range
//                          give INT_MIN or INT_MAX
//   lerp(a, b, t)          (1 - t) * a + t * b
//   lerpfactor(m, a, b)    (m - a) / (b - a) when that quotient is safe, else 0
//   clamp(v, low, high)    low tested first; a NaN value passes through
//   cmp, cmpt, iszero, equal   comparisons with an absolute tolerance

#include "FloatToInteger.h"
#include "VerivLimits.h"
#include "VerivWrapping.h"

#include <climits>
#include <cmath>
#include <type_traits>

namespace Veriv {

template <class T>
inline T abs(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::fabs(value);
    else
        return wrapAbs(value);
}

template <class T>
inline T sign(T value)
{
    const int s = static_cast<int>(value > T(0)) - static_cast<int>(value < T(0));
    return static_cast<T>(s);
}

namespace detail {

// value when keep holds, else +0.0.
template <class T>
inline T keepIf(bool keep, T value)
{
    return chooseIf(keep, value, T(0));
}

} // namespace detail

// value truncated toward zero, saturated to the int range; NaN gives 0
// (FloatToInteger.h).
template <class T>
inline int trunc(T value)
{
    static_assert(std::is_floating_point_v<T>, "floating types only");
    return truncateOrClamp<int>(value);
}

// A fraction remains below zero when value is less than its truncation
// (which is exact in T); at the saturated end there is no lower int.
template <class T>
inline int floor(T value)
{
    const int t = trunc(value);
    return t - static_cast<int>((value < static_cast<T>(t)) & (t != INT_MIN));
}

template <class T>
inline int ceil(T value)
{
    const int t = trunc(value);
    return t + static_cast<int>((value > static_cast<T>(t)) & (t != INT_MAX));
}

template <class T>
inline T lerp(T a, T b, T t)
{
    const T s = T(1) - t;
    const T sa = s * a;
    const T tb = t * b;
    return sa + tb;
}

template <class T>
inline T lerpfactor(T m, T a, T b)
{
    const T d = b - a;
    const T n = m - a;
    const T absD = std::fabs(d);
    const T absN = std::fabs(n);
    const T bound = absD * Limits<T>::max();
    // Both tests fail when the quotient is not safe; then 1 divides in d's
    // place and its quotient is dropped.
    const bool safe = (absD > T(1)) | (bound > absN);
    const T quotient = n / detail::chooseIf(safe, d, T(1));
    return detail::keepIf(safe, quotient);
}

template <class T>
inline T clamp(T value, T low, T high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

template <class T>
inline int cmp(T a, T b)
{
    const T d = a - b;
    return d > T(0) ? 1 : (d < T(0) ? -1 : 0);
}

template <class T>
inline int cmpt(T a, T b, T t)
{
    const T d = a - b;
    if (std::fabs(d) <= t)
        return 0;
    return cmp(d, T(0));
}

template <class T>
inline bool iszero(T a, T t)
{
    return std::fabs(a) <= t;
}

template <class T>
inline bool equal(T a, T b, T t)
{
    const T d = a - b;
    return std::fabs(d) <= t;
}

} // namespace Veriv

#endif
