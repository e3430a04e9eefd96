#ifndef VERIV_VECCOMPONENTWISE_H
#define VERIV_VECCOMPONENTWISE_H

// Component-wise arithmetic shared by the vector classes. V provides
// BaseType, dimensions() and component access by index; every operation
// runs from the first component to the last.
//
// Integer components wrap (VerivWrapping.h). The divisions test every
// integer divisor before any quotient is formed and throw Zid::MathExc
// "Division by zero", so an in-place division that throws leaves its vector
// unchanged; floating divisors are not tested and give IEEE results.
//
// The in-place forms write component i before they read component i + 1,
// each from its own old value, so an operand that is the vector itself
// gives the component-wise result (v += v doubles v).
//
// Each operation is straight-line code over the component indexes, each a
// compile-time constant, so that it costs what the written-out components
// would and the array loops around it can vectorize. The functions are
// declared inline: the vectorized array loops, which are built with optimisation
// options of their own, take in only functions so declared, and a call per
// element would keep them scalar.

#include "VerivWrapping.h"

#include <type_traits>
#include <utility>

namespace Veriv {

template <int I>
using ComponentIndex = std::integral_constant<int, I>;

template <class F, int... I>
inline void forEachComponentIndex(F& f, std::integer_sequence<int, I...>)
{
    (f(ComponentIndex<I>()), ...);
}

// Calls f(i) for i = 0, 1, ... up to the vector's last component, in order;
// i is a ComponentIndex, usable as an int constant.
template <class V, class F>
inline void forEachComponent(F&& f)
{
    forEachComponentIndex(f, std::make_integer_sequence<int, V::dimensions()>());
}

template <class V>
inline V componentwiseAdd(const V& a, const V& b)
{
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapAdd(a[i], b[i]); });
    return r;
}

template <class V>
inline V componentwiseSub(const V& a, const V& b)
{
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapSub(a[i], b[i]); });
    return r;
}

template <class V>
inline V componentwiseMul(const V& a, const V& b)
{
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapMul(a[i], b[i]); });
    return r;
}

template <class V>
inline V componentwiseScale(const V& a, typename V::BaseType s)
{
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapMul(a[i], s); });
    return r;
}

template <class V>
inline V componentwiseNeg(const V& a)
{
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapNeg(a[i]); });
    return r;
}

template <class V>
inline V& componentwiseAddInPlace(V& a, const V& b)
{
    forEachComponent<V>([&](auto i) { a[i] = wrapAdd(a[i], b[i]); });
    return a;
}

template <class V>
inline V& componentwiseSubInPlace(V& a, const V& b)
{
    forEachComponent<V>([&](auto i) { a[i] = wrapSub(a[i], b[i]); });
    return a;
}

template <class V>
inline V& componentwiseMulInPlace(V& a, const V& b)
{
    forEachComponent<V>([&](auto i) { a[i] = wrapMul(a[i], b[i]); });
    return a;
}

template <class V>
inline V& componentwiseScaleInPlace(V& a, typename V::BaseType s)
{
    forEachComponent<V>([&](auto i) { a[i] = wrapMul(a[i], s); });
    return a;
}

template <class V>
inline V& componentwiseNegInPlace(V& a)
{
    forEachComponent<V>([&](auto i) { a[i] = wrapNeg(a[i]); });
    return a;
}

// True when some component may not divide (an integer zero); tested from
// the first component.
template <class V>
inline bool hasZeroDivisor(const V& v)
{
    bool found = false;
    forEachComponent<V>([&](auto i) { found = found || isZeroDivisor(v[i]); });
    return found;
}

template <class V>
inline V componentwiseDiv(const V& a, const V& b)
{
    if (hasZeroDivisor(b))
        throwDivisionByZero();
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapDiv(a[i], b[i]); });
    return r;
}

template <class V>
inline V componentwiseDivScalar(const V& a, typename V::BaseType s)
{
    if (isZeroDivisor(s))
        throwDivisionByZero();
    V r;
    forEachComponent<V>([&](auto i) { r[i] = wrapDiv(a[i], s); });
    return r;
}

// Inner product, summed from the first component to the last.
template <class V>
inline typename V::BaseType componentwiseDot(const V& a, const V& b)
{
    typename V::BaseType sum = wrapMul(a[0], b[0]);
    forEachComponent<V>([&](auto i) {
        if constexpr (decltype(i)::value > 0)
            sum = wrapAdd(sum, wrapMul(a[i], b[i]));
    });
    return sum;
}

// Exact equality, tested from the first component; a NaN is unequal.
template <class V>
inline bool componentwiseEqual(const V& a, const V& b)
{
    bool equal = true;
    forEachComponent<V>([&](auto i) { equal = equal && a[i] == b[i]; });
    return equal;
}

} // namespace Veriv

#endif
