// The grid loops: every element of a grid written exactly once, from the
// operands' elements at the same (x, y), whether the range runs inline or in
// pieces that start inside a row, over packed grids and over channel views
// read and written through their strides; an in-place loop reads a view of
// its own storage before it writes the element.

#include <gtest/gtest.h>

#include <color/ColorChannelView.h>
#include <color/FixedArray2D.h>
#include <veriv/Color4.h>

#include <memory>

#include "TestPools.h"

namespace {

using Vexel::FixedArray2D;
using C = Veriv::Color4<float>;

constexpr size_t nx = 13, ny = 11;

FixedArray2D<C> numbered()
{
    FixedArray2D<C> g(nx, ny);
    for (size_t y = 0; y < ny; ++y)
        for (size_t x = 0; x < nx; ++x)
            g(x, y) = C(float(x), float(y), float(x * 100 + y), 1.0f);
    return g;
}

class GridLoops : public ::testing::TestWithParam<size_t>
{
  protected:
    void SetUp() override
    {
        if (GetParam() > 0)
            m_pool = std::make_unique<VexelTest::ThreadTestPool>(GetParam());
        Vexel::WorkerPool::setCurrentPool(m_pool.get());
    }
    void TearDown() override { Vexel::WorkerPool::setCurrentPool(nullptr); }

  private:
    std::unique_ptr<VexelTest::ThreadTestPool> m_pool;
};

TEST_P(GridLoops, FillOfPackedGridsAndOfStridedViews)
{
    FixedArray2D<C> g = numbered();
    const FixedArray2D<float> blue = Vexel::colorChannelView<float, 2>(g);
    FixedArray2D<C> sum = Vexel::gridMap<C>([](const C& e, float b) { return e + C(b); }, g, blue);
    FixedArray2D<float> red = Vexel::colorChannelView<float, 0>(g);
    Vexel::gridFill(red, [](const C& e) { return e.g * 1000.0f; }, g);
    for (size_t y = 0; y < ny; ++y)
        for (size_t x = 0; x < nx; ++x)
        {
            const float b = float(x * 100 + y);
            EXPECT_EQ(sum(x, y), C(float(x) + b, float(y) + b, 2 * b, 1.0f + b)) << x << ", " << y;
            EXPECT_EQ(g(x, y), C(float(y) * 1000.0f, float(y), b, 1.0f)) << x << ", " << y;
        }
}

TEST_P(GridLoops, UpdateReadsItsOwnViewBeforeWriting)
{
    FixedArray2D<C> g = numbered();
    const FixedArray2D<float> green = Vexel::colorChannelView<float, 1>(g);
    Vexel::gridUpdate(g, [](const C& e, float gr) { return e * gr; }, green);
    FixedArray2D<float> alpha = Vexel::colorChannelView<float, 3>(g);
    Vexel::gridUpdate(alpha, [](float a, const C& e) { return a + e.r; }, g);
    for (size_t y = 0; y < ny; ++y)
        for (size_t x = 0; x < nx; ++x)
        {
            const float fy = float(y);
            EXPECT_EQ(g(x, y), C(float(x) * fy, fy * fy, float(x * 100 + y) * fy, fy + float(x) * fy))
                << x << ", " << y;
        }
}

TEST_P(GridLoops, AnyFindsOneElementOfAStridedView)
{
    FixedArray2D<C> g = numbered();
    const FixedArray2D<float> alpha = Vexel::colorChannelView<float, 3>(g);
    EXPECT_FALSE(Vexel::gridAny(alpha, [](float a) { return a != 1.0f; }));
    g(nx - 1, ny - 1).a = 0.0f;
    EXPECT_TRUE(Vexel::gridAny(alpha, [](float a) { return a != 1.0f; }));
    EXPECT_TRUE(Vexel::gridAny(g, [](const C& e) { return e.a == 0.0f; }));
}

INSTANTIATE_TEST_SUITE_P(Pools, GridLoops, ::testing::Values(size_t(0), size_t(3), size_t(7)));

} // namespace
