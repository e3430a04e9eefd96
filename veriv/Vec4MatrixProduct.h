#ifndef VERIV_VEC4MATRIXPRODUCT_H
#define VERIV_VEC4MATRIXPRODUCT_H

// The product of a Vec4 row vector and a 4x4 matrix, v * m: component j is
// v.x*m[0][j] + v.y*m[1][j] + v.z*m[2][j] + v.w*m[3][j], summed from the left
// in the wider of the two types (double when either side is double; float
// for an integer vector and a float matrix) and converted to the vector's
// base type by narrowTo. There is no division by the resulting w.

#include "Matrix44.h"
#include "MatrixVecProduct.h"
#include "Vec4.h"

namespace Veriv {

template <class S, class T>
inline Vec4<S> operator*(const Vec4<S>& v, const Matrix44<T>& m)
{
    return transformDirection(v, m);
}

// v = v * m; all four sums are formed from the old components before any
// is stored.
template <class S, class T>
inline Vec4<S>& operator*=(Vec4<S>& v, const Matrix44<T>& m)
{
    return v = transformDirection(v, m);
}

} // namespace Veriv

#endif
