#ifndef VEXEL_TASK_H
#define VEXEL_TASK_H

// The unit of data-parallel work and the single point through which all of it
// runs: inline on the calling thread, or through a worker pool that a host has
// installed.

#include <cstddef>

namespace Vexel {

struct Task
{
    Task() = default;
    Task(const Task&) = default;
    Task& operator=(const Task&) = default;
    virtual ~Task();

    // Entry of every dispatch. Forwards to execute(start, end).
    virtual void execute(size_t start, size_t end, int tid);
    virtual void execute(size_t start, size_t end) = 0;

    // One thread's time per index (ns), as the dispatcher estimates it
    // from what the task's loop does per element; 0 when unknown. A pool
    // judges from it how many threads a range is worth; a task without it
    // gets them all.
    double indexNs = 0;
};

struct WorkerPool
{
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = default;
    WorkerPool& operator=(const WorkerPool&) = default;
    virtual ~WorkerPool();

    virtual size_t workerCount() = 0;
    // Runs task over [0, length) and returns once the whole range is done.
    virtual void runTask(Task& task, size_t length) = 0;
    virtual bool isWorkerThread() = 0;

    // The installed pool, or null. A plain pointer: the host installs or
    // removes a pool only while nothing is dispatched, and keeps it alive.
    static WorkerPool* currentPool();
    static void setCurrentPool(WorkerPool* pool);
};

void dispatchTask(Task& task, size_t length);

// Number of workers a dispatch from the calling thread uses: 1 inline.
size_t workers();

} // namespace Vexel

#endif
