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
//   runVectorizedInPlace<Op, Self, Args...>(self, args...)  self changed,
//       through the pool only when no index reads what another writes

#include <core/Task.h>

#include <cstddef>
#include <optional>

#include "DivisorCheck.h"
#include "InPlaceOverlap.h"
#include "VectorizedFrame.h"
#include "VectorizedLength.h"
#include "VectorizedOperation.h"
#include "VectorizedVoidOperation.h"

namespace Vexel {
namespace detail {

// Inside a frame: refuses a zero divisor, then runs the in-place Operation
// over self and the operands for length indices (on the calling thread when
// an operand reads what another index writes).
template <class Operation, class Op, class Self, class... Args>
void dispatchChecked(size_t length, Self self, Args... args)
{
    checkDivisor<Op>(length, self, args...);
    Operation task(self, args...);
    dispatchInPlace(task, length, inPlaceCrossesIndices(self, args...));
}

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
        dispatchTask(task, length);
        frame.trap.reportPending();
    }
    return *result;
}

template <class Op, class Self, class... Args>
void runVectorizedInPlace(Self self, Args... args)
{
    VectorizedFrame frame;
    const size_t length = vectorizedLength(self, args...);
    dispatchChecked<VectorizedVoidOperation<Op, Self, Args...>, Op, Self, Args...>(length, self, args...);
    frame.trap.reportPending();
}

} // namespace detail
} // namespace Vexel

#endif
