// The 4x4 transforms of Vec3 arrays as tasks: split over a pool, over masked
// and strided sources, they give what the element-by-element loop gives.

#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <core/Task.h>
#include <matrix/MatrixVecTask.h>
#include <matrix/MatrixVecTransform.h>
#include <vec/VecArray.h>
#include <veriv/Matrix44.h>

#include <thread>
#include <vector>

namespace {

using namespace Vexel;
using V3f = Veriv::Vec3<float>;
using V3d = Veriv::Vec3<double>;

// Runs the range in uneven pieces on threads of their own, one thread id
// per piece.
struct SplittingPool : WorkerPool
{
    // Three matches the ids 0 to 2 that runTask hands to execute.
    size_t workerCount() override { return 3; }
    bool isWorkerThread() override { return false; }
    void runTask(Task& task, size_t length) override
    {
        // A length of 101 gives the cuts 0, 20, 50 and 101, so the pieces hold 20, 30 and 51
        // elements. For a length of 0 every cut is 0 and each thread gets an empty range.
        const size_t cuts[] = {0, length / 5, length / 2, length};
        std::vector<std::thread> threads;
        for (int w = 0; w < 3; ++w)
            threads.emplace_back([&task, &cuts, w] { task.execute(cuts[w], cuts[w + 1], w); });
        // The lambdas refer to task and to the local cuts, so every thread must end before this
        // returns.
        for (auto& t : threads)
            t.join();
    }
};

struct PoolScope
{
    explicit PoolScope(WorkerPool* pool) { WorkerPool::setCurrentPool(pool); }
    // Leaves no pool set rather than the one before, so scopes are not to be nested.
    ~PoolScope() { WorkerPool::setCurrentPool(nullptr); }
};

template <class S, class T>
FixedArray<Veriv::Vec3<S>> inlineResult(const Veriv::Matrix44<T>& m, const FixedArray<Veriv::Vec3<S>>& src, bool point)
{
    FixedArray<Veriv::Vec3<S>> r(src.len());
    for (size_t i = 0; i < static_cast<size_t>(src.len()); ++i)
        r[i] = point ? Veriv::Vec3<S>(src[i] * m) : [&] {
            // multDirMatrix writes to an out parameter; the lambda, called on the spot, turns that
            // into a value for the conditional.
            Veriv::Vec3<S> d;
            m.multDirMatrix(src[i], d);
            return d;
        }();
    return r;
}

template <class S>
FixedArray<Veriv::Vec3<S>> points(size_t n)
{
    FixedArray<Veriv::Vec3<S>> a(static_cast<Py_ssize_t>(n));
    // No two elements are equal; element 4 is (4, 2, -1).
    for (size_t i = 0; i < n; ++i)
        a[i] = Veriv::Vec3<S>(S(i), S(0.5) * S(i), S(3) - S(i));
    return a;
}

template <class S, class T>
void expectSplitEqualsInline(const FixedArray<Veriv::Vec3<S>>& src)
{
    Veriv::Matrix44<T> m(1, 2, 0, 0.1, 0, 1, 3, 0, 0.5, 0, 1, 0.2, 4, 5, 6, 1);
    SplittingPool pool;
    // Declared after the pool, so it is destroyed first and the current pool is reset while the
    // pool still exists.
    PoolScope scope(&pool);
    const auto vec = matrixTransformArray<PointTransform>(m, src);
    const auto dir = matrixTransformArray<DirectionTransform>(m, src);
    const auto vecInline = inlineResult(m, src, true);
    const auto dirInline = inlineResult(m, src, false);
    ASSERT_EQ(vec.len(), src.len());
    for (size_t i = 0; i < static_cast<size_t>(src.len()); ++i)
    {
        EXPECT_EQ(vec[i], vecInline[i]) << i;
        EXPECT_EQ(dir[i], dirInline[i]) << i;
    }
}

TEST(MatrixVecTask, SplitRangeEqualsInlineForEveryTypePair)
{
    expectSplitEqualsInline<float, float>(points<float>(101));
    expectSplitEqualsInline<float, double>(points<float>(101));
    expectSplitEqualsInline<double, float>(points<double>(101));
    expectSplitEqualsInline<double, double>(points<double>(101));
}

TEST(MatrixVecTask, MaskedStridedAndEmptySources)
{
    auto base = points<float>(40);
    FixedArray<int> mask(40);
    // Selects 0, 3 and so on up to 39, which makes 14 elements.
    for (int i = 0; i < 40; ++i)
        mask[i] = i % 3 == 0;
    FixedArray<V3f> masked(base, mask);
    expectSplitEqualsInline<float, double>(masked);
    // Takes 13 elements three apart from index 1: 1, 4 and so on up to 37, inside the 40 of base.
    FixedArray<V3f> strided(&base[1], 13, 3, base.handle());
    expectSplitEqualsInline<float, float>(strided);
    expectSplitEqualsInline<double, float>(points<double>(0));
}

} // namespace
