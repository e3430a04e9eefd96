#ifndef VEXEL_VECTORIZEDVOIDMETHODENTRY_H
#define VEXEL_VECTORIZEDVOIDMETHODENTRY_H

// The functions bound as the in-place overloads: they run the frame of the
// value entries without a result (VectorizedCall.h) and return self.
//
//   VectorizedVoidMethodEntry0<Op, T>:           invoke(self)
//   VectorizedVoidMethodEntry1<Op, T, U>:        invoke(self, scalar x)
//   VectorizedMaskedVoidMethodEntry1<Op, T, U>:  invoke(self, array x)
//
// The array form accepts an argument of self's len(), or, for a masked self,
// one as long as the whole array the mask was applied to; with the latter,
// self's i-th selected element meets the argument element at its own
// position (VectorizedCall.h).

#include <core/FixedArray.h>

#include "VectorizedCall.h"

namespace Vexel {

template <class Op, class T>
struct VectorizedVoidMethodEntry0
{
    static FixedArray<T>& invoke(FixedArray<T>& self)
    {
        detail::runVectorizedInPlace<Op, FixedArray<T>&>(self);
        return self;
    }
};

template <class Op, class T, class U>
struct VectorizedVoidMethodEntry1
{
    static FixedArray<T>& invoke(FixedArray<T>& self, const U& x)
    {
        detail::runVectorizedInPlace<Op, FixedArray<T>&, const U&>(self, x);
        return self;
    }
};

template <class Op, class T, class U>
struct VectorizedMaskedVoidMethodEntry1
{
    static FixedArray<T>& invoke(FixedArray<T>& self, const FixedArray<U>& x)
    {
        detail::runVectorizedInPlaceArray<Op>(self, x);
        return self;
    }
};

} // namespace Vexel

#endif
