#ifndef VEXEL_EULERARRAYCONVERSIONS_H
#define VEXEL_EULERARRAYCONVERSIONS_H

// Euler angle arrays from quaternion arrays: a new array of default
// elements (order XYZ) whose angles are extracted from the quaternion at
// the same index, read through the source's mask. On the calling thread,
// with the interpreter lock held (CallingThreadLoops.h).

#include <memory>

#include <core/FixedArray.h>
#include <vectorize/CallingThreadLoops.h>
#include <veriv/Euler.h>
#include <veriv/Quat.h>
#include <zid/FloatControl.h>

namespace Vexel {

template <class T>
struct op_eulerExtract
{
    static void evaluate(Veriv::Euler<T>& e, const Veriv::Quat<T>& q) { e.extract(q); }
};

template <class T>
FixedArray<Veriv::Euler<T>>* eulerArrayFromQuatArray(const FixedArray<Veriv::Quat<T>>& quats)
{
    Zid::FloatTrapGuard guard;
    auto result = std::make_unique<FixedArray<Veriv::Euler<T>>>(quats.len());
    changeOnCallingThread<op_eulerExtract<T>>(*result, quats);
    return result.release();
}

} // namespace Vexel

#endif
