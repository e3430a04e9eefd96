#ifndef VEXEL_VECTORIZEDDISPATCH_H
#define VEXEL_VECTORIZEDDISPATCH_H

// How a vectorized task runs over length indices, always leaving what the
// calling thread alone, in index order, would (core/FailingIndexTask.h).
// When Op can raise (ElementFailure.h), an in-place task runs through the
// pool only up to its first failing index and the rest on the calling
// thread; a task with a result, whose failure discards it, runs each range
// in index order and raises the lowest range's exception. An in-place task
// whose operands cross indices (InPlaceOverlap.h) runs on the calling
// thread.

#include <core/FailingIndexTask.h>
#include <core/Task.h>

#include <cstddef>

#include "ElementFailure.h"

namespace Vexel {

template <class Op>
void dispatchWithResult(FailingIndexTask& task, size_t length)
{
    if constexpr (ElementFailure<Op>::possible)
        dispatchEachInIndexOrder(task, length);
    else
        dispatchTask(task, length);
}

template <class Op>
void dispatchInPlace(FailingIndexTask& task, size_t length, bool crossesIndices)
{
    if (crossesIndices)
        task.execute(0, length, 0);
    else if constexpr (ElementFailure<Op>::possible)
        dispatchUpToFailure(task, length);
    else
        dispatchTask(task, length);
}

} // namespace Vexel

#endif
