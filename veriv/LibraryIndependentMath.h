#ifndef VERIV_LIBRARYINDEPENDENTMATH_H
#define VERIV_LIBRARYINDEPENDENTMATH_H

// The functions whose float forms give different bits on different releases
// of the C library (glibc 2.41 rounds atan2f, tanf, log10f, atanf, asinf and
// acosf correctly, 2.36 does not), while their double forms agree. A float
// is computed by the double function and rounded once: the double result is
// within an ulp of double, so its rounding is the correctly rounded float
// unless the exact value lies that close to a halfway point between floats,
// and it is the same on every release. A double calls the double function.

#include <cmath>
#include <type_traits>

namespace Veriv {
namespace detail {

template <class T, class F, class... A>
T throughDouble(F f, A... args)
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "float or double");
    return static_cast<T>(f(static_cast<double>(args)...));
}

} // namespace detail

template <class T>
T portableAtan2(T y, T x)
{
    return detail::throughDouble<T>([](double b, double a) { return std::atan2(b, a); }, y, x);
}

template <class T>
T portableTan(T x)
{
    return detail::throughDouble<T>([](double a) { return std::tan(a); }, x);
}

template <class T>
T portableAtan(T x)
{
    return detail::throughDouble<T>([](double a) { return std::atan(a); }, x);
}

template <class T>
T portableAsin(T x)
{
    return detail::throughDouble<T>([](double a) { return std::asin(a); }, x);
}

template <class T>
T portableAcos(T x)
{
    return detail::throughDouble<T>([](double a) { return std::acos(a); }, x);
}

template <class T>
T portableLog10(T x)
{
    return detail::throughDouble<T>([](double a) { return std::log10(a); }, x);
}

} // namespace Veriv

#endif
