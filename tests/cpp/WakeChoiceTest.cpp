// The pool's choices: the threads a range is worth from its work and a
// worker's start, the probe of an estimate that keeps workers idle, the
// CPUs of an affinity set a machine leaves idle, how long a worker watches
// for more, and the runnable count read from /proc/loadavg.

#include <gtest/gtest.h>

#include <host/MachineLoad.h>
#include <host/WakeChoice.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace VexelTest {
namespace {

using namespace VexelHost;

const auto byName = [](const auto& info) { return std::string(info.param.name); };

struct ThreadsCase
{
    const char* name;
    // The range's work on one thread and a worker's start on it.
    struct
    {
        double workNs, startNs;
    } range;
    size_t most, threads;
};

const ThreadsCase threadsCases[] = {
    // Worth a worker once its share is three times its start.
    {"shortRangeRunsAlone", {4000, 1000}, 8, 1},
    {"sevenStartsAreWorthTwo", {7000, 1000}, 8, 2},
    {"eachShareThreeStarts", {16000, 1000}, 8, 5},
    {"slowStartsWakeNoneOnShortRange", {300000, 100000}, 8, 1},
    // Held to the threads the machine leaves.
    {"longRangeHeldToMost", {1e9, 1000}, 3, 3},
    {"oneThreadPool", {1e9, 1000}, 1, 1},
    {"busyMachineLeavesNone", {1e9, 1000}, 0, 1},
    // Edges of the arithmetic.
    {"workNoLongerThanStart", {1000, 1000}, 8, 1},
    {"startOfNothingTakesMost", {100, 0}, 8, 8},
    {"unboundedWork", {std::numeric_limits<double>::infinity(), 1000}, 8, 8},
    {"notANumber", {std::nan(""), 1000}, 8, 1},
};

class ThreadsWorthWaking : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(ThreadsWorthWaking, WakesAWorkerOnlyWhereItsShareOutweighsItsStart)
{
    const ThreadsCase& c = GetParam();
    const double work = c.range.workNs, start = c.range.startNs;
    const size_t threads = threadsWorthWaking(work, start, c.most);
    EXPECT_EQ(threads, c.threads);
    // Where workers are woken for finite work, the range takes at most 4/7
    // of one thread's time, the workers starting late.
    if (threads > 1 && std::isfinite(work))
    {
        EXPECT_LE(7 * (start + (work - start) / threads), 4 * work);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ThreadsWorthWaking, ::testing::ValuesIn(threadsCases), byName);

const ThreadsCase sleeperCases[] = {
    // All of them together at least 1.5 times faster: every thread.
    {"slowStartOnLongRangeWakesAll", {240000, 134000}, 8, 8},
    {"justFastEnough", {240000, 97000}, 8, 8},
    {"twoThreadsJustFastEnough", {3000, 1000}, 2, 2},
    // Not so: the caller alone.
    {"slowStartOnMediumRangeRunsAlone", {72000, 134000}, 8, 1},
    {"startNearTheWork", {240000, 150000}, 8, 1},
    {"twoThreadsNotFastEnough", {3000, 1100}, 2, 1},
    {"busyMachineLeavesNone", {1e9, 1000}, 0, 1},
};

class SleepersWorthWaking : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(SleepersWorthWaking, WakesSleepersWhereTheyBuyTime)
{
    const ThreadsCase& c = GetParam();
    EXPECT_EQ(sleepersWorthWaking(c.range.workNs, c.range.startNs, c.most), c.threads);
}

INSTANTIATE_TEST_SUITE_P(Table, SleepersWorthWaking, ::testing::ValuesIn(sleeperCases), byName);

struct RangeCase
{
    const char* name;
    double workNs;
    WorkerStartsNs starts;
    size_t most, watching;
    bool probeDue;
    size_t threads;
};

const RangeCase rangeCases[] = {
    {"watchersByTheirStart", 80000, {6000, 1000000}, 8, 7, false, 4},
    {"watchersAtTheLeastStart", 40000, {0, 1000000}, 8, 7, false, 3},
    {"sleepersAllWoken", 240000, {1000, 30000}, 8, 0, false, 8},
    {"sleepersAtTheLeastStart", 30000, {1000, 0}, 8, 0, false, 1},
    {"heldToTheIdleCpus", 240000, {1000, 30000}, 3, 7, false, 3},
    {"slowSleepersLeaveTheCaller", 240000, {1000, 1000000}, 8, 0, false, 1},
    // A probe offers the range to one worker, where only the estimate
    // keeps them idle.
    {"slowSleepersProbed", 240000, {1000, 1000000}, 8, 0, true, 2},
    {"sleepersJustWorthAtTheLeastProbed", 40000, {1000, 30000}, 8, 0, true, 2},
    {"slowWatchersProbed", 100000, {1000000, 1000000}, 8, 7, true, 2},
    {"shortRangeNotProbed", 30000, {1000, 1000000}, 8, 0, true, 1},
    {"busyMachineNotProbed", 1e9, {1000000, 1000000}, 1, 7, true, 1},
    {"probeNotDue", 240000, {1000000, 1000000}, 8, 7, false, 1},
    {"worthWakingNeedsNoProbe", 240000, {1000, 30000}, 8, 0, true, 8},
};

class RangeThreads : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeThreads, TakesWhatTheWorkersAreWorth)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(rangeThreads(c.workNs, c.starts, c.most, c.watching, c.probeDue), c.threads);
}

