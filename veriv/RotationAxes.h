#ifndef VERIV_ROTATIONAXES_H
#define VERIV_ROTATIONAXES_H

// Elementary rotations shared by the quaternion and Euler-angle types.
// Vectors are row vectors multiplied from the left, so the rotation by a
// about axis i has the rows
//   x: (1, 0, 0), (0, c, s), (0, -s, c)
//   y: (c, 0, -s), (0, 1, 0), (s, 0, c)
//   z: (c, s, 0), (-s, c, 0), (0, 0, 1)
// with c = cos a, s = sin a, and turns the axis (i+1) mod 3 towards the
// axis (i+2) mod 3. A product A * B applies A first.

#include "Matrix33.h"
#include "Matrix44.h"

#include <cmath>

namespace Veriv {
namespace rotation {

template <class T>
inline constexpr T pi = T(3.141592653589793238462643383279502884L);

// The rotation by angle radians about axis 0 (x), 1 (y) or 2 (z).
template <class T>
Matrix33<T> axisRotation(int axis, T angle)
{
    const T c = std::cos(angle);
    const T s = std::sin(angle);
    const int j = (axis + 1) % 3;
    const int k = (axis + 2) % 3;
    Matrix33<T> m;
    m[j][j] = c;
    m[k][k] = c;
    m[j][k] = s;
    m[k][j] = -s;
    return m;
}

// a * b, each element summed over the inner index from the first.
template <class T>
Matrix33<T> product(const Matrix33<T>& a, const Matrix33<T>& b)
{
    Matrix33<T> m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    return m;
}

// The 3x3 matrix a as the upper-left block of a 4x4 matrix whose other
// elements are those of the identity.
template <class T>
Matrix44<T> embed(const Matrix33<T>& a)
{
    Matrix44<T> m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = a[r][c];
    return m;
}

// sin(x) / x, 1 at 0.
template <class T>
T sinOverX(T x)
{
    return x == T(0) ? T(1) : std::sin(x) / x;
}

} // namespace rotation
} // namespace Veriv

#endif
