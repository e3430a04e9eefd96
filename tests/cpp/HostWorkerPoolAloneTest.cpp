// A range whose estimated work is worth no worker: the caller runs it alone,
// every index once, in index order, as its first two chunks and then the
// rest in one piece.

#include <gtest/gtest.h>

#include <host/HostWorkerPool.h>

#include "TestPools.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace VexelTest {
namespace {

using Vexel::dispatchTask;
using VexelHost::HostWorkerPool;

// Records the pieces it runs and the thread that runs them.
struct PieceTask : Task
{
    explicit PieceTask(size_t bytes) { indexBytes = bytes; }
    void execute(size_t start, size_t end) override
    {
        pieces.emplace_back(start, end);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::pair<size_t, size_t>> pieces;
    std::vector<std::thread::id> threads;
};

struct AloneCase
{
    const char* name;
    size_t length;
    std::vector<std::pair<size_t, size_t>> pieces;
};

// Chunks of 8 indices at least; 85 indices make 10 chunks, the first five
// of 9.
const AloneCase aloneCases[] = {
    {"twoChunks", 16, {{0, 8}, {8, 16}}},
    {"threeChunks", 24, {{0, 8}, {8, 16}, {16, 24}}},
    {"restInOnePiece", 85, {{0, 9}, {9, 18}, {18, 85}}},
};

class PoolAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PoolAlone, RunsTheRangeOnTheCallerInIndexOrder)
{
    const AloneCase& c = GetParam();
    HostWorkerPool pool(4, 8);
    PoolScope scope(&pool);
    PieceTask task(1);
    dispatchTask(task, c.length);
    EXPECT_EQ(task.pieces, c.pieces);
    for (const std::thread::id& thread : task.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Lengths, PoolAlone, ::testing::ValuesIn(aloneCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace VexelTest
