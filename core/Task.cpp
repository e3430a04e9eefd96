/*
 * Runs a task over its whole range, inline or through the installed pool, which is shared by all
 * threads without a lock.
 */
#include "Task.h"

namespace Vexel {

namespace {
WorkerPool* s_currentPool = nullptr;
} // namespace

Task::~Task() = default;

void Task::execute(size_t start, size_t end, int) { execute(start, end); }

WorkerPool::~WorkerPool() = default;

WorkerPool* WorkerPool::currentPool() { return s_currentPool; }

void WorkerPool::setCurrentPool(WorkerPool* pool) { s_currentPool = pool; }

void dispatchTask(Task& task, size_t length)
{
    WorkerPool* pool = s_currentPool;
    // A dispatch made from inside a worker runs inline, so it never waits on its own pool.
    if (!pool || pool->isWorkerThread())
        task.execute(0, length, 0);
    else
        pool->runTask(task, length);
}

size_t workers()
{
    WorkerPool* pool = s_currentPool;
    if (!pool || pool->isWorkerThread())
        return 1;
    return pool->workerCount();
}

} // namespace Vexel
