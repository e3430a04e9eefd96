// The host's worker pool: every index of a range exactly once in disjoint
// contiguous chunks, each thread with one tid, a caller that does not wait
// for a worker stuck in its chunk, exceptions of any chunk, nested dispatch,
// workers(), a module with its pool alive in a forked child and at
// interpreter exit, and the thread count the module takes from
// VEXEL_NUM_THREADS.

#include <gtest/gtest.h>

#include <host/HostWorkerPool.h>

#include <sched.h>
#include <unistd.h>

#include "TestPools.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
    size_t minimumChunk;
    size_t length;
    size_t chunks;
};

const CoverCase coverCases[] = {
    {"empty", 4, 8, 0, 1},
    {"one", 4, 8, 1, 1},
    {"belowTwoChunks", 4, 8, 15, 1},
    {"twoChunks", 4, 8, 16, 2},
    {"twoChunksAndOne", 4, 8, 17, 2},
    {"threeChunks", 4, 8, 31, 3},
    {"moreChunksThanThreads", 4, 8, 1001, 125},
    {"sevenWorkersPrime", 7, 5, 997, 199},
    {"twoWorkers", 2, 1, 3, 3},
    {"singleWorker", 1, 1, 100, 1},
    {"mostChunks", 4, 1, 200000, HostWorkerPool::maximumChunks},
};

class PoolCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PoolCover, RunsEveryIndexOnceInContiguousChunks)
{
    const CoverCase& c = GetParam();
    HostWorkerPool pool(c.count, c.minimumChunk);
    PoolScope scope(&pool);
    EXPECT_EQ(pool.chunkCount(c.length), c.chunks);
    CountingTask task(c.length);
    dispatchTask(task, c.length);

    for (size_t i = 0; i < c.length; ++i)
        ASSERT_EQ(task.hits[i].load(), 1) << "index " << i;
    ASSERT_EQ(task.pieces.size(), c.chunks);
    std::sort(task.pieces.begin(), task.pieces.end(),
              [](const Piece& a, const Piece& b) { return a.start < b.start; });
    size_t next = 0;
    std::vector<std::thread::id> threadOfTid(c.count);
    for (const Piece& p : task.pieces)
    {
        EXPECT_EQ(p.start, next);
        // Chunks differ in length by at most one index.
        EXPECT_GE(p.end - p.start, c.length / c.chunks);
        EXPECT_LE(p.end - p.start, (c.length + c.chunks - 1) / c.chunks);
        next = p.end;
        ASSERT_GE(p.tid, 0);
        ASSERT_LT(static_cast<size_t>(p.tid), pool.workerCount());
        // One thread per tid: no tid runs two chunks at once.
        if (threadOfTid[p.tid] == std::thread::id())
            threadOfTid[p.tid] = p.thread;
        EXPECT_EQ(threadOfTid[p.tid], p.thread) << "tid " << p.tid << " on two threads";
        // tid 0 is the calling thread, which is no worker of the pool.
        EXPECT_EQ(p.tid == 0, p.thread == std::this_thread::get_id());
        EXPECT_EQ(p.onWorker, p.tid != 0);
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

// Ranges apart by more than the pool's watch time: the workers have gone
// to sleep and are woken; chunks that outlast it: the caller sleeps until
// the last chunk wakes it. Ranges with fewer chunks than workers between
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
        EXPECT_EQ(task.pieces.size(), length);
    }
}

INSTANTIATE_TEST_SUITE_P(Pauses, PoolPauses, ::testing::ValuesIn(pauseCases), byName);

// Holds each chunk until `threads` distinct threads have entered one (or a
// few seconds have passed), so that every thread of a pool takes part.
struct Rendezvous
{
    explicit Rendezvous(size_t threads) : threads(threads) {}

    void arrive()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::find(seen.begin(), seen.end(), std::this_thread::get_id()) == seen.end())
            seen.push_back(std::this_thread::get_id());
        all.notify_all();
        all.wait_for(lock, std::chrono::seconds(10), [this] { return seen.size() >= threads; });
    }

    const size_t threads;
    std::mutex mutex;
    std::condition_variable all;
    std::vector<std::thread::id> seen;
};

