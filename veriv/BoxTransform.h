#ifndef VERIV_BOXTRANSFORM_H
#define VERIV_BOXTRANSFORM_H

// The bound of a three-dimensional box mapped by a 4x4 matrix, points as
// row vectors left of the matrix (row 3 holds the translation).
//
// - An empty or infinite box is returned unchanged.
// - Affine matrix (column 3 exactly (0, 0, 0, 1)): per output axis, the
//   translation plus, per input axis, the smaller and the larger of the
//   element times the min and max corner (the tight bound). Every matrix
//   element is first converted to the box's element type.
// - Any other matrix: the eight corners are mapped in floating point (double
//   when box or matrix is double), x, y, z and w converted to the element
//   type and divided there; the result bounds the mapped corners.
//
// For integer boxes the products and sums are formed exactly and clamped
// to the element's range once (saturateTo); a projective weight that
// converts to 0 throws MathExc "Division by zero", and the lowest value
// divided by -1 stays the lowest value.

#include "Box.h"
#include "Matrix44.h"
#include "Vec3.h"
#include "VerivSaturate.h"
#include "VerivWrapping.h"

#include <limits>
#include <type_traits>

namespace Veriv {

namespace detail {

template <class S>
S boxCornerQuotient(S numerator, S weight)
{
    if constexpr (std::is_integral_v<S>)
    {
        if (weight == 0)
            throwDivisionByZero();
        if (weight == -1 && numerator == std::numeric_limits<S>::lowest())
            return numerator;
        return static_cast<S>(numerator / weight);
    }
    else
    {
        return numerator / weight;
    }
}

template <class S, class T>
Box<Vec3<S>> affineBoxTransform(const Box<Vec3<S>>& box, const Matrix44<T>& m)
{
    // Integer products of two 32-bit values and the sum of four of them fit
    // in 128 bits.
    using Sum = std::conditional_t<std::is_integral_v<S>, __int128, S>;
    Box<Vec3<S>> result;
    for (int i = 0; i < 3; ++i)
    {
        Sum low = Sum(saturateTo<S>(m[3][i]));
        Sum high = low;
        for (int j = 0; j < 3; ++j)
        {
            const Sum factor = Sum(saturateTo<S>(m[j][i]));
            const Sum a = factor * Sum(box.min[j]);
            const Sum b = factor * Sum(box.max[j]);
            if (a < b)
            {
                low += a;
                high += b;
            }
            else
            {
                low += b;
                high += a;
            }
        }
        if constexpr (std::is_integral_v<S>)
        {
            const Sum lowest = std::numeric_limits<S>::lowest();
            const Sum largest = std::numeric_limits<S>::max();
            result.min[i] = static_cast<S>(low < lowest ? lowest : (low > largest ? largest : low));
            result.max[i] = static_cast<S>(high < lowest ? lowest : (high > largest ? largest : high));
        }
        else
        {
            result.min[i] = low;
            result.max[i] = high;
        }
    }
    return result;
}

template <class S, class T>
Box<Vec3<S>> projectiveBoxTransform(const Box<Vec3<S>>& box, const Matrix44<T>& m)
{
    using F = std::conditional_t<std::is_same_v<S, double> || std::is_same_v<T, double>, double, float>;
    Box<Vec3<S>> result;
    for (int corner = 0; corner < 8; ++corner)
    {
        const F p[3] = {F((corner & 1) ? box.max[0] : box.min[0]), F((corner & 2) ? box.max[1] : box.min[1]),
                        F((corner & 4) ? box.max[2] : box.min[2])};
        F h[4];
        for (int c = 0; c < 4; ++c)
            h[c] = p[0] * F(m[0][c]) + p[1] * F(m[1][c]) + p[2] * F(m[2][c]) + F(m[3][c]);
        const S w = saturateTo<S>(h[3]);
        Vec3<S> image;
        for (int c = 0; c < 3; ++c)
            image[c] = boxCornerQuotient(saturateTo<S>(h[c]), w);
        result.extendBy(image);
    }
    return result;
}

} // namespace detail

template <class S, class T>
Box<Vec3<S>> transform(const Box<Vec3<S>>& box, const Matrix44<T>& m)
{
    if (box.isEmpty() || box.isInfinite())
        return box;
    if (m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1)
        return detail::affineBoxTransform(box, m);
    return detail::projectiveBoxTransform(box, m);
}

} // namespace Veriv

#endif
