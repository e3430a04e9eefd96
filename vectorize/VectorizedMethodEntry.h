#ifndef VEXEL_VECTORIZEDMETHODENTRY_H
#define VEXEL_VECTORIZEDMETHODENTRY_H

// The functions bound as the Python overloads of the vectorized methods that
// return a new array. Each invoke runs the same frame: trap scope, lock
// released, length checked, divisor checked, result created, the task built
// on the stack and dispatched, pending floating-point conditions reported,
// then the scopes undone in reverse order. The result is held outside the
// frame, so that when the work throws it is discarded only after the lock
// has been taken back and the trap mask restored.
//
//   VectorizedMethodEntry0<Op, T, R>:        invoke(self)
//   VectorizedMethodEntry1<Op, T, Arg, R>:   invoke(self, x), Arg being
//                                            const U& or const FixedArray<U>&

#include <core/FixedArray.h>
#include <core/Task.h>

#include <optional>

#include "DivisorCheck.h"
#include "VectorizedFrame.h"
#include "VectorizedLength.h"
#include "VectorizedOperation.h"

namespace Vexel {

template <class Op, class T, class R>
struct VectorizedMethodEntry0
{
    using Result = FixedArray<R>;
    using Operation = detail::VectorizedOperation1<Op, Result, FixedArray<T>&>;

    static Result invoke(FixedArray<T>& self)
    {
        std::optional<Result> result;
        {
            detail::VectorizedFrame frame;
            const size_t length = vectorizedLength(self);
            detail::makeResultIn(result, length);
            Operation task(*result, self);
            dispatchTask(task, length);
            frame.trap.reportPending();
        }
        return *result;
    }
};

template <class Op, class T, class Arg, class R>
struct VectorizedMethodEntry1
{
    using Result = FixedArray<R>;
    using Operation = detail::VectorizedOperation2<Op, Result, FixedArray<T>&, Arg>;

    static Result invoke(FixedArray<T>& self, Arg x)
    {
        std::optional<Result> result;
        {
            detail::VectorizedFrame frame;
            const size_t length = vectorizedLength(self, x);
            checkDivisor<Op>(self, x);
            detail::makeResultIn(result, length);
            Operation task(*result, self, x);
            dispatchTask(task, length);
            frame.trap.reportPending();
        }
        return *result;
    }
};

} // namespace Vexel

#endif
