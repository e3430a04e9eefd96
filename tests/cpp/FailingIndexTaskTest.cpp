// dispatchUpToFailure leaves what the calling thread alone leaves, whatever
// the pool runs the ranges on and in whatever order: the indices before the
// first failing one changed, the exception of that one, it and the later
// ones unchanged. Its ranges below the failing index run without the test,
// a search that names an index that does not fail only costs time, and a
// range that starts above a failing index already found is not searched.

#include <gtest/gtest.h>

#include <core/FailingIndexTask.h>
#include <host/HostWorkerPool.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TestPools.h"

using namespace Vexel;
using VexelHost::HostWorkerPool;
using VexelTest::PoolScope;
using VexelTest::ThreadTestPool;

namespace {

// Adds 1000 to each element; a negative element raises, naming its index.
// The search also names the indices of `named`, which do not fail.
struct AddUnlessNegative : FailingIndexTask
{
    std::vector<int>& values;
    const std::set<size_t>& named;
    std::atomic<size_t> withoutTest{0};
    std::atomic<size_t> searched{0};
    // Each untested run's start, with the indices searched by then.
    std::mutex writesMutex;
    std::vector<std::pair<size_t, size_t>> writes;

    AddUnlessNegative(std::vector<int>& v, const std::set<size_t>& n) : values(v), named(n) {}

    void execute(size_t start, size_t end) override
    {
        for (size_t i = start; i < end; ++i)
        {
            if (values[i] < 0)
                throw std::runtime_error("negative at " + std::to_string(i));
            values[i] += 1000;
        }
    }

    size_t firstFailingIndex(size_t start, size_t end) override
    {
        searched.fetch_add(end - start);
        for (size_t i = start; i < end; ++i)
            if (values[i] < 0 || named.count(i) != 0)
                return i;
        return end;
    }

    void executeWithoutFailure(size_t start, size_t end) override
    {
        for (size_t i = start; i < end; ++i)
            values[i] += 1000;
        withoutTest.fetch_add(end - start);
        std::lock_guard<std::mutex> lock(writesMutex);
        writes.emplace_back(start, searched.load());
    }
};

// Runs a range in seven parts on the calling thread, as a pool may: the
// first part first, so that each part is written as soon as it is
// searched, or the last first, so that each later part is left until the
// thread comes back with the first, which writes them all; or the last
// first with each part taken as another thread's, which never comes back,
// so that all but the first are left for the second pass.
struct InPartsPool : WorkerPool
{
    bool lastFirst;
    bool partsApart;
    explicit InPartsPool(bool lastFirst, bool partsApart = false) : lastFirst(lastFirst), partsApart(partsApart) {}

