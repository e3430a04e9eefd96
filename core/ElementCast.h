#ifndef VEXEL_ELEMENTCAST_H
#define VEXEL_ELEMENTCAST_H

// The one numeric conversion between element types of the library: the
// narrowing rule of the math layer (veriv/VerivNarrow.h), total and free of
// undefined behaviour. A floating value narrows to an integer type by
// truncation toward zero, and integers narrow by keeping their low bits.

#include <type_traits>

#include <veriv/VerivNarrow.h>

namespace Vexel {

template <class T, class S>
inline T elementCast(const S& value)
{
    if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<S> && !std::is_same_v<T, bool>)
        return Veriv::narrowTo<T>(value);
    else
        return static_cast<T>(value);
}

} // namespace Vexel

#endif
