#ifndef VEXEL_ARRAYSUM_H
#define VEXEL_ARRAYSUM_H

// Sum of all visible elements, strictly in index order and in the element
// type itself (integer sums wrap in its width, float sums stay single).

#include "FixedArray.h"
#include "WrappingArithmetic.h"

namespace Vexel {

template <class T>
T arraySum(const FixedArray<T>& a)
{
    T sum = T(0);
    const size_t length = static_cast<size_t>(a.len());
    for (size_t i = 0; i < length; ++i)
        sum = wrappingAdd(sum, a[i]);
    return sum;
}

} // namespace Vexel

#endif
