// The host's worker pool: every index of a range exactly once in disjoint
// contiguous pieces, exceptions of any piece, nested dispatch, workers(),
// and a module with its pool alive in a forked child and at interpreter exit.

#include <gtest/gtest.h>

#include <host/HostWorkerPool.h>

#include "TestPools.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace VexelTest {
namespace {

using Vexel::dispatchTask;
using Vexel::workers;
using VexelHost::HostWorkerPool;

// Cases are named by their name field.
const auto byName = [](const auto& info) { return std::string(info.param.name); };

struct Piece
{
    size_t start, end;
    int tid;
    bool onWorker;
    std::thread::id thread;
};

// Counts every index it is run over and records each piece.
struct CountingTask : Task
{
    explicit CountingTask(size_t length) : hits(length) {}

    void execute(size_t start, size_t end, int tid) override
    {
        WorkerPool* pool = WorkerPool::currentPool();
        for (size_t i = start; i < end; ++i)
            hits[i].fetch_add(1);
        std::lock_guard<std::mutex> lock(mutex);
        pieces.push_back({start, end, tid, pool && pool->isWorkerThread(), std::this_thread::get_id()});
    }
    void execute(size_t start, size_t end) override { execute(start, end, 0); }

    std::vector<std::atomic<int>> hits;
    std::mutex mutex;
    std::vector<Piece> pieces;
};

struct CoverCase
{
    const char* name;
    size_t count;
    size_t minimumPiece;
    size_t length;
    size_t pieces;
};

const CoverCase coverCases[] = {
    {"empty", 4, 8, 0, 1},
    {"one", 4, 8, 1, 1},
    {"belowTwoPieces", 4, 8, 15, 1},
    {"twoPieces", 4, 8, 16, 2},
    {"twoPiecesAndOne", 4, 8, 17, 2},
    {"belowAllPieces", 4, 8, 31, 3},
    {"allPieces", 4, 8, 32, 4},
    {"allPiecesAndOne", 4, 8, 33, 4},
    {"unevenLong", 4, 8, 1001, 4},
    {"sevenWorkersPrime", 7, 5, 997, 7},
    {"twoWorkers", 2, 1, 3, 2},
    {"singleWorker", 1, 1, 100, 1},
};

class PoolCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PoolCover, RunsEveryIndexOnceInContiguousPieces)
{
    const CoverCase& c = GetParam();
    HostWorkerPool pool(c.count, c.minimumPiece);
    PoolScope scope(&pool);
    EXPECT_EQ(pool.pieceCount(c.length), c.pieces);
    CountingTask task(c.length);
    dispatchTask(task, c.length);

