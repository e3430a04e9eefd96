#ifndef VERIV_VERIVLIMITS_H
#define VERIV_VERIVLIMITS_H

// Limits of a vector's base type, as the vector classes report them:
//   max()      the largest finite value;
//   min()      the lowest value (the negated largest for floating types);
//   smallest() the smallest positive normal value (1 for integer types);
//   epsilon()  the distance from 1 to the next value (1 for integer types).

#include <limits>
#include <type_traits>

namespace Veriv {

template <class T>
struct Limits
{
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "numeric base types only");

    static constexpr T max() { return std::numeric_limits<T>::max(); }

    static constexpr T min()
    {
        if constexpr (std::is_floating_point_v<T>)
            return -std::numeric_limits<T>::max();
        else
            return std::numeric_limits<T>::min();
    }

    static constexpr T smallest()
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::numeric_limits<T>::min();
        else
            return T(1);
    }

    static constexpr T epsilon()
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::numeric_limits<T>::epsilon();
        else
            return T(1);
    }

    static constexpr bool isIntegral = std::is_integral_v<T>;
};

} // namespace Veriv

#endif