TEST(HostWorkerPool, WorkersCountsThePoolOutsideAndOneInside)
{
    HostWorkerPool pool(3, 1);
    EXPECT_FALSE(pool.isWorkerThread());
    PoolScope scope(&pool);
    EXPECT_EQ(workers(), 3u);

    struct Inside : Task
    {
        Rendezvous rendezvous{3};
        std::atomic<int> insideWorkers{0}, onWorker{0};
        void execute(size_t, size_t) override
        {
            rendezvous.arrive();
            if (WorkerPool::currentPool()->isWorkerThread())
            {
                onWorker.fetch_add(1);
                if (workers() == 1)
                    insideWorkers.fetch_add(1);
            }
        }
    } task;
    dispatchTask(task, 3);
    EXPECT_EQ(task.rendezvous.seen.size(), 3u);
    EXPECT_EQ(task.onWorker.load(), 2);
    EXPECT_EQ(task.insideWorkers.load(), 2);
}

// A worker held inside its chunk (as by a system that does not run it)
// holds up only that chunk: the caller runs every other one meanwhile.
TEST(HostWorkerPool, CallerRunsTheChunksAStuckWorkerLeaves)
{
    HostWorkerPool pool(2, 1);
    PoolScope scope(&pool);
    constexpr size_t chunks = 64;
    struct Stuck : Task
    {
        std::atomic<size_t> byCaller{0}, byWorker{0};
        std::atomic<bool> timedOut{false};
        void execute(size_t, size_t) override
        {
            if (!WorkerPool::currentPool()->isWorkerThread())
            {
                byCaller.fetch_add(1);
                return;
            }
            byWorker.fetch_add(1);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (byCaller.load() + byWorker.load() < chunks)
            {
                if (std::chrono::steady_clock::now() > until)
                {
                    timedOut.store(true);
                    return;
                }
                std::this_thread::yield();
            }
        }
    };
    for (int round = 0; round < 20; ++round)
    {
        Stuck task;
        ASSERT_EQ(pool.chunkCount(chunks), chunks);
        dispatchTask(task, chunks);
        EXPECT_FALSE(task.timedOut.load());
        EXPECT_LE(task.byWorker.load(), 1u);
        EXPECT_EQ(task.byCaller.load() + task.byWorker.load(), chunks);
    }
}

struct ThrowCase
{
    const char* name;
    size_t throwingChunk;
};

// 8 chunks; everyChunk throws from each of them.
constexpr size_t everyChunk = 8;
const ThrowCase throwCases[] = {{"firstChunk", 0}, {"middleChunk", 3}, {"lastChunk", 7}, {"everyChunk", everyChunk}};

class PoolThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(PoolThrow, ReachesTheCallerAfterEveryChunkStopped)
{
    HostWorkerPool pool(4, 1);
    PoolScope scope(&pool);
    struct Throwing : Task
    {
        size_t throwingChunk = 0;
        Rendezvous rendezvous{4};
        std::atomic<int> finished{0};
        void execute(size_t start, size_t end) override
        {
            rendezvous.arrive();
            if (throwingChunk == everyChunk || start == throwingChunk)
                throw std::runtime_error("chunk failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished.fetch_add(static_cast<int>(end - start));
        }
    } task;
    task.throwingChunk = GetParam().throwingChunk;
    try
    {
        dispatchTask(task, 8);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "chunk failed");
        EXPECT_EQ(task.finished.load(), task.throwingChunk == everyChunk ? 0 : 7);
    }
    // The pool runs the next range as usual.
    CountingTask next(8);
    dispatchTask(next, 8);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(next.hits[i].load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Chunks, PoolThrow, ::testing::ValuesIn(throwCases), byName);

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
    // Each chunk's inner range runs as one piece where it was dispatched.
    EXPECT_EQ(task.innerCalls.load(), 40);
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
// given VEXEL_NUM_THREADS (unset for null; quoted for the shell, since a
// value may hold white space); returns its exit status and, when errors is
// given, puts its standard error there.
int runPython(const char* threads, const std::string& code, std::string* errors = nullptr)
{
    std::string command = std::string("env ") + (threads ? "" : "-u VEXEL_NUM_THREADS ") + VEXEL_TEST_CHILD_ENV +
                          " PYTHONPATH=" VEXEL_TEST_MODULE_DIR;
    if (threads)
        command += std::string(" 'VEXEL_NUM_THREADS=") + threads + "'";
    command += " timeout 60 " VEXEL_TEST_PYTHON " -c \"" + code + "\"";
    char errorFile[] = "/tmp/vexel-pool-test-XXXXXX";
    const int fd = errors ? mkstemp(errorFile) : -1;
    if (fd >= 0)
        command += std::string(" 2>") + errorFile;
    const int status = std::system(command.c_str());
    if (fd >= 0)
    {
        std::ifstream file(errorFile);
        errors->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        close(fd);
        unlink(errorFile);
    }
    return status;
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

// The module's thread count for a VEXEL_NUM_THREADS value: the threads of
// the interpreter after import (the calling thread and the pool's own);
// d is the default, the CPUs the child may run on, at most 8. A value that
// is capped or ignored is named on standard error, with %zu for the default.
struct SettingCase
{
    const char* name;
    const char* value;
    const char* threads;
    const char* warning;
    const char* before = "";
};

const char* const ignored =
    "vexel: VEXEL_NUM_THREADS=\"%s\" is ignored (it takes a whole number from 1 to 64); the default thread count, "
    "%zu, is used\n";
const char* const capped = "vexel: VEXEL_NUM_THREADS=\"%s\" is above 64; 64 threads are used\n";

const SettingCase settingCases[] = {
    {"unset", nullptr, "d", ""},
    {"empty", "", "d", ""},
    {"one", "1", "1", ""},
    {"three", "3", "3", ""},
    {"largest", "64", "64", ""},
    {"aboveLargest", "65", "64", capped},
    {"beyondLong", "99999999999999999999999", "64", capped},
    {"zero", "0", "d", ignored},
    {"negative", "-2", "d", ignored},
    {"word", "many", "d", ignored},
    {"trailingText", "4x", "d", ignored},
    {"leadingSpace", " 4", "4", ""},
    {"trailingSpace", "4 ", "4", ""},
    {"tabsAndNewline", "\t4\n", "4", ""},
    {"plusSign", "+4", "4", ""},
    {"leadingZeros", "004", "4", ""},
    {"spacedPlusAboveLargest", " +65 ", "64", capped},
    {"plusZero", "+0", "d", ignored},
    {"onlySpace", " ", "d", ignored},
    {"onlyPlus", "+", "d", ignored},
    {"twoSigns", "++4", "d", ignored},
    {"spaceAfterSign", "+ 4", "d", ignored},
    {"spaceInside", "4 4", "d", ignored},
    {"hexadecimal", "0x4", "d", ignored},
    {"fraction", "4.0", "d", ignored},
    {"defaultFollowsAffinity", nullptr, "d", "",
     "cpus = sorted(os.sched_getaffinity(0))[:2]; os.sched_setaffinity(0, cpus); assert len(cpus) == 2\n"},
};

class PoolSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(PoolSetting, GivesTheThreadCountAndNamesWhatItCapsOrIgnores)
{
    const SettingCase& c = GetParam();
    cpu_set_t cpus;
    ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
    const size_t defaultCount = std::min<size_t>(CPU_COUNT(&cpus), 8);
    const std::string code = std::string("import os\n") + c.before +
                             "d = min(len(os.sched_getaffinity(0)), 8)\n"
                             "import vexel\n"
                             "raise SystemExit(0 if len(os.listdir('/proc/self/task')) == " +
                             c.threads + " else 3)";
    std::string errors;
    EXPECT_EQ(runPython(c.value, code, &errors), 0);
    std::vector<char> warning(512);
    std::snprintf(warning.data(), warning.size(), c.warning, c.value, defaultCount);
    EXPECT_EQ(errors, warning.data());
}

INSTANTIATE_TEST_SUITE_P(Values, PoolSetting, ::testing::ValuesIn(settingCases), byName);

} // namespace
} // namespace VexelTest
