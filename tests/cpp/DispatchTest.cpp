// Dispatch of tasks: inline without a pool, through an installed pool, and
// inline again on the pool's own workers.

#include <gtest/gtest.h>

#include <core/Task.h>

#include "TestPools.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Vexel;
using namespace VexelTest;

namespace {

struct Call
{
    size_t start, end;
    // -1 marks a call of the two-argument entry, which receives no thread id.
    int tid;
};

// Records both entries; the three-argument one forwards as the base does.
struct RecordingTask : Task
{
    std::vector<Call> threeArgCalls;
    std::vector<Call> twoArgCalls;

    void execute(size_t start, size_t end, int tid) override
    {
        threeArgCalls.push_back({start, end, tid});
        // The qualified call runs the base's version, which ends in the two-argument override
        // below, so one dispatched range leaves one record in each list.
        Task::execute(start, end, tid);
    }
    void execute(size_t start, size_t end) override { twoArgCalls.push_back({start, end, -1}); }
};

// Overrides the two-argument entry alone; dispatch reaches it through the base's three-argument
// one.
struct PlainTask : Task
{
    std::vector<Call> calls;
    void execute(size_t start, size_t end) override { calls.push_back({start, end, -1}); }
};

struct ThrowingTask : Task
{
    void execute(size_t, size_t) override { throw std::runtime_error("from the task"); }
};

// Records what dispatch asks of it; runs nothing.
struct FakePool : WorkerPool
{
    bool onWorker = false;
    size_t count = 4;
    // Counted so that a test can show that dispatch never asked for the number of workers.
    int workerCountCalls = 0;
    std::vector<std::pair<Task*, size_t>> runs;

    size_t workerCount() override
    {
        ++workerCountCalls;
        return count;
    }
    // Keeps the task's address and the length without executing anything, so an empty call list in
    // the task shows that dispatch did not run it itself.
    void runTask(Task& task, size_t length) override { runs.emplace_back(&task, length); }
    bool isWorkerThread() override { return onWorker; }
};


} // namespace

TEST(DispatchInline, RunsTheWholeRangeOnceThroughTheThreeArgumentEntry)
{
    // An empty range is not skipped: length 0 still makes one call, with start and end both 0.
    for (size_t length : {size_t(5), size_t(0)})
    {
        RecordingTask task;
        dispatchTask(task, length);
        // ASSERT rather than EXPECT, because the lines after it index the first element.
        ASSERT_EQ(task.threeArgCalls.size(), 1u);
        EXPECT_EQ(task.threeArgCalls[0].start, 0u);
        EXPECT_EQ(task.threeArgCalls[0].end, length);
        EXPECT_EQ(task.threeArgCalls[0].tid, 0);
        ASSERT_EQ(task.twoArgCalls.size(), 1u);
        EXPECT_EQ(task.twoArgCalls[0].end, length);
    }
    // With no pool installed the calling thread counts as the one worker.
    EXPECT_EQ(workers(), 1u);
}

TEST(DispatchInline, PassesTaskExceptionsThroughUnchanged)
{
    ThrowingTask task;
    EXPECT_THROW(
        {
            try
            {
                dispatchTask(task, 3);
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "from the task");
                // Rethrown after the message check so that the surrounding EXPECT_THROW can check
                // the type as well.
                throw;
            }
        },
        std::runtime_error);
}

TEST(DispatchPool, HandsTheTaskToThePoolWhenCalledFromOutside)
{
    FakePool pool;
    PoolScope scope(&pool);
    PlainTask task;
    dispatchTask(task, 7);
    ASSERT_EQ(pool.runs.size(), 1u);
    EXPECT_EQ(pool.runs[0].first, &task);
    EXPECT_EQ(pool.runs[0].second, 7u);
    EXPECT_TRUE(task.calls.empty());
    // From outside the pool's threads, workers() gives the pool's own count, here FakePool's
    // default of 4.
    EXPECT_EQ(workers(), 4u);
    EXPECT_EQ(WorkerPool::currentPool(), &pool);
}

TEST(DispatchPool, RunsInlineOnAWorkerWithoutAskingThePool)
{
    FakePool pool;
    pool.onWorker = true;
    PoolScope scope(&pool);
    RecordingTask task;
    dispatchTask(task, 9);
    EXPECT_TRUE(pool.runs.empty());
    ASSERT_EQ(task.threeArgCalls.size(), 1u);
    EXPECT_EQ(task.threeArgCalls[0].tid, 0);
    EXPECT_EQ(workers(), 1u);
    // The pool would have answered 4, but workers() gave 1 without calling it: being on a worker
    // decides before the count matters.
    EXPECT_EQ(pool.workerCountCalls, 0);
}

TEST(DispatchPool, RemovingThePoolMakesDispatchInlineAgain)
{
    FakePool pool;
    WorkerPool::setCurrentPool(&pool);
    // Set and removed by hand because the removal is what is tested. The current pool is held as a
    // plain pointer, so it must be taken out before the local pool ends.
    WorkerPool::setCurrentPool(nullptr);
    EXPECT_EQ(WorkerPool::currentPool(), nullptr);
    PlainTask task;
    dispatchTask(task, 2);
    EXPECT_EQ(task.calls.size(), 1u);
    EXPECT_TRUE(pool.runs.empty());
}

TEST(DispatchPool, ThreadedPoolCoversTheRangeOnceAndNestedDispatchRunsInline)
{
    ThreadTestPool pool(4);
    PoolScope scope(&pool);

    struct CountingTask : Task
    {
        // Atomic because the pool's threads write at the same time. The vector gets its full size
        // at construction, as atomics cannot be moved by later growth.
        std::vector<std::atomic<int>> hits;
        std::atomic<int> nestedWorkers{0};
        explicit CountingTask(size_t n) : hits(n) {}
        void execute(size_t start, size_t end, int tid) override
        {
            // Nested dispatch from a worker sees one worker and runs here.
            if (workers() == 1)
                ++nestedWorkers;
            // The base's entry passes the range on to the two-argument override, which does the
            // counting.
            Task::execute(start, end, tid);
        }
        void execute(size_t start, size_t end) override
        {
            for (size_t i = start; i < end; ++i)
                ++hits[i];
        }
    } task(103);

    // 103 is not a multiple of 4, so the ranges cannot all be equal. An element left out would
    // show 0 hits and one in two ranges would show 2.
    dispatchTask(task, 103);
    for (auto& h : task.hits)
        EXPECT_EQ(h.load(), 1);
    // Expects one range for each of the 4 threads, each having seen a single worker.
    EXPECT_EQ(task.nestedWorkers.load(), 4);
}

TEST(DispatchPool, ThreadedPoolPassesAWorkerExceptionToTheCaller)
{
    ThreadTestPool pool(3);
    PoolScope scope(&pool);
    // Each range that is executed throws on a pool thread, so the exception must be carried over
    // to the thread that called dispatchTask.
    ThrowingTask task;
    EXPECT_THROW(dispatchTask(task, 30), std::runtime_error);
}
