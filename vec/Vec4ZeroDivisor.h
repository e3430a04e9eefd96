#ifndef VEXEL_VEC4ZERODIVISOR_H
#define VEXEL_VEC4ZERODIVISOR_H

// An integer Vec4 divides only when none of its four components is zero:
// the array entries test a vector divisor, or every element of an array of
// them, before they dispatch, so a zero anywhere writes nothing.

#include <vectorize/DivisorCheck.h>
#include <veriv/Vec4.h>
#include <veriv/VecComponentwise.h>

namespace Vexel {

template <class T>
struct ZeroDivisor<Veriv::Vec4<T>>
{
    static constexpr bool checked = isWrappingInteger<T>;
    static bool test(const Veriv::Vec4<T>& value) { return Veriv::hasZeroDivisor(value); }
};

} // namespace Vexel

#endif
