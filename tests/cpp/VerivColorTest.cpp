// Veriv colors: layout, conversion between channel types (no scaling,
// bytes by truncation with NaN and out-of-range values giving 0), unsigned
// char arithmetic modulo 256 with its zero-divisor errors, IEEE float
// results, and the limits.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Color3.h>
#include <veriv/Color4.h>
#include <veriv/Vec3.h>

#include <zid/ZidExc.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using C3c = Veriv::Color3<unsigned char>;
using C3f = Veriv::Color3<float>;
using C4c = Veriv::Color4<unsigned char>;
using C4f = Veriv::Color4<float>;
using C4i = Veriv::Color4<int>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// Layout and construction

TEST(VerivColorLayout, ChannelsAreStoredBackToBack)
{
    const C4c c(1, 2, 3, 4);
    // The walk from the first channel through a plain pointer must meet the same values as
    // operator[]. Four different values make a swapped or padded channel show.
    const unsigned char* flat = &c.r;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(flat[i], i + 1);
        EXPECT_EQ(c[i], i + 1);
    }
    // Code that treats an array of colors as packed channel data depends on these sizes, so a
    // color can hold nothing but its channels.
    EXPECT_EQ(sizeof(C3c), 3u);
    EXPECT_EQ(sizeof(C4f), 4 * sizeof(float));
    C3c d(7, 8, 9);
    EXPECT_EQ(d.x, 7);
    EXPECT_EQ(d.z, 9);
}

TEST(VerivColorLayout, DefaultColorsAreZero)
{
    EXPECT_EQ(C3c(), C3c(0, 0, 0));
    EXPECT_EQ(C3f(), C3f(0, 0, 0));
    EXPECT_EQ(C4c(), C4c(0, 0, 0, 0));
    EXPECT_EQ(C4f(), C4f(0, 0, 0, 0));
    // One value fills every channel, alpha included, so C4f(7) is not an opaque grey with alpha 1.
    EXPECT_EQ(C4f(7), C4f(7, 7, 7, 7));
    EXPECT_EQ(C3c(7), C3c(7, 7, 7));
}

TEST(VerivColorLayout, ValuesInAndOut)
{
    C4f c;
    c.setValue(1, 2, 3, 4);
    float r, g, b, a;
    c.getValue(r, g, b, a);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(a, 4);
    C4f d;
    c.getValue(d);
    EXPECT_EQ(d, c);
    // Writing through the index changes the named channel. The final inequality also shows that d
    // holds its own values and c was left alone.
    d[3] = 9;
    EXPECT_EQ(d.a, 9);
    EXPECT_NE(d, c);
}

// The channel is the expected byte, kept as an int so that the table reads as plain numbers.
struct ByteConversion
{
    double value;
    int channel;
};

