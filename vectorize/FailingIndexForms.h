#ifndef VEXEL_FAILINGINDEXFORMS_H
#define VEXEL_FAILINGINDEXFORMS_H

// The failing-index forms (core/FailingIndexTask.h) of a vectorized task
// whose element operation Op can raise (ElementFailure.h), made by the
// dispatch around the task (VectorizedDispatch.h), so that the tasks of
// the other operations carry none of them. From the task they take its
// loop, run<Form>(start, end) with element operation Form, and the
// operands it holds, which the search reads (FailingIndexLoops.h).

#include <core/FailingIndexTask.h>

#include <cstddef>

#include "ElementFailure.h"
#include "FailingIndexLoops.h"

namespace Vexel {
namespace detail {

template <class Op, class TaskType>
class FailingIndexForms final : public FailingIndexTask
{
  public:
    explicit FailingIndexForms(TaskType& task) : m_task(task) { indexNs = task.indexNs; }

    void execute(size_t start, size_t end) override { m_task.template run<Op>(start, end); }

    void executeWithoutFailure(size_t start, size_t end) override
    {
        m_task.template run<typename Failure::Unfailing>(start, end);
    }

    size_t firstFailingIndex(size_t start, size_t end) override
    {
        return findFailingIndexOfTask<Failure, runsSelectedPositionLoops<TaskType>>(m_task, start, end);
    }

    bool searchPays() override { return searchVectorizes(m_task); }

  private:
    using Failure = ElementFailure<Op>;
    TaskType& m_task;
};

} // namespace detail
} // namespace Vexel

#endif
