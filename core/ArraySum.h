#ifndef VEXEL_ARRAYSUM_H
#define VEXEL_ARRAYSUM_H

// Sum of all visible elements, in the element type itself: integer sums wrap
// in its width, float sums stay in single precision and are added strictly
// in index order, so their rounding is that of the sequential loop.

#include "FixedArray.h"
#include "VectorizedLoop.h"
#include "WrappingArithmetic.h"

namespace Vexel {

namespace detail {

// Wrapping integer addition is associative, so this loop may add in any
// grouping and still give the sequential sum exactly.
template <class T>
VEXEL_VECTORIZED_LOOP T contiguousIntegerSum(const T* first, size_t length)
{
    WrapUnsigned<T> sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += static_cast<WrapUnsigned<T>>(first[i]);
    return static_cast<T>(sum);
}

} // namespace detail

template <class T>
T arraySum(const FixedArray<T>& a)
{
    const size_t length = static_cast<size_t>(a.len());
    if constexpr (isWrappingInteger<T>)
    {
        if (!a.isMaskedReference() && a.stride() == 1)
            return runVectorizedLoop<&detail::contiguousIntegerSum<T>>(a.data(), length);
    }
    T sum = T(0);
    for (size_t i = 0; i < length; ++i)
        sum = wrappingAdd(sum, a[i]);
    return sum;
}

} // namespace Vexel

#endif
