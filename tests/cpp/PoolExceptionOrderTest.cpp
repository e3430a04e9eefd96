// The exception that leaves the host's pool is the one of the lowest chunk
// that raised, the one the calling thread alone would meet first, whatever
// the thread count, even when the higher chunks raise first.

#include <gtest/gtest.h>

#include <host/HostWorkerPool.h>

#include <chrono>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "TestPools.h"

using namespace Vexel;
using VexelHost::HostWorkerPool;
using VexelTest::PoolScope;

namespace {

// Index i raises "index i" when it is in raising, after a wait that is the
// longer the lower i is.
struct RaisingIndices : Task
{
    const std::set<size_t>& raising;
    explicit RaisingIndices(const std::set<size_t>& r) : raising(r) {}

    void execute(size_t start, size_t end) override
    {
        for (size_t i = start; i < end; ++i)
            if (raising.count(i) != 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * (8 - i)));
                throw std::runtime_error("index " + std::to_string(i));
            }
    }
};

struct OrderCase
{
    const char* name;
    std::set<size_t> raising;
};

const OrderCase orderCases[] = {
    {"one", {5}}, {"lowLateHighEarly", {2, 7}}, {"firstAndMiddle", {0, 4}}, {"threeNeighbours", {3, 4, 5}}};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PoolExceptionOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(PoolExceptionOrder, IsTheLowestRaisingChunk)
{
    const std::set<size_t>& raising = GetParam().raising;
    for (size_t threads : {1, 2, 4, 8})
    {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        // Eight chunks of one index each.
        HostWorkerPool pool(threads, 1);
        PoolScope scope(&pool);
        RaisingIndices task(raising);
        try
        {
            dispatchTask(task, 8);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_EQ(std::string(e.what()), "index " + std::to_string(*raising.begin()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PoolExceptionOrder, ::testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
