// extendBy and intersects over point arrays as tasks: split across thread
// ids they give the inline result, and pools that hand out thread ids
// beyond the partial boxes, or report no workers, lose no point and write
// nowhere outside them.

#include <gtest/gtest.h>

#include "ArrayTestSupport.h"
#include "TestPools.h"
#include "VerivPrinters.h"

#include <box/BoxClassName.h>
#include <box/BoxPointArrayTasks.h>
#include <zid/ZidExc.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using Vexel::FixedArray;
using VexelTest::PoolScope;
using V3f = Veriv::Vec3<float>;
using Box3f = Veriv::Box<V3f>;

// Runs the range in `pieces` threads with thread ids first, first + 1, ...
// and reports `reported` workers.
class IdPool : public Vexel::WorkerPool
{
  public:
    // The pool keeps reported and pieces apart: the first only answers workerCount, the second
    // sets how many threads run. pieces must be at least 1, since runTask divides by it.
    IdPool(size_t reported, int first, size_t pieces) : m_reported(reported), m_first(first), m_pieces(pieces) {}

    size_t workerCount() override { return m_reported; }
    bool isWorkerThread() override { return t_isWorker; }

    void runTask(Vexel::Task& task, size_t length) override
    {
        std::exception_ptr failure;
        std::mutex failureMutex;
        std::vector<std::thread> threads;
        // Rounded up so that the pieces together cover the length: 10007 points in 4 pieces give
        // 2502 a piece, and the last range is cut to 2501.
        const size_t piece = (length + m_pieces - 1) / m_pieces;
        for (size_t w = 0; w < m_pieces; ++w)
        {
            // Both ends are held to the length. With length 1 and 3 pieces, the later ranges are
            // (1, 1): empty, but still executed under their own thread ids.
            const size_t start = std::min(length, w * piece);
            const size_t end = std::min(length, start + piece);
            // start, end and w are copied because they change or end with each turn of the loop;
            // what is captured by reference lives until the joins below.
            threads.emplace_back([&, start, end, w] {
                t_isWorker = true;
                try
                {
                    // The id follows m_first alone and is not held to m_reported: a first id of 40
                    // with 5 pieces gives 40 to 44 while 2 workers are reported.
                    task.execute(start, end, m_first + static_cast<int>(w));
                }
                catch (...)
                {
                    // An exception that left the thread's function would end the program, so it is
                    // kept for the caller; where several ranges fail, the last one stored is
                    // rethrown.
                    std::lock_guard<std::mutex> lock(failureMutex);
                    failure = std::current_exception();
                }
            });
        }
        // Joining comes first: the threads use locals of this call, and after the joins failure
        // can be read without the lock.
        for (auto& t : threads)
            t.join();
        if (failure)
            std::rethrow_exception(failure);
    }

  private:
    // One flag for each thread, shared by all IdPool objects. The thread that calls runTask keeps
    // false.
    static inline thread_local bool t_isWorker = false;
    size_t m_reported;
    int m_first;
    size_t m_pieces;
};

FixedArray<V3f> randomPoints(size_t n)
{
    // The fixed seed repeats the same draws on each call. Which draw becomes x, y or z is left to
    // the compiler, so the tests compare with bounds taken from the same array rather than with
    // fixed numbers.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    FixedArray<V3f> a(static_cast<Py_ssize_t>(n));
    for (size_t i = 0; i < n; ++i)
        a[i] = V3f(coordinate(random), coordinate(random), coordinate(random));
    return a;
}

// The expected result, found point by point without a task. It reads through the array's own index
// operator, so it also serves masked and strided arrays.
Box3f inlineBounds(const FixedArray<V3f>& points)
{
    Box3f box;
    for (Py_ssize_t i = 0; i < points.len(); ++i)
        box.extendBy(points[static_cast<size_t>(i)]);
    return box;
}

struct PoolCase
{
    const char* name;
    size_t reported;
    int firstTid;
    size_t pieces;
};

class ExtendByUnderPools : public ::testing::TestWithParam<PoolCase>
{
};

TEST_P(ExtendByUnderPools, EqualsTheInlineResult)
{
    const PoolCase c = GetParam();
    // 10007 is prime, so no case with several pieces splits it evenly and the last range is
    // shorter than the others.
    const FixedArray<V3f> points = randomPoints(10007);
    IdPool pool(c.reported, c.firstTid, c.pieces);
    Box3f box;
    {
        PoolScope scope(&pool);
        Vexel::boxExtendByArray(box, points);
    }
    EXPECT_EQ(box, inlineBounds(points));

    // The lambda keeps the pool installed just for the call, while the flags outlive it.
    FixedArray<int> flags = [&] {
        PoolScope scope(&pool);
        return Vexel::boxIntersectsArray(box, points);
    }();
    // The box was grown from these very points, so each of them has to intersect it.
    for (Py_ssize_t i = 0; i < flags.len(); ++i)
        ASSERT_EQ(flags[static_cast<size_t>(i)], 1);
}

// The values are name, reported workers, first id and pieces. NumberedFromOne runs ids 1 to 4 with
// 4 workers reported, so id 4 lies past indices 0 to 3; NegativeIds runs -3 to -1.
INSTANTIATE_TEST_SUITE_P(
    Pools, ExtendByUnderPools,
    ::testing::Values(PoolCase{"FourIds", 4, 0, 4}, PoolCase{"SevenIds", 7, 0, 7},
                      PoolCase{"FewerRangesThanIds", 8, 0, 3}, PoolCase{"NumberedFromOne", 4, 1, 4},
                      PoolCase{"IdsFarBeyond", 2, 40, 5}, PoolCase{"NegativeIds", 3, -3, 3},
                      PoolCase{"ReportsNoWorkers", 0, 0, 4}, PoolCase{"ReportsNoWorkersFromOne", 0, 1, 3}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST(ExtendByTask, TwoArgumentExecuteIsRefused)
{
    std::vector<Box3f> boxes(1);
    const FixedArray<V3f> points = randomPoints(3);
    Vexel::ExtendByTask<V3f> task(boxes, points);
    EXPECT_EQ(VexelTest::messageOf<Zid::NoImplExc>([&] { task.execute(0, 3); }),
              "Box::ExtendBy execute requires a thread id");
    // Still equal to a new box: the refusal came before any point was added.
    EXPECT_EQ(boxes[0], Box3f());
}

TEST(ExtendByTask, MaskedAndStridedPointsUnderAPool)
{
    FixedArray<V3f> points = randomPoints(1000);
    std::vector<int> pick(1000);
    for (size_t i = 0; i < pick.size(); ++i)
        pick[i] = (i % 3 == 0) ? 1 : 0;
    FixedArray<V3f> masked(points, VexelTest::intArray(pick));
    // Takes elements 0, 2, ..., 998 from the storage of points, while the mask above keeps 334 of
    // the 1000, those at multiples of 3.
    FixedArray<V3f> strided(points.data(), 500, 2, points.handle());
    IdPool pool(3, 1, 3);
    for (const FixedArray<V3f>* a : {&masked, &strided})
    {
        Box3f box;
        {
            PoolScope scope(&pool);
            Vexel::boxExtendByArray(box, *a);
        }
        EXPECT_EQ(box, inlineBounds(*a));
    }
}

} // namespace
