#ifndef VERIV_MATRIXEULER_H
#define VERIV_MATRIXEULER_H

// Rotation angles of a matrix, in radians, for row vectors. With
//   Rx(a) rows (1, 0, 0), (0, c, s), (0, -s, c),
//   Ry(a) rows (c, 0, -s), (0, 1, 0), (s, 0, c),
//   Rz(a) rows (c, s, 0), (-s, c, 0), (0, 0, 1)   (c = cos a, s = sin a),
// extractEulerXYZ gives (x, y, z) with the rotation Rx(x) * Ry(y) * Rz(z)
// and extractEulerZYX (x, y, z) with Rz(z) * Ry(y) * Rx(x); the rows of the
// upper-left 3x3 block are normalized first, so a scaling does not matter. A
// row whose squares could overflow is first brought near 1 by a power of
// two, which leaves the normalized row as it is.
// y lies in [-pi/2, pi/2]; at gimbal lock the split between the two other
// angles is arbitrary but the angles are finite and rebuild the rotation.
//
// extractEuler of a 3x3 matrix gives the angle a of R(a), rows
// (cos a, sin a), (-sin a, cos a) of the upper-left 2x2 block.

#include "LibraryIndependentMath.h"
#include "Matrix33.h"
#include "Matrix44.h"
#include "MatrixRangeScaling.h"
#include "Vec2.h"
#include "Vec3.h"
#include "VerivLimits.h"

#include <cmath>
#include <limits>

namespace Veriv {

namespace detail {

template <class V>
void normalizeRow(V& row)
{
    using T = typename V::BaseType;
    // The squares of up to three components of this size stay finite.
    constexpr T large = powerOfTwo<T>((std::numeric_limits<T>::max_exponent - 2) / 2);
    constexpr int n = V::dimensions();
    const auto at = [&](int i) -> T& { return row[i]; };
    const T largest = largestMagnitude<T, n>(at);
    if (largest > large && largest <= Limits<T>::max())
        divideByPowerOfTwo<n>(at, std::ilogb(largest));
    row.normalize();
}

template <class T>
void normalizedRotationRows(const Matrix44<T>& mat, Vec3<T> (&row)[3])
{
    for (int i = 0; i < 3; ++i)
    {
        row[i] = Vec3<T>(mat[i][0], mat[i][1], mat[i][2]);
        normalizeRow(row[i]);
    }
}

} // namespace detail

template <class T>
void extractEulerXYZ(const Matrix44<T>& mat, Vec3<T>& rot)
{
    Vec3<T> m[3];
    detail::normalizedRotationRows(mat, m);
    const T x = portableAtan2(m[1][2], m[2][2]);
    // N = Rx(-x) * M is Ry(y) * Rz(z).
    const T c = std::cos(x), s = std::sin(x);
    const Vec3<T> n0 = m[0];
    const Vec3<T> n1 = m[1] * c - m[2] * s;
    const T cy = std::hypot(n0[0], n0[1]);
    const T y = portableAtan2(-n0[2], cy);
    const T z = portableAtan2(-n1[0], n1[1]);
    rot = Vec3<T>(x, y, z);
}

template <class T>
void extractEulerZYX(const Matrix44<T>& mat, Vec3<T>& rot)
{
    Vec3<T> m[3];
    detail::normalizedRotationRows(mat, m);
    const T z = portableAtan2(-m[1][0], m[0][0]);
    // N = Rz(-z) * M is Ry(y) * Rx(x).
    const T c = std::cos(z), s = std::sin(z);
    const Vec3<T> n0 = m[0] * c - m[1] * s;
    const Vec3<T> n1 = m[0] * s + m[1] * c;
    const Vec3<T>& n2 = m[2];
    const T y = portableAtan2(n2[0], n0[0]);
    const T x = portableAtan2(n1[2], n1[1]);
    rot = Vec3<T>(x, y, z);
}

template <class T>
void extractEuler(const Matrix33<T>& mat, T& rot)
{
    Vec2<T> i(mat[0][0], mat[0][1]);
    Vec2<T> j(mat[1][0], mat[1][1]);
    detail::normalizeRow(i);
    detail::normalizeRow(j);
    rot = -portableAtan2(j[0], i[0]);
}

} // namespace Veriv

#endif
