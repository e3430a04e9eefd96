#ifndef VEXEL_VECTORIZEDDISPATCH_H
#define VEXEL_VECTORIZEDDISPATCH_H

// How a vectorized task runs over length indices, always leaving what the
// calling thread alone, in index order, would: up to its first failing
// index through the pool and the rest on the calling thread when Op can
// raise (ElementFailure.h, core/FailingIndexTask.h), else through the pool.
// An in-place task whose operands cross indices (InPlaceOverlap.h) runs on
// the calling thread.

#include <core/FailingIndexTask.h>
#include <core/Task.h>

#include <cstddef>

#include "ElementFailure.h"

namespace Vexel {

template <class Op>
void dispatchVectorized(FailingIndexTask& task, size_t length)
{
    if constexpr (ElementFailure<Op>::possible)
        dispatchUpToFailure(task, length);
    else
        dispatchTask(task, length);
}

template <class Op>
void dispatchInPlace(FailingIndexTask& task, size_t length, bool crossesIndices)
{
    if (crossesIndices)
        task.execute(0, length, 0);
    else
        dispatchVectorized<Op>(task, length);
}

} // namespace Vexel

#endif
