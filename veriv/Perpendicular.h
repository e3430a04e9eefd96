#ifndef VERIV_PERPENDICULAR_H
#define VERIV_PERPENDICULAR_H

// Directions perpendicular to a vector v, built on the coordinate axis least
// aligned with it: the unit axis along which v has its smallest absolute
// component, the first of equal ones (x before y before z). v crossed with
// that axis is as far from zero as the axes allow; for a unit vector its
// length is at least the root of 2/3.

#include "Vec3.h"

#include <cmath>

namespace Veriv {

template <class T>
Vec3<T> leastAlignedAxis(const Vec3<T>& v)
{
    const T ax = std::abs(v.x), ay = std::abs(v.y), az = std::abs(v.z);
    Vec3<T> axis(T(0));
    if (ax <= ay && ax <= az)
        axis.x = T(1);
    else if (ay <= az)
        axis.y = T(1);
    else
        axis.z = T(1);
    return axis;
}

// A unit vector perpendicular to the unit vector v: v crossed with its least
// aligned axis, normalized.
template <class T>
Vec3<T> perpendicularUnit(const Vec3<T>& v)
{
    return v.cross(leastAlignedAxis(v)).normalized();
}

} // namespace Veriv

#endif
