// Veriv boxes: the empty box of each base type and extending by points
// and boxes.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "VerivPrinters.h"

#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include <limits>
#include <vector>

namespace {

template <class V>
class VerivBoxOf : public ::testing::Test
{
};

using BoxVectors = ::testing::Types<Veriv::Vec2<short>, Veriv::Vec2<int>, Veriv::Vec2<float>, Veriv::Vec2<double>,
                                    Veriv::Vec3<short>, Veriv::Vec3<int>, Veriv::Vec3<float>, Veriv::Vec3<double>>;
// Each TYPED_TEST below is instantiated once for every vector type in the list, so its body may
// use only what all of them offer.
TYPED_TEST_SUITE(VerivBoxOf, BoxVectors);

TYPED_TEST(VerivBoxOf, EmptyBoxHasMinAtTheLargestAndMaxAtTheLowestValue)
{
    using V = TypeParam;
    using T = typename V::BaseType;
    const Veriv::Box<V> box;
    for (int i = 0; i < V::dimensions(); ++i)
    {
        // The corners are inverted on purpose, so that the first point added replaces both of
        // them.
        EXPECT_EQ(box.min[i], std::numeric_limits<T>::max());
        // lowest() is needed because min() of a floating-point type is its smallest positive
        // normal value, not its most negative one.
        EXPECT_EQ(box.max[i], std::numeric_limits<T>::lowest());
    }
    EXPECT_TRUE(box.isEmpty());
}

TYPED_TEST(VerivBoxOf, ExtendingTheEmptyBoxByAPointGivesThatPoint)
{
    using V = TypeParam;
    Veriv::Box<V> box;
    // A negative point would expose an empty box whose max started at zero or at a small positive
    // number, since max would then stay above -3.
    const V point(typename V::BaseType(-3));
    box.extendBy(point);
    EXPECT_EQ(box, Veriv::Box<V>(point));
    EXPECT_FALSE(box.isEmpty());

    box.makeEmpty();
    EXPECT_EQ(box, Veriv::Box<V>());
}

// The largest value as min and the lowest as max are neutral when corners are combined by
// componentwise minimum and maximum.
TYPED_TEST(VerivBoxOf, ExtendingByAnEmptyBoxChangesNothing)
{
    using V = TypeParam;
    Veriv::Box<V> box(V(typename V::BaseType(1)), V(typename V::BaseType(2)));
    const Veriv::Box<V> before = box;
    box.extendBy(Veriv::Box<V>());
    EXPECT_EQ(box, before);
}

using V3f = Veriv::Vec3<float>;
using Box3f = Veriv::Box<V3f>;

// An empty list of points stands for a box that was never extended, so its expected value is the
// empty box.
struct ExtendCase
{
    std::vector<V3f> points;
    Box3f expected;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter.
void PrintTo(const ExtendCase& c, std::ostream* os)
{
    *os << c.points.size() << " points";
}

class VerivBoxExtend : public ::testing::TestWithParam<ExtendCase>
{
};

TEST_P(VerivBoxExtend, LowersMinAndRaisesMaxAxisByAxis)
{
    Box3f box;
    for (const V3f& p : GetParam().points)
        box.extendBy(p);
    EXPECT_EQ(box, GetParam().expected);
}

// In the third case min takes x and z from the first point and y from the second, giving (1, 0,
// -1), while max becomes (2, 5, 0). A corner need not be any of the points.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivBoxExtend,
    ::testing::Values(ExtendCase{{}, Box3f()}, ExtendCase{{V3f(1, 2, 3)}, Box3f(V3f(1, 2, 3), V3f(1, 2, 3))},
                      ExtendCase{{V3f(1, 5, -1), V3f(2, 0, 0)}, Box3f(V3f(1, 0, -1), V3f(2, 5, 0))},
                      ExtendCase{{V3f(0, 0, 0), V3f(-1, 7, 2), V3f(3, -2, 1)}, Box3f(V3f(-1, -2, 0), V3f(3, 7, 2))}),
    VexelTest::CaseName());

// Only min x and max y lie outside the old box, so only those two components change.
TEST(VerivBoxExtend, ByABoxTakesInBothCorners)
{
    Box3f box(V3f(0, 0, 0), V3f(1, 1, 1));
    box.extendBy(Box3f(V3f(-1, 0.5f, 0.5f), V3f(0.5f, 3, 0.5f)));
    EXPECT_EQ(box, Box3f(V3f(-1, 0, 0), V3f(1, 3, 1)));
}

// Equal corners hold one point and are not empty. One inverted axis is enough: y in the third box,
// x in the fourth.
TEST(VerivBoxEmpty, IsMaxBelowMinOnAnyAxis)
{
    using V2i = Veriv::Vec2<int>;
    EXPECT_FALSE(Veriv::Box<V2i>(V2i(0, 0), V2i(0, 0)).isEmpty());
    EXPECT_FALSE(Veriv::Box<V2i>(V2i(0, 0), V2i(1, 1)).isEmpty());
    EXPECT_TRUE(Veriv::Box<V2i>(V2i(0, 0), V2i(1, -1)).isEmpty());
    EXPECT_TRUE(Veriv::Box<V2i>(V2i(2, 0), V2i(1, 1)).isEmpty());
}

} // namespace
