#ifndef VEXEL_VEC2DIVISOR_H
#define VEXEL_VEC2DIVISOR_H

// The divisors of the integer Vec2 arrays that the vectorized entries refuse
// before anything is computed: an element with a zero component. A masked
// Vec2 array divided in place by an argument as long as the whole array
// (of vectors or of numbers) has only the argument elements at its selected
// positions tested, the only ones it divides by.

#include <core/WrappingArithmetic.h>
#include <vectorize/DivisorCheck.h>
#include <veriv/Vec2.h>
#include <veriv/VecComponentwise.h>

#include <type_traits>

namespace Vexel {

template <class T>
struct ZeroDivisor<Veriv::Vec2<T>>
{
    static constexpr bool checked = isWrappingInteger<T>;
    static bool test(const Veriv::Vec2<T>& v) { return Veriv::hasZeroDivisor(v); }
};

template <class T>
struct DivisorAtSelectedOnly<Veriv::Vec2<T>> : std::true_type
{
};

} // namespace Vexel

#endif