    for (size_t i = 0; i < c.length; ++i)
        ASSERT_EQ(task.hits[i].load(), 1) << "index " << i;
    ASSERT_EQ(task.pieces.size(), c.pieces);
    std::sort(task.pieces.begin(), task.pieces.end(),
              [](const Piece& a, const Piece& b) { return a.start < b.start; });
    size_t next = 0;
    std::vector<bool> tidSeen(c.count, false);
    for (const Piece& p : task.pieces)
    {
        EXPECT_EQ(p.start, next);
        EXPECT_GE(p.end, p.start);
        next = p.end;
        ASSERT_GE(p.tid, 0);
        ASSERT_LT(static_cast<size_t>(p.tid), pool.workerCount());
        EXPECT_FALSE(tidSeen[p.tid]) << "tid " << p.tid << " twice";
        tidSeen[p.tid] = true;
        // The calling thread runs a piece too, and is no worker of the pool.
        EXPECT_EQ(p.onWorker, p.thread != std::this_thread::get_id());
    }
    EXPECT_EQ(next, c.length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PoolCover, ::testing::ValuesIn(coverCases), byName);

TEST(HostWorkerPool, RunsManyRangesInARow)
{
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    for (size_t length = 0; length < 200; ++length)
    {
        CountingTask task(length);
        dispatchTask(task, length);
        for (size_t i = 0; i < length; ++i)
            ASSERT_EQ(task.hits[i].load(), 1) << "length " << length << " index " << i;
    }
}

// Ranges apart by more than the pools' watch time: the workers have gone
// to sleep and are woken; pieces that outlast it: the caller sleeps until
// the last piece wakes it. Ranges with fewer pieces than workers between
// them leave some workers out.
struct PauseCase
{
    const char* name;
    std::chrono::microseconds between;
    std::chrono::microseconds perPiece;
};

const PauseCase pauseCases[] = {
    {"workersSleepBetweenRanges", 4 * HostWorkerPool::spinWatch, std::chrono::microseconds(0)},
    {"callerSleepsOnLongPieces", std::chrono::microseconds(0), 4 * HostWorkerPool::spinWatch},
    {"both", 3 * HostWorkerPool::spinWatch, 2 * HostWorkerPool::spinWatch},
};

class PoolPauses : public ::testing::TestWithParam<PauseCase>
{
};

TEST_P(PoolPauses, EveryIndexRunsOnceAcrossSleeps)
{
    const PauseCase& c = GetParam();
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    struct SlowTask : CountingTask
    {
        SlowTask(size_t length, std::chrono::microseconds wait) : CountingTask(length), wait(wait) {}
        void execute(size_t start, size_t end, int tid) override
        {
            std::this_thread::sleep_for(wait);
            CountingTask::execute(start, end, tid);
        }
        std::chrono::microseconds wait;
    };
    for (size_t length : {8, 2, 3, 8, 1, 5})
    {
        std::this_thread::sleep_for(c.between);
        SlowTask task(length, c.perPiece);
        dispatchTask(task, length);
        for (size_t i = 0; i < length; ++i)
            ASSERT_EQ(task.hits[i].load(), 1) << "length " << length << " index " << i;
        EXPECT_EQ(task.pieces.size(), std::min<size_t>(length, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(Pauses, PoolPauses, ::testing::ValuesIn(pauseCases), byName);

TEST(HostWorkerPool, WorkersCountsThePoolOutsideAndOneInside)
{
    HostWorkerPool pool(3, 1);
    EXPECT_FALSE(pool.isWorkerThread());
    PoolScope scope(&pool);
    EXPECT_EQ(workers(), 3u);

    struct Inside : Task
    {
        std::atomic<int> insideWorkers{0}, onWorker{0};
        void execute(size_t, size_t) override
        {
            if (WorkerPool::currentPool()->isWorkerThread())
            {
                onWorker.fetch_add(1);
                if (workers() == 1)
                    insideWorkers.fetch_add(1);
            }
        }
    } task;
    dispatchTask(task, 3);
    EXPECT_EQ(task.onWorker.load(), 2);
    EXPECT_EQ(task.insideWorkers.load(), 2);
}

struct ThrowCase
{
    const char* name;
    size_t throwingPiece;
};

const ThrowCase throwCases[] = {{"callerPiece", 0}, {"workerPiece", 2}, {"lastPiece", 3}};

class PoolThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(PoolThrow, ReachesTheCallerAfterEveryPieceStopped)
{
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    struct Throwing : Task
    {
        int throwingTid = 0;
        std::atomic<int> finished{0};
        void execute(size_t start, size_t end, int tid) override
        {
            if (tid == throwingTid)
                throw std::runtime_error("piece failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished.fetch_add(static_cast<int>(end - start));
        }
        void execute(size_t, size_t) override {}
    } task;
    task.throwingTid = static_cast<int>(GetParam().throwingPiece);
    try
    {
        dispatchTask(task, 8);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "piece failed");
        EXPECT_EQ(task.finished.load(), 6);
    }
    // The pool runs the next range as usual.
    CountingTask next(8);
    dispatchTask(next, 8);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(next.hits[i].load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pieces, PoolThrow, ::testing::ValuesIn(throwCases), byName);

TEST(HostWorkerPool, NestedDispatchRunsInlineOnEveryThread)
{
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    struct Outer : Task
    {
        std::atomic<int> innerIndices{0}, innerCalls{0};
        void execute(size_t start, size_t end, int) override
        {
            CountingTask inner(end - start);
            dispatchTask(inner, end - start);
            for (auto& hit : inner.hits)
                innerIndices.fetch_add(hit.load());
            innerCalls.fetch_add(static_cast<int>(inner.pieces.size()));
        }
        void execute(size_t, size_t) override {}
    } task;
    dispatchTask(task, 40);
    EXPECT_EQ(task.innerIndices.load(), 40);
    // Each piece's inner range runs as one piece where it was dispatched.
    EXPECT_EQ(task.innerCalls.load(), 4);
}

TEST(HostWorkerPool, ConcurrentCallersEachGetTheirWholeRange)
{
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    std::vector<std::unique_ptr<CountingTask>> tasks;
    for (int t = 0; t < 4; ++t)
        tasks.push_back(std::make_unique<CountingTask>(5000));
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                dispatchTask(*tasks[t], 5000);
        });
    for (auto& c : callers)
        c.join();
    for (auto& task : tasks)
        for (auto& hit : task->hits)
            ASSERT_EQ(hit.load(), 50);
}

// Runs code in a fresh interpreter that imports the built module with the
// given thread count; returns its exit status.
int runPython(const std::string& threads, const std::string& code)
{
    std::string command = std::string("env ") + VEXEL_TEST_CHILD_ENV + " PYTHONPATH=" VEXEL_TEST_MODULE_DIR
                          " VEXEL_NUM_THREADS=" + threads + " timeout 60 " VEXEL_TEST_PYTHON " -c \"" + code +
                          "\"";
    return std::system(command.c_str());
}

struct ProcessCase
{
    const char* name;
    const char* threads;
    const char* code;
};

// The sums are checked in the process that computed them; a hang ends in
// the timeout's non-zero status.
const ProcessCase processCases[] = {
    {"forkChildRunsArrayOperation", "4",
     "import os, vexel; a = vexel.FloatArray(1.5, 1000000); b = a + a; "
     "pid = os.fork()\n"
     "if pid == 0:\n"
     "    c = a + a; d = vexel.V3fArray(vexel.V3f(1, 2, 3), 300000).length()\n"
     "    os._exit(0 if c[999999] == 3.0 and c[0] == 3.0 and abs(d[299999] - 14 ** 0.5) < 1e-5 else 3)\n"
     "_, status = os.waitpid(pid, 0); assert os.waitstatus_to_exitcode(status) == 0; assert (a + a)[5] == 3.0"},
    {"exitWithPoolAlive", "4",
     "import vexel; a = vexel.FloatArray(2.0, 1000000); b = a * 3; assert b[999999] == 6.0"},
    {"exitWithoutPool", "1", "import vexel; assert (vexel.FloatArray(2.0, 1000000) * 3)[0] == 6.0"},
};

class PoolProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(PoolProcess, EndsCleanly)
{
    EXPECT_EQ(runPython(GetParam().threads, GetParam().code), 0);
}

INSTANTIATE_TEST_SUITE_P(Interpreter, PoolProcess, ::testing::ValuesIn(processCases), byName);

} // namespace
} // namespace VexelTest
