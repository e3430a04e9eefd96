#ifndef VERIV_MATRIXVECPRODUCT_H
#define VERIV_MATRIXVECPRODUCT_H

// Products of a row vector and a square matrix (v * m, the vector on the
// left; a point's translation is the matrix's last row). V is a vector of
// base type S (Vec2 or Vec3 as a point, any vector as a direction), M a
// matrix of element type T indexed m[row][column].
//
// Products and sums are formed in the wider type P of S and T, each vector
// component and matrix element first converted to P, and summed row by row
// from the first. Every sum is then converted to S (narrowTo); a point's
// coordinates are divided by its converted w in S, so an integer w of 0
// throws Zid::MathExc "Division by zero" and a floating one gives IEEE
// infinities or NaN.
//
// The functions are declared inline: the vectorized array loops, which are
// built with optimisation options of their own, take in only functions so
// declared, and a call per element would keep them scalar.

#include "VerivNarrow.h"

namespace Veriv {

template <class S, class T>
using MatrixProductType = decltype(S() * T());

// sum over i of v[i] * m[i][column], plus m[n][column] for a point.
template <class P, class V, class M>
inline P matrixColumnSum(const V& v, const M& m, int column, bool addTranslation)
{
    P sum = static_cast<P>(v[0]) * static_cast<P>(m[0][column]);
    for (int i = 1; i < V::dimensions(); ++i)
        sum = sum + static_cast<P>(v[i]) * static_cast<P>(m[i][column]);
    if (addTranslation)
        sum = sum + static_cast<P>(m[V::dimensions()][column]);
    return sum;
}

// The point v (homogeneous coordinate 1) through m, whose dimension is one
// more than v's, divided by the resulting w.
template <class V, class M>
inline V transformPoint(const V& v, const M& m)
{
    using S = typename V::BaseType;
    using P = MatrixProductType<S, typename M::BaseType>;
    constexpr int n = V::dimensions();
    V r;
    // Unrolled, the components are written at constant indexes.
#pragma GCC unroll 4
    for (int j = 0; j < n; ++j)
        r[j] = narrowTo<S>(matrixColumnSum<P>(v, m, j, true));
    const S w = narrowTo<S>(matrixColumnSum<P>(v, m, n, true));
    return r / w;
}

// The direction v through the upper-left block of m with v's dimension: no
// translation, no division.
template <class V, class M>
inline V transformDirection(const V& v, const M& m)
{
    using S = typename V::BaseType;
    using P = MatrixProductType<S, typename M::BaseType>;
    V r;
    for (int j = 0; j < V::dimensions(); ++j)
        r[j] = narrowTo<S>(matrixColumnSum<P>(v, m, j, false));
    return r;
}

} // namespace Veriv

#endif
