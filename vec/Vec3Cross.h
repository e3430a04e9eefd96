#ifndef VEXEL_VEC3CROSS_H
#define VEXEL_VEC3CROSS_H

// The right-handed cross product of the Vec3 classes, with a vector and
// with every element of a vector array, in T inside a floating-point trap
// scope.

#include <veriv/Vec3.h>
#include <zid/FloatControl.h>

#include "VecGeometry.h"

namespace Vexel {

template <class T>
Veriv::Vec3<T> vec3Cross(const Veriv::Vec3<T>& v, const Veriv::Vec3<T>& w)
{
    Zid::FloatTrapGuard guard;
    return v.cross(w);
}

template <class T>
FixedArray<Veriv::Vec3<T>> vec3CrossArray(const Veriv::Vec3<T>& v, const FixedArray<Veriv::Vec3<T>>& a)
{
    return vecArrayProduct<Veriv::Vec3<T>>(v, a,
                                           [](const Veriv::Vec3<T>& s, const Veriv::Vec3<T>& e) { return s.cross(e); });
}

} // namespace Vexel

#endif
