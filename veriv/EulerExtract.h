#ifndef VERIV_EULEREXTRACT_H
#define VERIV_EULEREXTRACT_H

// The two canonical Euler-angle extractions that every order reduces to
// (Euler.h permutes the axes first). n is a rotation matrix with the rows of
// RotationAxes.h; each function finds the angles of
//   xyz: n = Rx(a) * Ry(b) * Rz(c), b in [-pi/2, pi/2]
//   xyx: n = Rx(a) * Ry(b) * Rx(c), b in [0, pi]
// The first angle comes from one row or column, its rotation is taken out
// of n, and the other two come from what is left, so the angles stay finite
// and reproduce n at gimbal lock too (the first angle is then 0, or a half
// turn when signed zeros say so; the x-y-x form reads -0 as +0). A uniform
// scale of n does not change them.

#include "LibraryIndependentMath.h"
#include "Matrix33.h"
#include "RotationAxes.h"

#include <cmath>

namespace Veriv {
namespace rotation {

// atan2(y, x) with x = -0 read as +0, so that a degenerate (0, -0) gives 0
// rather than pi. (The x-y-z form keeps plain atan2: it is the matrices' own
// extractEulerXYZ, to the last bit.)
template <class T>
T atan2Positive(T y, T x)
{
    return portableAtan2(y, T(0) + x);
}

template <class T>
void extractXYZ(const Matrix33<T>& n, T& a, T& b, T& c)
{
    // Column 2 of rows 1 and 2 is (sin a, cos a) cos b.
    a = portableAtan2(n[1][2], n[2][2]);
    const T ca = std::cos(a);
    const T sa = std::sin(a);
    // Rx(-a) * n = Ry(b) * Rz(c): rows (cb cc, cb sc, -sb), (-sc, cc, 0),
    // (sb cc, sb sc, cb); row 0 is that of n.
    const T p10 = n[1][0] * ca - n[2][0] * sa;
    const T p11 = n[1][1] * ca - n[2][1] * sa;
    b = portableAtan2(-n[0][2], std::hypot(n[0][0], n[0][1]));
    c = portableAtan2(-p10, p11);
}

template <class T>
void extractXYX(const Matrix33<T>& n, T& a, T& b, T& c)
{
    // Column 0 of rows 1 and 2 is (sin a, cos a) sin b.
    a = atan2Positive(n[1][0], n[2][0]);
    const T ca = std::cos(a);
    const T sa = std::sin(a);
    // Rx(-a) * n = Ry(b) * Rx(c): rows (cb, sb sc, -sb cc), (0, cc, sc),
    // (sb, -cb sc, cb cc).
    const T p11 = ca * n[1][1] - sa * n[2][1];
    const T p12 = ca * n[1][2] - sa * n[2][2];
    const T p20 = sa * n[1][0] + ca * n[2][0];
    b = portableAtan2(p20, n[0][0]);
    c = atan2Positive(p12, p11);
}

} // namespace rotation
} // namespace Veriv

#endif
