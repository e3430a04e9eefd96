#ifndef VEXEL_EULERCONSTRUCTION_H
#define VEXEL_EULERCONSTRUCTION_H

// The constructors of the Euler classes. An order given as a value of the
// float class's enumeration goes through orderOrDefault; an order given as
// an int is decoded by its bits. Matrices and quaternions set the order
// first, then extract the angles for it.

#include <zid/FloatControl.h>

#include <veriv/Euler.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>
#include <veriv/Vec3.h>

#include "EulerOrders.h"

namespace Vexel {

// The enumeration-typed order parameter of both classes.
using EulerOrderArgument = Veriv::Euler<float>::Order;

template <class T>
typename Veriv::Euler<T>::Order orderFromBits(int o)
{
    return static_cast<typename Veriv::Euler<T>::Order>(o);
}

template <class T>
Veriv::Euler<T>* eulerFromNothing()
{
    return new Veriv::Euler<T>();
}

template <class T>
Veriv::Euler<T>* eulerFromVec(const Veriv::Vec3<T>& v, EulerOrderArgument o)
{
    return new Veriv::Euler<T>(v, orderOrDefault<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromVecDefault(const Veriv::Vec3<T>& v)
{
    return new Veriv::Euler<T>(v);
}

template <class T>
Veriv::Euler<T>* eulerFromVecBits(const Veriv::Vec3<T>& v, int o)
{
    return new Veriv::Euler<T>(v, orderFromBits<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromAngles(T a, T b, T c, EulerOrderArgument o)
{
    return new Veriv::Euler<T>(a, b, c, orderOrDefault<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromAnglesDefault(T a, T b, T c)
{
    return new Veriv::Euler<T>(a, b, c);
}

template <class T>
Veriv::Euler<T>* eulerFromAnglesBits(T a, T b, T c, int o)
{
    return new Veriv::Euler<T>(a, b, c, orderFromBits<T>(o));
}

// A 3x3 or 4x4 matrix or a quaternion, R.
template <class T, class R>
Veriv::Euler<T>* eulerFromRotation(const R& rotation, EulerOrderArgument o)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Euler<T>(rotation, orderOrDefault<T>(o));
}

template <class T, class R>
Veriv::Euler<T>* eulerFromRotationDefault(const R& rotation)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Euler<T>(rotation);
}

template <class T, class R>
Veriv::Euler<T>* eulerFromRotationBits(const R& rotation, int o)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Euler<T>(rotation, orderFromBits<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromOrder(EulerOrderArgument o)
{
    return new Veriv::Euler<T>(orderOrDefault<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromBits(int o)
{
    return new Veriv::Euler<T>(orderFromBits<T>(o));
}

template <class T>
Veriv::Euler<T>* eulerFromEuler(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Euler<T>(e);
}

// The angles of the other precision, to the nearest value; the order of e
// is not carried over (XYZ).
template <class T, class S>
Veriv::Euler<T>* eulerFromOtherEuler(const Veriv::Euler<S>& e)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Euler<T>(Veriv::Vec3<T>(static_cast<const Veriv::Vec3<S>&>(e)));
}

} // namespace Vexel

#endif
