#ifndef VEXEL_EULERMETHODS_H
#define VEXEL_EULERMETHODS_H

// The methods of the Euler classes beyond the inherited vector members.
// Enumeration-typed parameters take the float class's values, on both
// classes.

#include <boost/python/tuple.hpp>

#include <zid/FloatControl.h>

#include <veriv/Euler.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>
#include <veriv/Vec3.h>
#include <vec/VecSequenceOperand.h>

#include "EulerOrders.h"

namespace Vexel {

template <class T>
Veriv::Vec3<int> eulerAngleOrder(const Veriv::Euler<T>& e)
{
    int i, j, k;
    e.angleOrder(i, j, k);
    return Veriv::Vec3<int>(i, j, k);
}

template <class T>
bool eulerFrameStatic(const Veriv::Euler<T>& e)
{
    return e.frameStatic();
}

template <class T>
typename Veriv::Euler<T>::Axis eulerInitialAxis(const Veriv::Euler<T>& e)
{
    return e.initialAxis();
}

template <class T>
bool eulerInitialRepeated(const Veriv::Euler<T>& e)
{
    return e.initialRepeated();
}

template <class T>
void eulerMakeNear(Veriv::Euler<T>& e, const Veriv::Euler<T>& target)
{
    Zid::FloatTrapGuard guard;
    e.makeNear(target);
}

template <class T>
typename Veriv::Euler<T>::Order eulerOrder(const Veriv::Euler<T>& e)
{
    return e.order();
}

template <class T>
bool eulerParityEven(const Veriv::Euler<T>& e)
{
    return e.parityEven();
}

// Any non-zero flag counts as set; the axis value is kept as it is (X for
// 0, Y for 1, Z for any other).
template <class T>
void eulerSet(Veriv::Euler<T>& e, typename Veriv::Euler<float>::Axis axis, int relative, int parityEven,
              int firstRepeats)
{
    Zid::FloatTrapGuard guard;
    e.set(static_cast<typename Veriv::Euler<T>::Axis>(static_cast<int>(axis)), relative != 0, parityEven != 0,
          firstRepeats != 0);
}

template <class T>
void eulerSetOrder(Veriv::Euler<T>& e, typename Veriv::Euler<float>::Order o)
{
    e.setOrder(orderOrDefault<T>(o));
}

template <class T>
void eulerSetXYZVector(Veriv::Euler<T>& e, const Veriv::Vec3<T>& v)
{
    e.setXYZVector(v);
}

// The tuple's length is asked of the tuple itself and compared by Python
// equality; the items are read only when it is 3, and nothing changes when
// one does not convert.
template <class T>
void eulerSetXYZTuple(Veriv::Euler<T>& e, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    e.setXYZVector(sequenceToVec<Veriv::Vec3<T>>(t, "Euler expects tuple of length 3"));
}

// A 3x3 or 4x4 matrix or a quaternion, in the current order.
template <class T, class R>
void eulerExtract(Veriv::Euler<T>& e, const R& rotation)
{
    Zid::FloatTrapGuard guard;
    e.extract(rotation);
}

template <class T>
Veriv::Matrix33<T> eulerToMatrix33(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return e.toMatrix33();
}

template <class T>
Veriv::Matrix44<T> eulerToMatrix44(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return e.toMatrix44();
}

template <class T>
Veriv::Quat<T> eulerToQuat(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return e.toQuat();
}

template <class T>
Veriv::Vec3<T> eulerToXYZVector(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return e.toXYZVector();
}

// Angles under floating-point equality and the encoded orders.
template <class T>
bool eulerEqual(const Veriv::Euler<T>& a, const Veriv::Euler<T>& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.order() == b.order();
}

template <class T>
bool eulerNotEqual(const Veriv::Euler<T>& a, const Veriv::Euler<T>& b)
{
    return !eulerEqual(a, b);
}

} // namespace Vexel

#endif
