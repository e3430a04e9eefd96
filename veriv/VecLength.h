#ifndef VERIV_VECLENGTH_H
#define VERIV_VECLENGTH_H

// Squared length and length of a vector, shared by the vector classes. V
// provides BaseType, dimensions() and component access by index.
//
// - Squared length: the sum of the squares, from the first component to the
//   last, in the base type (integer sums wrap).
// - Length, signed integer base types: the nearest integer to the square
//   root of the squared length, taken in single precision (root plus 0.5,
//   truncated).
// - Length, the other base types (float, double, unsigned char): the square
//   root of the squared length in the base type; when the squared length is
//   below twice the smallest normal value (the squares underflowed, or for
//   an unsigned char wrapped to 0 or 1) the components are first scaled by
//   the largest absolute component m, and the length is m times the root of
//   the scaled squared length.
//
// The functions are declared inline: the vectorized array loops, which are
// built with optimisation options of their own, take in only functions so
// declared, and a call per element would keep them scalar.

#include "VerivLimits.h"
#include "VerivNarrow.h"
#include "VerivScalarMath.h"
#include "VerivWrapping.h"

#include <cmath>
#include <type_traits>

namespace Veriv {

template <class T>
inline constexpr bool hasIntegerLength = std::is_integral_v<T> && std::is_signed_v<T>;

template <class V>
inline typename V::BaseType vectorLength2(const V& v)
{
    using T = typename V::BaseType;
    T sum = wrapMul(v[0], v[0]);
    for (int i = 1; i < V::dimensions(); ++i)
        sum = wrapAdd(sum, wrapMul(v[i], v[i]));
    return sum;
}

// The scaled form for vectors whose squared length underflows.
template <class V>
inline typename V::BaseType vectorLengthTiny(const V& v)
{
    using T = typename V::BaseType;
    T largest = wrapAbs(v[0]);
    for (int i = 1; i < V::dimensions(); ++i)
    {
        const T a = wrapAbs(v[i]);
        if (largest < a)
            largest = a;
    }
    if (largest == T(0))
        return T(0);

    T sum = T(0);
    for (int i = 0; i < V::dimensions(); ++i)
    {
        const T scaled = wrapDiv(wrapAbs(v[i]), largest);
        sum = i == 0 ? wrapMul(scaled, scaled) : wrapAdd(sum, wrapMul(scaled, scaled));
    }
    return wrapMul(largest, sqrtOf(sum));
}

// Whether the length of a vector of this squared length takes the scaled
// form (floating and unsigned char base types).
template <class T>
inline bool hasScaledLength(T length2)
{
    return length2 < static_cast<T>(T(2) * Limits<T>::smallest());
}

template <class V>
inline typename V::BaseType vectorLength(const V& v)
{
    using T = typename V::BaseType;
    const T length2 = vectorLength2(v);
    if constexpr (hasIntegerLength<T>)
    {
        // A wrapped, negative sum has no root: NaN converts like any other
        // out-of-range value.
        return narrowTo<T>(std::sqrt(static_cast<float>(length2)) + 0.5f);
    }
    else
    {
        if (hasScaledLength(length2))
            return vectorLengthTiny(v);
        return sqrtOf(length2);
    }
}

} // namespace Veriv

#endif