TEST(VerivColorConversion, FloatingValuesTruncateToTheLowEightBits)
{
    // Truncation toward zero comes first, then the low eight bits are kept: 300.7 becomes 300 and
    // then 300 - 256 = 44, -1.5 becomes -1 and then 255, and -256.5 becomes -256 and then 0. The
    // values of 9.2e18 still fit a signed 64-bit integer and give 0 because they are multiples of
    // 256, whereas 1e30 gives 0 for being out of range.
    const ByteConversion cases[] = {
        {300, 44}, {-1.5, 255}, {1e30, 0},    {nan, 0},        {2.9, 2},   {300.7, 44},
        {255.9, 255}, {0.5, 0}, {-1e30, 0},   {-256.5, 0},     {9.2e18, 0}, {-9.2e18, 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const ByteConversion& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(C3c(Veriv::Vec3<double>(c.value, 0, c.value)), C3c(c.channel, 0, c.channel));
        EXPECT_EQ(C4c(Veriv::Color4<double>(c.value)), C4c(c.channel));
        // Narrowing to float first must not change the outcome; 300.7 and 255.9 stay on the same
        // side of the next integer.
        EXPECT_EQ(C4c(C4f(float(c.value))), C4c(c.channel));
    }
}

TEST(VerivColorConversion, IntegersKeepTheirLowBits)
{
    // -1 has all its bits set, so its low byte is 255, while 256 has only a higher bit and leaves
    // 0.
    EXPECT_EQ(C3c(Veriv::Vec3<int>(300, -1, 256)), C3c(44, 255, 0));
    EXPECT_EQ(C4c(C4i(300, -1, 0, 256)), C4c(44, 255, 0, 0));
    EXPECT_EQ(C3c(Veriv::Color3<int>(300, -1, 256)), C3c(44, 255, 0));
    // 16777217 is 2^24 + 1, which float cannot hold. It rounds to the even neighbor 16777216.
    EXPECT_EQ(C3f(Veriv::Color3<int>(16777217, -1, 3)), C3f(16777216.0f, -1, 3));
}

TEST(VerivColorConversion, NothingIsScaledBetweenChannelTypes)
{
    EXPECT_EQ(C3f(C3c(255, 128, 0)), C3f(255, 128, 0));
    // A float channel of 1.0 becomes byte 1, not 255, so a color kept in [0, 1] must be scaled by
    // the caller before this conversion.
    EXPECT_EQ(C3c(C3f(0.5f, 1.0f, 254.9f)), C3c(0, 1, 254));
    EXPECT_EQ(C4c(C4f(0.5f, 0.5f, 0.5f, 1.0f)), C4c(0, 0, 0, 1));
    EXPECT_EQ(C4f(C4c(255, 128, 0, 255)), C4f(255, 128, 0, 255));
    // The double 0.1 narrows to the same float as the literal 0.1f, so exact comparison works.
    EXPECT_EQ(C4f(Veriv::Color4<double>(0.1)).r, 0.1f);
    EXPECT_EQ(C3f(Veriv::Vec3<double>(0.1, 0, 0)).x, 0.1f);
}

// ---------------------------------------------------------------------------
// Unsigned char arithmetic

TEST(VerivColorByteArithmetic, ThreeChannelsWrapModulo256)
{
    // The result is computed while the table is being built, so an exception from one operator
    // would end the test before any row is compared.
    struct Case
    {
        const char* name;
        C3c result, expected;
    };
    // Sums, differences and products keep the low byte: 200 + 100 = 300 gives 44, 10 - 20 = -10
    // gives 246, and 16 * 20 = 320 gives 64. Quotients never wrap and just truncate, as 255 / 2
    // gives 127. The rows with the scalar on the left check that the operands are not swapped.
    const Case cases[] = {
        {"sum", C3c(200, 100, 16) + C3c(100, 200, 20), C3c(44, 44, 36)},
        {"difference", C3c(10, 30, 255) - C3c(20, 20, 20), C3c(246, 10, 235)},
        {"scalar difference", C3c(10, 30, 255) - static_cast<unsigned char>(20), C3c(246, 10, 235)},
        {"scalar sum", C3c(200, 0, 255) + static_cast<unsigned char>(100), C3c(44, 100, 99)},
        {"scalar minus color", static_cast<unsigned char>(5) - C3c(10, 5, 0), C3c(251, 0, 5)},
        {"negation", -C3c(0, 1, 255), C3c(0, 255, 1)},
        {"product", C3c(16, 2, 255) * C3c(20, 200, 2), C3c(64, 144, 254)},
        {"scalar product", C3c(16, 128, 3) * static_cast<unsigned char>(20), C3c(64, 0, 60)},
        {"scalar times color", static_cast<unsigned char>(20) * C3c(16, 128, 3), C3c(64, 0, 60)},
        {"quotient", C3c(7, 9, 255) / C3c(2, 2, 2), C3c(3, 4, 127)},
        {"scalar quotient", C3c(7, 9, 255) / static_cast<unsigned char>(2), C3c(3, 4, 127)},
        {"scalar over color", static_cast<unsigned char>(10) / C3c(3, 7, 10), C3c(3, 1, 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(VerivColorByteArithmetic, FourChannelsWrapModulo256)
{
    using U = unsigned char;
    struct Case
    {
        const char* name;
        C4c result, expected;
    };
    // Alpha is treated like the other channels: adding 100 turns alpha 7 into 107, and 2 * 128 =
    // 256 turns it into 0. The product 255 * 255 = 65025 is 254 * 256 + 1, hence 1.
    const Case cases[] = {
        {"scalar sum", C4c(200, 100, 3, 7) + U(100), C4c(44, 200, 103, 107)},
        {"scalar difference", C4c(1, 0, 0, 0) - U(2), C4c(255, 254, 254, 254)},
        {"negation", -C4c(1, 0, 0, 0), C4c(255, 0, 0, 0)},
        {"scalar quotient", C4c(7, 9, 255, 4) / U(2), C4c(3, 4, 127, 2)},
        {"sum", C4c(255, 1, 2, 128) + C4c(1, 1, 254, 128), C4c(0, 2, 0, 0)},
        {"product", C4c(16, 3, 255, 2) * C4c(16, 3, 255, 128), C4c(0, 9, 1, 0)},
        {"scalar over color", U(8) / C4c(1, 2, 3, 9), C4c(8, 4, 2, 0)},
        {"scalar minus color", U(0) - C4c(1, 2, 0, 255), C4c(255, 254, 0, 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(VerivColorByteArithmetic, InPlaceMembersReturnSelf)
{
    // Each step starts from the result of the one before, so reordering them changes the expected
    // values. The first channel runs 200, 44, 250, 244, 122, 134. Comparing addresses shows that
    // the operators return the object itself, not a copy.
    C4c c(200, 100, 3, 7);
    EXPECT_EQ(&(c += C4c(100)), &c);
    EXPECT_EQ(c, C4c(44, 200, 103, 107));
    EXPECT_EQ(&(c -= C4c(50)), &c);
    EXPECT_EQ(c, C4c(250, 150, 53, 57));
    EXPECT_EQ(&(c *= static_cast<unsigned char>(2)), &c);
    EXPECT_EQ(c, C4c(244, 44, 106, 114));
    EXPECT_EQ(&(c /= C4c(2, 4, 1, 3)), &c);
    EXPECT_EQ(c, C4c(122, 11, 106, 38));
    EXPECT_EQ(&c.negate(), &c);
    EXPECT_EQ(c, C4c(134, 245, 150, 218));

    C3c d(1, 2, 3);
    // 2 * 200 = 400 leaves 144 and 3 * 200 = 600 leaves 88.
    EXPECT_EQ(&(d *= C3c(200, 200, 200)), &d);
    EXPECT_EQ(d, C3c(200, 144, 88));
    EXPECT_EQ(&d.negate(), &d);
    EXPECT_EQ(d, C3c(56, 112, 168));
}

TEST(VerivColorByteArithmetic, ZeroDivisorsThrowBeforeAnythingIsWritten)
{
    using U = unsigned char;
    C3c c3(4, 4, 4);
    C4c c4(4, 4, 4, 4);
    // Only Zid::MathExc is caught here. Another exception type escapes and fails the test, and a
    // normal return is reported as a failure.
    const auto expectDivisionByZero = [](auto f) {
        try
        {
            f();
            ADD_FAILURE() << "no exception";
        }
        catch (const Zid::MathExc& e)
        {
            EXPECT_EQ(std::string(e.what()), "Division by zero");
        }
    };
    // The zero sits in different channels from call to call, so a test of the first divisor
    // channel alone would not be enough.
    expectDivisionByZero([&] { (void)(c3 / C3c(1, 0, 1)); });
    expectDivisionByZero([&] { (void)(c3 / U(0)); });
    expectDivisionByZero([&] { (void)(U(10) / C3c(1, 1, 0)); });
    expectDivisionByZero([&] { c3 /= C3c(1, 1, 0); });
    expectDivisionByZero([&] { c3 /= U(0); });
    expectDivisionByZero([&] { (void)(c4 / C4c(1, 2, 0, 1)); });
    expectDivisionByZero([&] { (void)(c4 / C4c(1, 2, 3, 0)); });
    expectDivisionByZero([&] { (void)(c4 / U(0)); });
    expectDivisionByZero([&] { (void)(U(8) / C4c(0, 1, 1, 1)); });
    // The leading 2s matter: dividing channel by channel would have left 2, 2, 2 in c4 by the time
    // the zero was met, and the comparison at the end would show it.
    expectDivisionByZero([&] { c4 /= C4c(2, 2, 2, 0); });
    expectDivisionByZero([&] { c4 /= U(0); });
    EXPECT_EQ(c3, C3c(4, 4, 4));
    EXPECT_EQ(c4, C4c(4, 4, 4, 4));
}

TEST(VerivColorIntArithmetic, WrapsWithoutOverflow)
{
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    // Plain signed arithmetic has no defined result for these. The expected values are those of
    // 32-bit two's complement: the maximum plus 1 is the minimum, and the maximum times 2 is 2^32
    // - 2, which reads as -2.
    EXPECT_EQ(C4i(intMax) + C4i(1), C4i(intMin));
    // The true quotient, 2^31, does not fit an int and wraps back to the minimum. A zero divisor
    // still throws, as the last check shows.
    EXPECT_EQ(C4i(intMin) / -1, C4i(intMin));
    EXPECT_EQ(-C4i(intMin), C4i(intMin));
    EXPECT_EQ(C4i(intMax) * 2, C4i(-2));
    EXPECT_THROW((void)(C4i(1) / C4i(1, 1, 1, 0)), Zid::MathExc);
}

// ---------------------------------------------------------------------------
// Float arithmetic

TEST(VerivColorFloatArithmetic, IsIeeeWithoutDivisorTests)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(C3f(1, 2, 3) / 0.0f, C3f(inf, inf, inf));
    // The channels are checked one by one because 0 / 0 is NaN, which is unequal to everything,
    // itself included.
    const C4f q = C4f(1, -2, 0, 4) / 0.0f;
    EXPECT_EQ(q.r, inf);
    EXPECT_EQ(q.g, -inf);
    EXPECT_TRUE(std::isnan(q.b));
    EXPECT_EQ(10.0f / C4f(2, 4, 5, 10), C4f(5, 2.5f, 2, 1));
    EXPECT_EQ(10.0f - C4f(1, 2, 3, 4), C4f(9, 8, 7, 6));
    EXPECT_EQ(C4f(1, 2, 3, 4) * C4f(2, 2, 2, 0.5f), C4f(2, 4, 6, 2));
    EXPECT_EQ(C3f(0.5f, 1, 2) * 2.0f, C3f(1, 2, 4));
    EXPECT_EQ(2.0f * C3f(0.5f, 1, 2), C3f(1, 2, 4));
    EXPECT_EQ(1.0f + C3f(0.5f, 1, 2), C3f(1.5f, 2, 3));
    // Negation must flip the sign bit. Computing 0 - x would give +0 here, and operator== could
    // not tell the difference, since it takes both zeros as equal.
    EXPECT_TRUE(std::signbit((-C4f(0, 1, 2, 3)).r));
    EXPECT_TRUE(C4f(0.0f) == C4f(-0.0f));
    EXPECT_FALSE(C4f(std::nanf("")) == C4f(std::nanf("")));
}

// ---------------------------------------------------------------------------
// Limits

TEST(VerivColorLimits, AreThoseOfTheChannelType)
{
    EXPECT_EQ(C3c::dimensions(), 3);
    EXPECT_EQ(C4c::dimensions(), 4);
    // These differ from std::numeric_limits, whose epsilon for integer types is 0. For a byte the
    // smallest step and the smallest positive value are both 1.
    EXPECT_EQ(C3c::baseTypeEpsilon(), 1);
    EXPECT_EQ(C4c::baseTypeEpsilon(), 1);
    EXPECT_EQ(C3c::baseTypeMax(), 255);
    EXPECT_EQ(C4c::baseTypeMax(), 255);
    EXPECT_EQ(C3c::baseTypeMin(), 0);
    EXPECT_EQ(C4c::baseTypeMin(), 0);
    EXPECT_EQ(C3c::baseTypeSmallest(), 1);
    EXPECT_EQ(C4c::baseTypeSmallest(), 1);
    EXPECT_EQ(C3f::baseTypeEpsilon(), std::ldexp(1.0f, -23));
    EXPECT_EQ(C4f::baseTypeEpsilon(), std::ldexp(1.0f, -23));
    EXPECT_EQ(C4f::baseTypeMax(), std::numeric_limits<float>::max());
    // The minimum is the most negative value, not the smallest positive normal number that
    // std::numeric_limits<float>::min() returns. That number, 2^-126, is baseTypeSmallest.
    EXPECT_EQ(C4f::baseTypeMin(), -std::numeric_limits<float>::max());
    EXPECT_EQ(C3f::baseTypeMin(), -std::numeric_limits<float>::max());
    EXPECT_EQ(C4f::baseTypeSmallest(), std::ldexp(1.0f, -126));
}

} // namespace
