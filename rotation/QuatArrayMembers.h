#ifndef VEXEL_QUATARRAYMEMBERS_H
#define VEXEL_QUATARRAYMEMBERS_H

// The members of the quaternion arrays beyond the array template's: the
// component views r, x, y, z and the rotation members. Each rotation member
// tests every length before it makes or writes anything, then makes one
// pass on the calling thread with the interpreter lock held, reading and
// writing every array through its mask and stride (CallingThreadLoops.h).

#include <memory>

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <vectorize/CallingThreadLoops.h>
#include <vec/VecArrayComponent.h>
#include <veriv/Euler.h>
#include <veriv/Quat.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "QuatClassName.h"

namespace Vexel {

// r is component 0, x, y, z the components 1 to 3 of v.
template <class T, int Component>
FixedArray<T> quatArrayComponent(FixedArray<Veriv::Quat<T>>& a)
{
    static_assert(Veriv::hasPackedQuatLayout<T>);
    return elementComponentView<T, 4, Component>(a);
}

template <class Q, class S>
void requireSameLength(const FixedArray<Q>& self, const FixedArray<S>& other)
{
    if (self.len() != other.len())
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
}

// The element kernels of the rotation members, one Veriv operation each.
template <class T>
struct op_quatSetRotation
{
    static void evaluate(Veriv::Quat<T>& q, const Veriv::Vec3<T>& from, const Veriv::Vec3<T>& to)
    {
        q.setRotation(from, to);
    }
};

template <class T>
struct op_quatSetAxisAngle
{
    static void evaluate(Veriv::Quat<T>& q, const Veriv::Vec3<T>& axis, const T& angle) { q.setAxisAngle(axis, angle); }
};

template <class T>
struct op_quatAxis
{
    static Veriv::Vec3<T> evaluate(const Veriv::Quat<T>& q) { return q.axis(); }
};

template <class T>
struct op_quatAngle
{
    static T evaluate(const Veriv::Quat<T>& q) { return q.angle(); }
};

template <class T>
struct op_quatMul
{
    static Veriv::Quat<T> evaluate(const Veriv::Quat<T>& q, const Veriv::Quat<T>& p) { return q * p; }
};

// w rotated by q, the vector on the left.
template <class T>
struct op_quatRotate
{
    static Veriv::Vec3<T> evaluate(const Veriv::Quat<T>& q, const Veriv::Vec3<T>& w) { return w * q.toMatrix44(); }
};

template <class T>
void quatArraySetRotation(FixedArray<Veriv::Quat<T>>& self, const FixedArray<Veriv::Vec3<T>>& from,
                          const FixedArray<Veriv::Vec3<T>>& to)
{
    Zid::FloatTrapGuard guard;
    requireSameLength(self, from);
    requireSameLength(self, to);
    changeOnCallingThread<op_quatSetRotation<T>>(self, from, to);
}

template <class T>
FixedArray<Veriv::Vec3<T>> quatArrayAxis(const FixedArray<Veriv::Quat<T>>& self)
{
    Zid::FloatTrapGuard guard;
    return mapOnCallingThread<op_quatAxis<T>, Veriv::Vec3<T>>(static_cast<size_t>(self.len()), self);
}

template <class T>
FixedArray<T> quatArrayAngle(const FixedArray<Veriv::Quat<T>>& self)
{
    Zid::FloatTrapGuard guard;
    return mapOnCallingThread<op_quatAngle<T>, T>(static_cast<size_t>(self.len()), self);
}

template <class T>
void quatArraySetAxisAngle(FixedArray<Veriv::Quat<T>>& self, const FixedArray<Veriv::Vec3<T>>& axis,
                           const FixedArray<T>& angle)
{
    Zid::FloatTrapGuard guard;
    requireSameLength(self, axis);
    requireSameLength(self, angle);
    changeOnCallingThread<op_quatSetAxisAngle<T>>(self, axis, angle);
}

// Element i is self[i] * other[i].
template <class T>
FixedArray<Veriv::Quat<T>> quatArrayMul(const FixedArray<Veriv::Quat<T>>& self,
                                        const FixedArray<Veriv::Quat<T>>& other)
{
    Zid::FloatTrapGuard guard;
    requireSameLength(self, other);
    return mapOnCallingThread<op_quatMul<T>, Veriv::Quat<T>>(static_cast<size_t>(self.len()), self, other);
}

// Element i is v rotated by self[i], the vector on the left.
template <class T>
FixedArray<Veriv::Vec3<T>> quatArrayRotateVec(const FixedArray<Veriv::Quat<T>>& self, const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return mapOnCallingThread<op_quatRotate<T>, Veriv::Vec3<T>>(static_cast<size_t>(self.len()), self, v);
}

// Element i is va[i] rotated by self[i].
template <class T>
FixedArray<Veriv::Vec3<T>> quatArrayRotateVecArray(const FixedArray<Veriv::Quat<T>>& self,
                                                   const FixedArray<Veriv::Vec3<T>>& va)
{
    Zid::FloatTrapGuard guard;
    requireSameLength(self, va);
    return mapOnCallingThread<op_quatRotate<T>, Veriv::Vec3<T>>(static_cast<size_t>(self.len()), self, va);
}

// Element i is eulers[i] as a quaternion, from its angles and its own order;
// a long array as tasks over the pool, the interpreter lock kept.
template <class T>
FixedArray<Veriv::Quat<T>>* quatArrayFromEulerArray(const FixedArray<Veriv::Euler<T>>& eulers)
{
    Zid::FloatTrapGuard guard;
    const size_t n = static_cast<size_t>(eulers.len());
    auto result = std::make_unique<FixedArray<Veriv::Quat<T>>>(static_cast<Py_ssize_t>(n), LeaveUninitialized);
    Veriv::Quat<T>* const out = result->data();
    detail::elementRun(eulers).visitApart(0, 1, n,
                                          [out](size_t i, const Veriv::Euler<T>& e) { out[i] = e.toQuat(); });
    return result.release();
}

} // namespace Vexel

#endif
