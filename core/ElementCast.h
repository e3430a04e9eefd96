#ifndef VEXEL_ELEMENTCAST_H
#define VEXEL_ELEMENTCAST_H

// The ordinary numeric conversion between element types, made total: a
// floating value converts to an integer type by truncation toward zero, and
// one the target cannot hold (NaN, or out of range) saturates (NaN gives 0)
// instead of being undefined.

#include <cmath>
#include <limits>
#include <type_traits>

namespace Vexel {

template <class T, class S>
inline T elementCast(const S& value)
{
    if constexpr (std::is_floating_point_v<S> && std::is_integral_v<T> && !std::is_same_v<T, bool>)
    {
        if (std::isnan(value))
            return T(0);
        // Both bounds are exact in the floating type: the low one is zero or
        // a negative power of two, the high one the next power of two.
        const S low = static_cast<S>(std::numeric_limits<T>::min());
        const S high = S(2) * static_cast<S>(std::numeric_limits<T>::max() / 2 + 1);
        if (value <= low)
            return std::numeric_limits<T>::min();
        if (value >= high)
            return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }
    else
    {
        return static_cast<T>(value);
    }
}

} // namespace Vexel

#endif
