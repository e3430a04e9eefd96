#ifndef VEXEL_QUATCONSTRUCTION_H
#define VEXEL_QUATCONSTRUCTION_H

// The constructors of the quaternion classes beyond the components: from a
// quaternion of either precision, from Euler angles in their own order, and
// from a matrix through Euler angles in order XYZ.

#include <zid/FloatControl.h>

#include <veriv/Euler.h>
#include <veriv/Quat.h>

namespace Vexel {

template <class T, class S>
Veriv::Quat<T>* quatFromQuat(const Veriv::Quat<S>& q)
{
    return new Veriv::Quat<T>(q);
}

template <class T>
Veriv::Quat<T>* quatFromEuler(const Veriv::Euler<T>& e)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Quat<T>(e.toQuat());
}

// A 3x3 or 4x4 matrix.
template <class T, class M>
Veriv::Quat<T>* quatFromMatrix(const M& m)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Quat<T>(Veriv::Euler<T>(m, Veriv::Euler<T>::XYZ).toQuat());
}

} // namespace Vexel

#endif
