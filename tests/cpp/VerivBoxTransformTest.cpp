// Veriv box transform and the saturating conversions of integer corners.

#include <gtest/gtest.h>

#include "ArrayTestSupport.h"
#include "VerivPrinters.h"

#include <veriv/BoxTransform.h>
#include <zid/ZidExc.h>

#include <cmath>
#include <limits>

namespace {

using Veriv::Box;
using Veriv::Matrix44;
using Veriv::Vec3;

// Fractions are cut toward zero, so -1.9 gives -1. The limit is that of the target type: 1e9 fits
// an int but becomes 32767 as a short.
TEST(VerivSaturate, ClampsTruncatesAndMapsNanToZero)
{
    struct Case
    {
        double value;
        short asShort;
        int asInt;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{1.9, 1, 1}, Case{-1.9, -1, -1}, Case{1e9, 32767, 1000000000},
                          Case{-1e12, -32768, std::numeric_limits<int>::min()}, Case{inf, 32767, 2147483647},
                          Case{-inf, -32768, std::numeric_limits<int>::min()}, Case{nan, 0, 0}})
    {
        EXPECT_EQ(Veriv::saturateTo<short>(c.value), c.asShort) << c.value;
        EXPECT_EQ(Veriv::saturateTo<int>(c.value), c.asInt) << c.value;
    }
    EXPECT_EQ(Veriv::saturateTo<short>(2147483647), 32767);
    // A float target does not clamp to its largest finite value: doubles beyond it become infinity
    // of the same sign. The largest float itself is kept.
    EXPECT_EQ(Veriv::saturateTo<float>(std::numeric_limits<double>::max()), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Veriv::saturateTo<float>(-std::numeric_limits<double>::max()), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Veriv::saturateTo<float>(double(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
}

// Integer limits clamp to the limits of the narrower type, so the converted box equals that type's
// own empty or infinite box.
TEST(VerivBoxConversion, EmptyAndInfiniteBoxesStaySo)
{
    Box<Vec3<int>> infinite;
    infinite.makeInfinite();
    EXPECT_TRUE(Box<Vec3<short>>(infinite).isInfinite());
    EXPECT_EQ(Box<Vec3<short>>(Box<Vec3<int>>()), Box<Vec3<short>>());
    EXPECT_EQ(Box<Vec3<short>>(Box<Vec3<double>>()), Box<Vec3<short>>());
    // The largest double becomes infinity as a float, so this box is not equal to a default float
    // box. It still counts as empty because min lies above max.
    const Box<Vec3<float>> fromDouble{Box<Vec3<double>>()};
    EXPECT_TRUE(std::isinf(fromDouble.min.x) && fromDouble.min.x > 0);
    EXPECT_TRUE(fromDouble.isEmpty());
}

TEST(VerivBoxTransform, IntegerZeroWeightThrows)
{
    // These two entries make the weight of a point equal to its z. The box has corners at z = 0,
    // where an integer division has no result.
    Matrix44<float> m;
    m[2][3] = 1;
    m[3][3] = 0;
    const Box<Vec3<int>> box(Vec3<int>(0), Vec3<int>(2));
    EXPECT_EQ(VexelTest::messageOf<Zid::MathExc>([&] { Veriv::transform(box, m); }), "Division by zero");
}

TEST(VerivBoxTransform, ProjectiveFloatCorners)
{
    Matrix44<float> m;
    m[2][3] = 1;
    m[3][3] = 0;
    const Box<Vec3<float>> r = Veriv::transform(Box<Vec3<float>>(Vec3<float>(1), Vec3<float>(2)), m);
    // The weight is again z, here 1 or 2. The smallest x is 1 / 2 and the largest 2 / 1, the same
    // holds for y, and z / z is 1 at every corner.
    EXPECT_EQ(r, Box<Vec3<float>>(Vec3<float>(0.5f, 0.5f, 1), Vec3<float>(2, 2, 1)));
}

TEST(VerivBoxTransform, IntegerAffineSumsSaturateOnce)
{
    Matrix44<double> m;
    m[0][0] = 2;
    m[3][0] = -1e10;
    const int top = std::numeric_limits<int>::max();
    const Box<Vec3<int>> box(Vec3<int>(top - 1), Vec3<int>(top));
    const Box<Vec3<int>> r = Veriv::transform(box, m);
    // 2 * max does not fit in an int; adding the translation (clamped to the
    // lowest int) brings the sum back in range.
    EXPECT_EQ(r.min.x, top - 3);
    // Twice top minus (top + 1) leaves top - 1. Clamping the product before adding the translation
    // would have given -1 instead.
    EXPECT_EQ(r.max.x, top - 1);
    EXPECT_EQ(r.max.y, top);
}

} // namespace