INSTANTIATE_TEST_SUITE_P(Table, RangeThreads, ::testing::ValuesIn(rangeCases), byName);


struct IdleCase
{
    const char* name;
    size_t setCpus, onlineCpus;
    // Threads of other processes that run or wait for a CPU.
    double others;
    size_t idle;
};

const IdleCase idleCases[] = {
    {"quietLeavesAllButTheCallers", 15, 15, 0, 14},
    {"othersTakeTheirCpus", 15, 15, 13, 1},
    {"partOfACpuIsNone", 15, 15, 2.5, 11},
    {"overloadedLeavesNone", 15, 15, 40, 0},
    {"oneCpu", 1, 1, 0, 0},
    // An affinity set: its own CPUs, and its share of the others.
    {"setOnQuietMachine", 4, 15, 0, 3},
    {"setTakesItsShareOfOthers", 8, 15, 7.5, 3},
    {"busyMachineLeavesTheSetNone", 4, 15, 12, 0},
    {"setOfOneCpu", 1, 15, 0, 0},
};

class IdleCpus : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleCpus, CountsTheCpusOfTheSetOthersLeave)
{
    const IdleCase& c = GetParam();
    EXPECT_EQ(idleCpus(c.setCpus, c.onlineCpus, c.others), c.idle);
}

INSTANTIATE_TEST_SUITE_P(Table, IdleCpus, ::testing::ValuesIn(idleCases), byName);

struct WatchCase
{
    const char* name;
    size_t idle, workers;
    std::chrono::nanoseconds watch;
};

const WatchCase watchCases[] = {
    {"idleCpuForEveryWorker", 14, 7, std::chrono::microseconds(200)},
    {"asManyIdleAsWorkers", 7, 7, std::chrono::microseconds(200)},
    {"idleForHalf", 2, 4, std::chrono::microseconds(100)},
    {"noIdleCpu", 0, 7, std::chrono::nanoseconds(0)},
};

class WorkerWatch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(WorkerWatch, ShrinksWithTheIdleCpus)
{
    const WatchCase& c = GetParam();
    EXPECT_EQ(workerWatch(std::chrono::microseconds(200), c.idle, c.workers), c.watch);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkerWatch, ::testing::ValuesIn(watchCases), byName);

struct LoadTextCase
{
    const char* name;
    const char* text;
    bool read;
    size_t runnable;
};

const LoadTextCase loadTextCases[] = {
    {"quiet", "0.50 0.40 0.30 3/250 1234\n", true, 3},
    {"manyDigits", "31.91 18.42 9.74 117/3200 9821\n", true, 117},
    {"noSlash", "0.50 0.40 0.30 3 1234\n", false, 0},
    {"noCount", "0.50 0.40 0.30 /250 1234\n", false, 0},
    {"tooFewFields", "0.50 0.40\n", false, 0},
    {"empty", "", false, 0},
};

class RunnableThreads : public ::testing::TestWithParam<LoadTextCase> {};

TEST_P(RunnableThreads, ReadsTheFourthField)
{
    const LoadTextCase& c = GetParam();
    size_t runnable = 0;
    EXPECT_EQ(parseRunnableThreads(c.text, runnable), c.read);
    EXPECT_EQ(runnable, c.runnable);
}

INSTANTIATE_TEST_SUITE_P(Table, RunnableThreads, ::testing::ValuesIn(loadTextCases), byName);

TEST(RunnableThreads, ThisMachineCountsAtLeastTheReader)
{
    size_t runnable = 0;
    ASSERT_TRUE(readRunnableThreads(runnable));
    EXPECT_GE(runnable, 1u);
}

} // namespace
} // namespace VexelTest
