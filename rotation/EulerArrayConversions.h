#ifndef VEXEL_EULERARRAYCONVERSIONS_H
#define VEXEL_EULERARRAYCONVERSIONS_H

// Euler angle arrays from quaternion arrays: a new array of default
// elements (order XYZ) whose angles are extracted from the quaternion at
// the same index, read through the source's mask. Called with the
// interpreter lock held, which it keeps; a long array runs as tasks over
// the pool.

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
    Veriv::Euler<T>* const out = result->data();
    detail::elementRun(quats).visitApart(0, 1, n,
                                         [out](size_t i, const Veriv::Quat<T>& q) { out[i].extract(q); });
    return result.release();
}

} // namespace Vexel

#endif
