#ifndef VEXEL_EULERARRAYCONVERSIONS_H
#define VEXEL_EULERARRAYCONVERSIONS_H

// Euler angle arrays from quaternion arrays: a new array of default
// elements (order XYZ) whose angles are extracted from the quaternion at
// the same index, read through the source's mask. On the calling thread,
// with the interpreter lock held.

#include <memory>

#include <core/FixedArray.h>
#include <veriv/Euler.h>
#include <veriv/Quat.h>
#include <zid/FloatControl.h>

namespace Vexel {

template <class T>
FixedArray<Veriv::Euler<T>>* eulerArrayFromQuatArray(const FixedArray<Veriv::Quat<T>>& quats)
{
    Zid::FloatTrapGuard guard;
    const size_t n = static_cast<size_t>(quats.len());
    auto result = std::make_unique<FixedArray<Veriv::Euler<T>>>(static_cast<Py_ssize_t>(n));
    for (size_t i = 0; i < n; ++i)
        (*result)[i].extract(quats[i]);
    return result.release();
}

} // namespace Vexel

#endif
