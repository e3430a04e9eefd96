#ifndef VEXEL_VECTORIZEDMETHODENTRY_H
#define VEXEL_VECTORIZEDMETHODENTRY_H

// The functions bound as the Python overloads of the vectorized methods that
// return a new array; each invoke is one run of VectorizedCall.h.
//
//   VectorizedMethodEntry0<Op, T, R>:        invoke(self)
//   VectorizedMethodEntry1<Op, T, Arg, R>:   invoke(self, x), Arg being
//                                            const U& or const FixedArray<U>&

#include <core/FixedArray.h>

#include "VectorizedCall.h"

namespace Vexel {

template <class Op, class T, class R>
struct VectorizedMethodEntry0
{
    using Result = FixedArray<R>;

    static Result invoke(FixedArray<T>& self)
    {
        return detail::runVectorizedOperation<Op, Result, FixedArray<T>&>(self);
    }
};

template <class Op, class T, class Arg, class R>
struct VectorizedMethodEntry1
{
    using Result = FixedArray<R>;

    static Result invoke(FixedArray<T>& self, Arg x)
    {
        return detail::runVectorizedOperation<Op, Result, FixedArray<T>&, Arg>(self, x);
    }
};

} // namespace Vexel

#endif
