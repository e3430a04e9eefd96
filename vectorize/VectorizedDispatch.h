#ifndef VEXEL_VECTORIZEDDISPATCH_H
#define VEXEL_VECTORIZEDDISPATCH_H

// How a vectorized task runs over length indices, always leaving what the
// calling thread alone, in index order, would (core/FailingIndexTask.h).
// When Op can raise (ElementFailure.h), the task runs through its
// failing-index forms (FailingIndexForms.h): in place, through the pool
// only up to its first failing index and the rest on the calling thread;
// with a result, whose failure discards it, each range in index order, the
// lowest range's exception raised. An in-place task whose operands cross
// indices (InPlaceOverlap.h) runs on the calling thread. The pool learns
// one thread's time per index from the task's loop over its operands
// (IndexWork.h).

#include <core/FailingIndexTask.h>
#include <core/Task.h>

#include <cstddef>

#include "ElementFailure.h"
#include "FailingIndexForms.h"

namespace Vexel {

template <class Op, class TaskType>
void dispatchWithResult(TaskType& task, size_t length)
{
    task.indexNs = task.estimatedIndexNs(length);
    if constexpr (ElementFailure<Op>::possible)
    {
        detail::FailingIndexForms<Op, TaskType> forms(task);
        dispatchEachInIndexOrder(forms, length);
    }
    else
        dispatchTask(task, length);
}

template <class Op, class TaskType>
void dispatchInPlace(TaskType& task, size_t length, bool crossesIndices)
{
    task.indexNs = task.estimatedIndexNs(length);
    if (crossesIndices)
        static_cast<Task&>(task).execute(0, length, 0);
    else if constexpr (ElementFailure<Op>::possible)
    {
        detail::FailingIndexForms<Op, TaskType> forms(task);
        dispatchUpToFailure(forms, length);
    }
    else
        dispatchTask(task, length);
}

} // namespace Vexel

#endif
