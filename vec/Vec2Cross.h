#ifndef VEXEL_VEC2CROSS_H
#define VEXEL_VEC2CROSS_H

// The cross product of the Vec2 classes, x * w.y - y * w.x (the z of the
// product of the vectors lifted into the plane z = 0), with a vector and
// with every element of a vector array, in T inside a floating-point trap
// scope. One element kernel, a on the left, serves the arrays' cross
// (self's element) and the vector's cross with an array (the vector).

#include <veriv/Vec2.h>
#include <zid/FloatControl.h>

#include "VecGeometry.h"

namespace Vexel {

template <class T>
T vec2Cross(const Veriv::Vec2<T>& v, const Veriv::Vec2<T>& w)
{
    Zid::FloatTrapGuard guard;
    return v.cross(w);
}

template <class T>
struct op_vec2Cross
{
    static T evaluate(const Veriv::Vec2<T>& a, const Veriv::Vec2<T>& b) { return a.cross(b); }
};

template <class T>
FixedArray<T> vec2CrossArray(const Veriv::Vec2<T>& v, const FixedArray<Veriv::Vec2<T>>& a)
{
    return vecArrayProduct<op_vec2Cross<T>>(v, a);
}

} // namespace Vexel

#endif
