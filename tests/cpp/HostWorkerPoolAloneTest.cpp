// A range whose estimated work is worth no worker: the caller runs it alone,
// as one piece, however long the piece takes (on a slow or busy machine, or
// under a sanitizer) and however many chunks the range would make.

#include <gtest/gtest.h>

#include <host/HostWorkerPool.h>

#include "TestPools.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace VexelTest {
namespace {

using Vexel::dispatchTask;
using VexelHost::HostWorkerPool;

// Records the pieces it runs and the thread that runs them; each call takes
// at least delay.
struct PieceTask : Task
{
    PieceTask(double ns, std::chrono::microseconds delay) : delay(delay) { indexNs = ns; }
    void execute(size_t start, size_t end) override
    {
        std::this_thread::sleep_for(delay);
        std::lock_guard<std::mutex> lock(mutex);
        pieces.emplace_back(start, end);
        threads.push_back(std::this_thread::get_id());
    }
    const std::chrono::microseconds delay;
    std::mutex mutex;
    std::vector<std::pair<size_t, size_t>> pieces;
    std::vector<std::thread::id> threads;
};

struct AloneCase
{
    const char* name;
    size_t length;
    std::chrono::microseconds delay;
};

// Chunks of 8 indices at least; work of 0.02 ns an index, 2 us at most.
const AloneCase aloneCases[] = {
    {"twoChunks", 16, std::chrono::microseconds(0)},
    {"tenChunks", 85, std::chrono::microseconds(0)},
    {"mostChunks", 100000, std::chrono::microseconds(0)},
    {"slowPiece", 85, std::chrono::microseconds(20000)},
};

class PoolAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PoolAlone, RunsTheRangeOnTheCallerAsOnePiece)
{
    const AloneCase& c = GetParam();
    HostWorkerPool pool(4, 8);
    PoolScope scope(&pool);
    // Ranges in a row: the workers watching, or asleep after the slow ones.
    for (int range = 0; range < 3; ++range)
    {
        PieceTask task(0.02, c.delay);
        dispatchTask(task, c.length);
        const std::vector<std::pair<size_t, size_t>> whole{{0, c.length}};
        EXPECT_EQ(task.pieces, whole) << "range " << range;
        for (const std::thread::id& thread : task.threads)
            EXPECT_EQ(thread, std::this_thread::get_id()) << "range " << range;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, PoolAlone, ::testing::ValuesIn(aloneCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace VexelTest
