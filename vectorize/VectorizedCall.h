#ifndef VEXEL_VECTORIZEDCALL_H
#define VEXEL_VECTORIZEDCALL_H

// The run of one vectorized call, for any number of operands given as their
// declared types: trap scope, lock released, length checked, divisor
// checked, result created, the task built on the stack and dispatched,
// pending floating-point conditions reported, then the scopes undone in
// reverse order. The result is held outside the frame, so that when the
// work throws it is discarded only after the lock has been taken back and
// the trap mask restored.
//
//   runVectorizedOperation<Op, Result, Args...>(args...)  a new Result:
//       a FixedArray, or a plain value when every operand is a scalar
//   runVectorizedInPlace<Op, Self, Args...>(self, args...)  self changed
//   runVectorizedInPlaceArray<Op>(self, x)  self changed with an array x
//       of self's length or of the whole length of a masked self
//
// An in-place task runs through the pool only when no index reads what
// another index writes (InPlaceOverlap.h); a task whose operation can raise
// runs as VectorizedDispatch.h says.

#include <core/FixedArray.h>
#include <core/Task.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>
#include <optional>

#include "DivisorCheck.h"
#include "InPlaceOverlap.h"
#include "VectorizedDispatch.h"
#include "VectorizedFrame.h"
#include "VectorizedLength.h"
#include "VectorizedOperation.h"
#include "VectorizedVoidOperation.h"

namespace Vexel {
namespace detail {

template <class Op, class Result, class... Args>
Result runVectorizedOperation(Args... args)
{
    std::optional<Result> result;
    {
        VectorizedFrame frame;
        const size_t length = vectorizedLength(args...);
        checkDivisor<Op>(length, args...);
        makeResultIn(result, length);
        VectorizedOperation<Op, Result, Args...> task(*result, args...);
        dispatchWithResult<Op>(task, length);
        frame.trap.reportPending();
    }
    return *result;
}

template <class Op, class Self, class... Args>
void runVectorizedInPlace(Self self, Args... args)
{
    VectorizedFrame frame;
    const size_t length = vectorizedLength(self, args...);
    checkDivisor<Op>(length, self, args...);
    VectorizedVoidOperation<Op, Self, Args...> task(self, args...);
    dispatchInPlace<Op>(task, length, inPlaceCrossesIndices(self, args...));
    frame.trap.reportPending();
}

// The array form: an operand of self's len(), or, for a masked self, one
// as long as the whole array the mask was applied to (the selected
// positions then meet the operand's elements there).
template <class Op, class T, class U>
void runVectorizedInPlaceArray(FixedArray<T>& self, const FixedArray<U>& x)
{
    VectorizedFrame frame;
    const size_t length = static_cast<size_t>(self.len());
    const size_t argLength = static_cast<size_t>(x.len());
    const bool wholeArray = self.isMaskedReference() && argLength == self.unmaskedLength();
    if (!wholeArray && argLength != length)
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    if (wholeArray)
    {
        checkDivisorAtSelection<Op>(self, x);
        VectorizedMaskedVoidOperation<Op, FixedArray<T>&, const FixedArray<U>&> task(self, x);
        dispatchInPlace<Op>(task, length, selectionCrossesIndices(self, x));
    }
    else
    {
        checkDivisor<Op>(length, self, x);
        VectorizedVoidOperation<Op, FixedArray<T>&, const FixedArray<U>&> task(self, x);
        dispatchInPlace<Op>(task, length, inPlaceCrossesIndices(self, x));
    }
    frame.trap.reportPending();
}

} // namespace detail
} // namespace Vexel

#endif
