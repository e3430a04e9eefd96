// Veriv HSV and RGB conversion: the hexcone values of the primaries and
// mixtures, hues outside [0, 1] and NaN hues, round trips, and the channel
// scaling of byte colors with its truncation (alpha comes back unchanged).

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Color3.h>
#include <veriv/Color4.h>
#include <veriv/ColorAlgo.h>
#include <veriv/Vec3.h>

#include <cmath>
#include <limits>

namespace {

using V3d = Veriv::Vec3<double>;
using C3c = Veriv::Color3<unsigned char>;
using C3f = Veriv::Color3<float>;
using C4c = Veriv::Color4<unsigned char>;
using C4f = Veriv::Color4<float>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

::testing::AssertionResult near(const V3d& a, const V3d& b, double e = 1e-12)
{
    // Each comparison is written as "within e", so a NaN in a channel makes its test false and the
    // assertion fails instead of passing unnoticed.
    if (std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e && std::fabs(a.z - b.z) <= e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// One table serves both directions, so hsv has to be the exact triple rgbToHsvDouble returns.
// Greys, white and black therefore carry hue 0 and black also saturation 0, although other hues
// would convert back to the same color.
struct HsvPair
{
    V3d rgb, hsv;
};

// Colors with their hexcone values.
const HsvPair pairs[] = {
    {V3d(1, 0, 0), V3d(0, 1, 1)},
    {V3d(1, 1, 0), V3d(1.0 / 6, 1, 1)},
    {V3d(0, 1, 0), V3d(1.0 / 3, 1, 1)},
    {V3d(0, 1, 1), V3d(0.5, 1, 1)},
    {V3d(0, 0, 1), V3d(2.0 / 3, 1, 1)},
    {V3d(1, 0, 1), V3d(5.0 / 6, 1, 1)},
    {V3d(0.5, 0.25, 0), V3d(1.0 / 12, 1, 0.5)},
    {V3d(0.2, 0.4, 0.4), V3d(0.5, 0.5, 0.4)},
    {V3d(0.5, 0.5, 0.5), V3d(0, 0, 0.5)},
    {V3d(1, 1, 1), V3d(0, 0, 1)},
    {V3d(0, 0, 0), V3d(0, 0, 0)},
};

// For (0.5, 0.25, 0) the value is the largest channel, 0.5, the saturation is the channel range
// over it, 0.5 / 0.5 = 1, and with red largest the hue is (0.25 - 0) / 0.5 / 6 = 1/12.
TEST(VerivHsv, RgbToHsvIsTheHexcone)
{
    for (const HsvPair& p : pairs)
        EXPECT_TRUE(near(Veriv::rgbToHsvDouble(p.rgb), p.hsv));
}

// For (0.5, 0.5, 0.4) the hue times 6 is exactly 3, so red drops to 0.4 * (1 - 0.5) = 0.2 while
// green and blue stay at 0.4.
TEST(VerivHsv, HsvToRgbIsTheHexcone)
{
    for (const HsvPair& p : pairs)
        EXPECT_TRUE(near(Veriv::hsvToRgbDouble(p.hsv), p.rgb));
}

TEST(VerivHsv, HueStaysBelowOne)
{
    // Just below red on the magenta side: the hue would round up to 1.
    const V3d hsv = Veriv::rgbToHsvDouble(V3d(1, 0, 1e-20));
    // The raw hue is about -1.7e-21, and adding 1 to it gives exactly 1.0 in double, which is
    // outside the half-open range.
    EXPECT_GE(hsv.x, 0.0);
    EXPECT_LT(hsv.x, 1.0);
}

// The rgb is the color expected for the hue at full saturation and value.
struct HueCase
{
    double hue;
    V3d rgb;
};

TEST(VerivHsv, HuesOutsideTheUnitWrapAndNanHuesCountAsZero)
{
    // Whole turns drop out: 7.25 acts as 0.25, which is 1.5 sixths and so halfway from yellow to
    // green, (0.5, 1, 0). -0.25 acts as 0.75, or 4.5 sixths, (0.5, 0, 1). Infinite hues have no
    // fraction and give red, as NaN does.
    const HueCase cases[] = {
        {1.0, V3d(1, 0, 0)},     {-0.25, V3d(0.5, 0, 1)}, {1.5, V3d(0, 1, 1)},  {7.25, V3d(0.5, 1, 0)},
        {-1.0, V3d(1, 0, 0)},    {-5.0 / 6, V3d(1, 1, 0)}, {nan, V3d(1, 0, 0)}, {inf, V3d(1, 0, 0)},
        {-inf, V3d(1, 0, 0)},    {3e15, V3d(1, 0, 0)},
    };
    for (const HueCase& c : cases)
    {
        SCOPED_TRACE(c.hue);
        // The tolerance is wider than the default because removing whole turns from a hue costs
        // low digits.
        EXPECT_TRUE(near(Veriv::hsvToRgbDouble(V3d(c.hue, 1, 1)), c.rgb, 1e-9));
    }
    // Huge hues still give channels in [0, v].
    const V3d huge = Veriv::hsvToRgbDouble(V3d(-1e300, 0.5, 0.75));
    for (int i = 0; i < 3; ++i)
    {
        // The lower bound is v * (1 - s) = 0.75 * 0.5 = 0.375. Which channel gets which value is
        // left open.
        EXPECT_GE(huge[i], 0.375);
        EXPECT_LE(huge[i], 0.75);
    }
}

TEST(VerivHsv, FloatColorsRoundTripOverAGrid)
{
    // The 11 steps a side include greys, which survive the round trip because a saturation of 0
    // makes the hue irrelevant.
    for (int r = 0; r <= 10; ++r)
        for (int g = 0; g <= 10; ++g)
            for (int b = 0; b <= 10; ++b)
            {
                const C3f rgb(r / 10.0f, g / 10.0f, b / 10.0f);
                const C3f back = Veriv::hsv2rgb(Veriv::rgb2hsv(rgb));
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(back[i], rgb[i], 1e-6);
                const C4f rgba(rgb.x, rgb.y, rgb.z, 0.25f);
                const C4f back4 = Veriv::hsv2rgb(Veriv::rgb2hsv(rgba));
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(back4[i], rgba[i], 1e-6);
                // Alpha takes no part in the conversion, so it is compared exactly while the other
                // channels get a tolerance.
                EXPECT_EQ(back4.a, 0.25f);
            }
}

TEST(VerivHsv, FloatColorsConvertWithoutClamping)
{
    EXPECT_EQ(Veriv::hsv2rgb(C3f(0, 1, 1)), C3f(1, 0, 0));
    EXPECT_EQ(Veriv::rgb2hsv(C4f(1, 0, 0, 0.5f)), C4f(0, 1, 1, 0.5f));
    EXPECT_EQ(Veriv::hsv2rgb(C4f(0, 1, 1, 0.5f)), C4f(1, 0, 0, 0.5f));
    // A value of 2 comes back as 2, so results above 1 are kept.
    EXPECT_EQ(Veriv::hsv2rgb(C3f(0, 0, 2)), C3f(2, 2, 2));
    EXPECT_EQ(Veriv::hsv2rgb(C3f(std::nanf(""), 1, 1)), C3f(1, 0, 0));
    EXPECT_EQ(Veriv::hsv2rgb(C4f(0.1f, 1, 1, -7)).a, -7.0f);
}

struct ByteCase
{
    C3c in, out;
};

TEST(VerivHsv, ByteColorsScaleBy255AndTruncate)
{
    // Orange (255, 128, 0) has hue 128 / 255 / 6, about 0.0837. Times 255 that is 21.3, stored as
    // 21. Blue has hue 2/3, which gives 170.
    const ByteCase toHsv[] = {
        {C3c(255, 0, 0), C3c(0, 255, 255)},
        {C3c(0, 0, 255), C3c(170, 255, 255)},
        {C3c(255, 128, 0), C3c(21, 255, 255)},
        {C3c(0, 0, 0), C3c(0, 0, 0)},
        {C3c(128, 128, 128), C3c(0, 0, 128)},
    };
    for (const ByteCase& c : toHsv)
        EXPECT_EQ(Veriv::rgb2hsv(c.in), c.out);
    // The way back from hue 21 gives green 21 * 6 = 126, not the 128 that produced it, so byte
    // colors do not round trip in general.
    const ByteCase toRgb[] = {
        {C3c(21, 255, 255), C3c(255, 126, 0)},
        {C3c(0, 0, 255), C3c(255, 255, 255)},
        {C3c(170, 255, 255), C3c(0, 0, 255)},
        {C3c(0, 255, 255), C3c(255, 0, 0)},
    };
    for (const ByteCase& c : toRgb)
        EXPECT_EQ(Veriv::hsv2rgb(c.in), c.out);
}

TEST(VerivHsv, FourChannelBytesDivideInFloatAndKeepAlpha)
{
    // These are the colors of the three-channel tables, so both overloads must agree on them.
    EXPECT_EQ(Veriv::rgb2hsv(C4c(255, 128, 0, 255)), C4c(21, 255, 255, 255));
    EXPECT_EQ(Veriv::hsv2rgb(C4c(21, 255, 255, 255)), C4c(255, 126, 0, 255));
    EXPECT_EQ(Veriv::rgb2hsv(C4c(0, 0, 255, 10)), C4c(170, 255, 255, 10));
    EXPECT_EQ(Veriv::hsv2rgb(C4c(0, 0, 255, 77)), C4c(255, 255, 255, 77));
    for (int alpha = 0; alpha < 256; ++alpha)
    {
        const auto a = static_cast<unsigned char>(alpha);
        EXPECT_EQ(Veriv::rgb2hsv(C4c(9, 99, 199, a)).a, a);
        EXPECT_EQ(Veriv::hsv2rgb(C4c(9, 99, 199, a)).a, a);
        // A grey passes every channel through the algorithm unchanged.
        EXPECT_EQ(Veriv::hsv2rgb(C3c(0, 0, a)), C3c(a, a, a));
        EXPECT_EQ(Veriv::hsv2rgb(C4c(0, 0, a, a)), C4c(a, a, a, a));
    }
}

} // namespace
