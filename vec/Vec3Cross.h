#ifndef VEXEL_VEC3CROSS_H
#define VEXEL_VEC3CROSS_H

// The right-handed cross product of the Vec3 classes, with a vector and
// with every element of a vector array, in T inside a floating-point trap
// scope, both through one element kernel.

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

// Right-handed, a on the left: self's element in the arrays' cross, the
// vector in its cross with an array.
template <class T>
struct op_vec3Cross
{
    static Veriv::Vec3<T> evaluate(const Veriv::Vec3<T>& a, const Veriv::Vec3<T>& b) { return a.cross(b); }
};

template <class T>
FixedArray<Veriv::Vec3<T>> vec3CrossArray(const Veriv::Vec3<T>& v, const FixedArray<Veriv::Vec3<T>>& a)
{
    return vecArrayProduct<op_vec3Cross<T>>(v, a);
}

} // namespace Vexel

#endif
