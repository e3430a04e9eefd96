#ifndef VERIV_QUATALGO_H
#define VERIV_QUATALGO_H

// Quaternion algorithms beyond the class: spherical linear interpolation
// and the extraction of a quaternion from a rotation matrix.

#include "LibraryIndependentMath.h"
#include "Matrix33.h"
#include "Matrix44.h"
#include "Quat.h"
#include "RotationAxes.h"

#include <cmath>

namespace Veriv {

// Spherical linear interpolation on the four-dimensional unit sphere from q
// (t = 0) to p (t = 1); q and p must be normalized. No sign is flipped, so
// the path may be the longer way round as a rotation, and slerp(q, p, 1) is
// p. The angle between q and p is 2 atan2(|q - p|, |q + p|), which keeps its
// precision for nearly equal and nearly opposite quaternions; the weights
// are written with sin(x) / x, so equal quaternions need no special case.
template <class T>
Quat<T> slerp(const Quat<T>& q, const Quat<T>& p, T t)
{
    const T a = T(2) * portableAtan2((q - p).length(), (q + p).length());
    const T s = T(1) - t;
    const T d = rotation::sinOverX(a);
    const T wq = s * rotation::sinOverX(s * a) / d;
    const T wp = t * rotation::sinOverX(t * a) / d;
    return q * wq + p * wp;
}

// The rotation of a 3x3 matrix (rows are the images of the axes, as
// Quat::toMatrix33 makes them) as a quaternion, by the diagonal-trace
// method: from the trace when it is positive, else from the largest
// diagonal element, so that nothing is divided by less than 1/2. The matrix
// is taken to be a rotation; no row is normalized.
template <class M>
Quat<typename M::BaseType> extractQuatFromRows(const M& m)
{
    using T = typename M::BaseType;
    const T trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > T(0))
    {
        const T root = std::sqrt(trace + T(1));
        const T scale = T(0.5) / root;
        return Quat<T>(T(0.5) * root, (m[1][2] - m[2][1]) * scale, (m[2][0] - m[0][2]) * scale,
                       (m[0][1] - m[1][0]) * scale);
    }

    int i = 0;
    if (m[1][1] > m[0][0])
        i = 1;
    if (m[2][2] > m[i][i])
        i = 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const T root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + T(1));
    const T scale = T(0.5) / root;
    T c[3];
    c[i] = T(0.5) * root;
    c[j] = (m[i][j] + m[j][i]) * scale;
    c[k] = (m[i][k] + m[k][i]) * scale;
    return Quat<T>((m[j][k] - m[k][j]) * scale, c[0], c[1], c[2]);
}

template <class T>
Quat<T> extractQuat(const Matrix33<T>& m)
{
    return extractQuatFromRows(m);
}

// The rotation of the upper-left 3x3 block.
template <class T>
Quat<T> extractQuat(const Matrix44<T>& m)
{
    return extractQuatFromRows(m);
}

} // namespace Veriv

#endif