    size_t workerCount() override { return 4; }
    bool isWorkerThread() override { return false; }
    void runTask(Task& task, size_t length) override
    {
        const size_t part = (length + 6) / 7;
        for (size_t k = 0; k < 7; ++k)
        {
            const size_t index = lastFirst ? 6 - k : k;
            const size_t start = index * part;
            task.execute(std::min(length, start), std::min(length, start + part),
                         partsApart ? static_cast<int>(index) : 0);
        }
    }
};

struct Outcome
{
    std::vector<int> values;
    std::string exception;
    size_t withoutTest;
    size_t searched;
};

constexpr size_t length = 5000;

Outcome outcomeOf(const std::set<size_t>& negative, const std::set<size_t>& named, WorkerPool* pool)
{
    std::vector<int> values(length);
    for (size_t i = 0; i < length; ++i)
        values[i] = negative.count(i) != 0 ? -1 : static_cast<int>(i);
    AddUnlessNegative task(values, named);
    PoolScope scope(pool);
    Outcome out;
    out.exception = "none";
    try
    {
        dispatchUpToFailure(task, length);
    }
    catch (const std::runtime_error& e)
    {
        out.exception = e.what();
    }
    out.values = values;
    out.withoutTest = task.withoutTest.load();
    out.searched = task.searched.load();
    return out;
}

struct FailureCase
{
    const char* name;
    std::set<size_t> negative;
    std::set<size_t> named;
    size_t firstFailing;
};

const FailureCase failureCases[] = {
    {"none", {}, {}, length},
    {"first", {0}, {}, 0},
    {"middle", {length / 2}, {}, length / 2},
    {"last", {length - 1}, {}, length - 1},
    {"twoTheLowerInALaterPart", {4100, 1200}, {}, 1200},
    {"namedButNotFailing", {3000}, {700}, 3000},
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpToFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(UpToFailure, LeavesTheOneThreadResultWithEveryPool)
{
    const FailureCase& c = GetParam();
    const Outcome alone = outcomeOf(c.negative, c.named, nullptr);
    for (size_t i = 0; i < length; ++i)
    {
        const int original = c.negative.count(i) != 0 ? -1 : static_cast<int>(i);
        ASSERT_EQ(alone.values[i], i < c.firstFailing ? original + 1000 : original) << i;
    }
    EXPECT_EQ(alone.exception, c.firstFailing < length ? "negative at " + std::to_string(c.firstFailing) : "none");

    HostWorkerPool two(2, 64), four(4, 64), eight(8, 64);
    ThreadTestPool threadPerPart(5);
    InPartsPool lastFirst(true), lastFirstApart(true, true), firstFirst(false);
    const std::vector<std::pair<const char*, WorkerPool*>> pools = {
        {"host pool of 2", &two},
        {"host pool of 4", &four},
        {"host pool of 8", &eight},
        {"a thread per part", &threadPerPart},
        {"last part first", &lastFirst},
        {"last part first, each its own thread's", &lastFirstApart},
        {"first part first", &firstFirst}};
    for (const auto& [name, pool] : pools)
    {
        SCOPED_TRACE(name);
        const Outcome pooled = outcomeOf(c.negative, c.named, pool);
        EXPECT_EQ(pooled.exception, alone.exception);
        EXPECT_TRUE(pooled.values == alone.values);
        // The indices below the first one the search names run untested.
        const size_t named = std::min(c.firstFailing, c.named.empty() ? length : *c.named.begin());
        EXPECT_EQ(pooled.withoutTest, named);
    }
}

TEST_P(UpToFailure, SearchesNoPartAboveAFailingIndexFound)
{
    const FailureCase& c = GetParam();
    InPartsPool firstFirst(false);
    const size_t part = (length + 6) / 7;
    const size_t named = std::min(c.firstFailing, c.named.empty() ? length : *c.named.begin());
    const size_t searchedEnd = std::min(length, (named / part + 1) * part);
    EXPECT_EQ(outcomeOf(c.negative, c.named, &firstFirst).searched, searchedEnd);
}

INSTANTIATE_TEST_SUITE_P(Table, UpToFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A part whose lower parts are all searched is written by its own thread
// right after its search, while its elements are in that thread's caches.
TEST(UpToFailure, APartIsWrittenRightAfterItsSearchOnceTheLowerOnesAreSearched)
{
    const std::set<size_t> none;
    std::vector<int> values(length);
    AddUnlessNegative task(values, none);
    InPartsPool firstFirst(false);
    PoolScope scope(&firstFirst);
    dispatchUpToFailure(task, length);
    const size_t part = (length + 6) / 7;
    std::vector<std::pair<size_t, size_t>> expected;
    for (size_t k = 0; k < 7; ++k)
        expected.emplace_back(k * part, std::min(length, (k + 1) * part));
    EXPECT_EQ(task.writes, expected);
}

TEST(UpToFailure, AnEmptyRangeRunsNothing)
{
    const std::set<size_t> none;
    std::vector<int> values;
    AddUnlessNegative task(values, none);
    HostWorkerPool pool(4, 64);
    PoolScope scope(&pool);
    dispatchUpToFailure(task, 0);
    EXPECT_EQ(task.withoutTest.load(), 0u);
}

} // namespace
