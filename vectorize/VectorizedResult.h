#ifndef VEXEL_VECTORIZEDRESULT_H
#define VEXEL_VECTORIZEDRESULT_H

// The result of a vectorized call before the work writes it: a new unmasked
// array of the call's length whose elements are not yet set, or a plain
// value for a call of scalars alone.

#include <core/FixedArray.h>

#include <cstddef>

namespace Vexel {

template <class Result>
struct VectorizedResult
{
    static Result makeResult(size_t) { return Result(); }
};

template <class E>
struct VectorizedResult<FixedArray<E>>
{
    static FixedArray<E> makeResult(size_t length)
    {
        return FixedArray<E>(static_cast<Py_ssize_t>(length), LeaveUninitialized);
    }
};

} // namespace Vexel

#endif
