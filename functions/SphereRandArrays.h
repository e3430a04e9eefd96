#ifndef VEXEL_SPHERERANDARRAYS_H
#define VEXEL_SPHERERANDARRAYS_H

// hollowSphereRand and solidSphereRand: num successive point draws of a
// Rand32 into a new V3fArray, element i the i-th draw, on the calling
// thread with the interpreter lock held. A negative num is refused with the
// out-of-memory error before any draw, so the generator is unchanged.

#include <core/FixedArray.h>
#include <veriv/Rand32.h>
#include <veriv/RandDraws.h>
#include <veriv/Vec3.h>
#include <zid/FloatControl.h>

#include <new>

#include "RandMembers.h"

namespace Vexel {

template <class Draw>
FixedArray<Veriv::Vec3<float>> sphereRandArray(Veriv::Rand32& rand, int num)
{
    if (num < 0)
        throw std::bad_alloc();
    Zid::FloatTrapGuard guard;
    FixedArray<Veriv::Vec3<float>> points(static_cast<Py_ssize_t>(num));
    for (int i = 0; i < num; ++i)
        points.direct_index(static_cast<size_t>(i)) = Draw::template draw<Veriv::Vec3<float>>(rand);
    return points;
}

} // namespace Vexel

#endif
