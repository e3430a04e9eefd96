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
// position. An operand that shares self's storage other than element for
// element runs the task on the calling thread, in index order.

#include <core/FixedArray.h>
#include <core/Task.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "InPlaceOverlap.h"
#include "VectorizedCall.h"
#include "VectorizedFrame.h"
#include "VectorizedVoidOperation.h"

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
    using MaskedOperation =
        detail::VectorizedMaskedVoidOperation1<Op, FixedArray<T>&, const FixedArray<U>&>;
    using Operation = detail::VectorizedVoidOperation1<Op, FixedArray<T>&, const FixedArray<U>&>;

    static FixedArray<T>& invoke(FixedArray<T>& self, const FixedArray<U>& x)
    {
        detail::VectorizedFrame frame;
        const size_t length = static_cast<size_t>(self.len());
        const size_t argLength = static_cast<size_t>(x.len());
        const bool wholeArray = self.isMaskedReference() && argLength == self.unmaskedLength();
        if (!wholeArray && argLength != length)
            Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
        if (wholeArray)
        {
            checkDivisorAtSelection<Op>(self, x);
            MaskedOperation task(self, x);
            dispatchInPlace(task, length, selectionCrossesIndices(self, x));
        }
        else
            detail::dispatchChecked<Operation, Op, FixedArray<T>&, const FixedArray<U>&>(length, self, x);
        frame.trap.reportPending();
        return self;
    }
};

} // namespace Vexel

#endif
