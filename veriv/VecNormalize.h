#ifndef VERIV_VECNORMALIZE_H
#define VERIV_VECNORMALIZE_H

// The three in-place normalizations shared by the vector classes (the
// copying forms apply them to a copy). V provides BaseType, dimensions() and
// component access by index.
//
// Float, double and unsigned char base types divide every component by the
// length (vectorLength); in unsigned char the quotients truncate.
//   normalize        leaves a vector of length 0 unchanged;
//   normalizeExc     throws NullVecExc for length 0;
//   normalizeNonNull divides without a test; an integer vector of length 0
//                    is left unchanged instead of being divided by zero.
// The copying forms give the zero vector (0, ...) for length 0, with
// positive zeros also where the vector holds negative ones (normalize leaves
// those as they are); an unsigned char vector can have length 0 without
// being zero, as (128, 128, 128, 128). normalizedNonNull of a floating
// vector divides as normalizeNonNull does.
//
// Signed integer base types can only express unit vectors along an axis:
// the one non-zero component becomes its sign and the others stay 0. A
// vector with two or more non-zero components throws IntVecNormalizeExc,
// the zero vector stays zero, and normalizeExc throws NullVecExc for it
// first. normalizeNonNull is normalize.
//
// Every exception is thrown before a component is written.
//
// The functions are declared inline: the vectorized array loops, which are
// built with optimisation options of their own, take in only functions so
// declared, and a call per element would keep them scalar.

#include "VecComponentwise.h"
#include "VecLength.h"
#include "VerivExc.h"
#include "VerivWrapping.h"

#include <zid/ZidThrow.h>

#include <type_traits>

namespace Veriv {

inline constexpr const char* nullVecMessage = "Cannot normalize null vector.";
inline constexpr const char* intVecNormalizeMessage =
    "Cannot normalize an integer vector unless it is parallel to a principal axis";

// Whether an integer vector has two or more non-zero components, the
// vectors that normalizeAlongAxis refuses; and each component becoming its
// sign (1, -1 or 0), what normalizeAlongAxis makes of any other. Both visit
// the components at constant indexes, so that the array loops that test or
// change many vectors become vector instructions.
template <class V>
inline bool isOffAxis(const V& v)
{
    using T = typename V::BaseType;
    int nonZero = 0;
    forEachComponent<V>([&](auto i) {
        if (v[i] != T(0))
            ++nonZero;
    });
    return nonZero > 1;
}

template <class V>
inline void takeAxisSigns(V& v)
{
    using T = typename V::BaseType;
    forEachComponent<V>(
        [&](auto i) { v[i] = static_cast<T>(static_cast<int>(v[i] > T(0)) - static_cast<int>(v[i] < T(0))); });
}

// isOffAxis, then takeAxisSigns, written with branches: in the loop of one
// thread over many vectors the compiler then specializes each step by the
// components found zero, which is faster there than the forms above. False
// for the zero vector, which stays zero: the signs are written whatever the
// count, as a branch on it costs the array loops their specialization.
template <class V>
inline bool normalizeAlongAxis(V& v)
{
    using T = typename V::BaseType;
    int nonZero = 0;
    for (int i = 0; i < V::dimensions(); ++i)
        if (v[i] != T(0))
            ++nonZero;
    if (nonZero > 1)
        Zid::throwExc<IntVecNormalizeExc>(intVecNormalizeMessage);
    for (int i = 0; i < V::dimensions(); ++i)
        v[i] = v[i] > T(0) ? T(1) : (v[i] < T(0) ? T(-1) : T(0));
    return nonZero != 0;
}

template <class V>
inline void divideByLength(V& v, typename V::BaseType length)
{
    for (int i = 0; i < V::dimensions(); ++i)
        v[i] = wrapDiv(v[i], length);
}

// The normalization that every form shares: false, with the vector unchanged,
// for a vector of length 0 (a signed integer one: the zero vector), which
// each form treats in its own way.
template <class V>
inline bool normalizeUnlessNull(V& v)
{
    using T = typename V::BaseType;
    if constexpr (hasIntegerLength<T>)
    {
        return normalizeAlongAxis(v);
    }
    else
    {
        const T length = vectorLength(v);
        if (length == T(0))
            return false;
        divideByLength(v, length);
        return true;
    }
}

template <class V>
inline void vectorNormalize(V& v)
{
    normalizeUnlessNull(v);
}

template <class V>
inline void vectorNormalizeExc(V& v)
{
    if (!normalizeUnlessNull(v))
        Zid::throwExc<NullVecExc>(nullVecMessage);
}

template <class V>
inline void vectorNormalizeNonNull(V& v)
{
    if constexpr (std::is_integral_v<typename V::BaseType>)
        vectorNormalize(v);
    else
        divideByLength(v, vectorLength(v));
}

template <class V>
inline V vectorNormalized(const V& v)
{
    V r(v);
    if (!normalizeUnlessNull(r))
        return V(typename V::BaseType(0));
    return r;
}

template <class V>
inline V vectorNormalizedExc(const V& v)
{
    V r(v);
    vectorNormalizeExc(r);
    return r;
}

template <class V>
inline V vectorNormalizedNonNull(const V& v)
{
    if constexpr (std::is_integral_v<typename V::BaseType>)
    {
        return vectorNormalized(v);
    }
    else
    {
        V r(v);
        vectorNormalizeNonNull(r);
        return r;
    }
}

} // namespace Veriv

#endif
