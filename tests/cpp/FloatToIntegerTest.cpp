// The two rules of every float-to-integer conversion at the ends of each
// signed type, from float and double: the truncation inside the range, and
// beyond it the most negative value (truncateOrLowest) or the nearer end
// (truncateOrClamp, 0 for NaN).

#include <gtest/gtest.h>

#include <veriv/FloatToInteger.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

template <class I, class S>
void expectBothRules(S value, I lowest, I clamp)
{
    SCOPED_TRACE(std::to_string(value));
    EXPECT_EQ(Veriv::truncateOrLowest<I>(value), lowest);
    EXPECT_EQ(Veriv::truncateOrClamp<I>(value), clamp);
}

// Both rules over the values that decide the range of I: -2^(n-1) and
// 2^(n-1) (exact in S), the neighbours of S between them, the infinities
// and NaN.
template <class I, class S>
void expectTheEnds()
{
    constexpr I low = std::numeric_limits<I>::min();
    constexpr I high = std::numeric_limits<I>::max();
    const S lowEnd = static_cast<S>(low);
    const S highEnd = -lowEnd;
    const S inf = std::numeric_limits<S>::infinity();
    const S below = std::nextafter(highEnd, S(0));
    const S above = std::nextafter(lowEnd, S(0));
    expectBothRules<I, S>(highEnd, low, high);
    expectBothRules<I, S>(below, static_cast<I>(below), static_cast<I>(below));
    expectBothRules<I, S>(lowEnd, low, low);
    expectBothRules<I, S>(above, static_cast<I>(above), static_cast<I>(above));
    expectBothRules<I, S>(std::nextafter(lowEnd, -inf), low, low);
    expectBothRules<I, S>(inf, low, high);
    expectBothRules<I, S>(-inf, low, low);
    expectBothRules<I, S>(std::numeric_limits<S>::quiet_NaN(), low, 0);
    expectBothRules<I, S>(S(-2.75), I(-2), I(-2));
    expectBothRules<I, S>(S(2.75), I(2), I(2));
    expectBothRules<I, S>(S(-0.5), I(0), I(0));
}

template <class Pair>
class FloatToInteger : public ::testing::Test
{
};

template <class I, class S>
struct Into
{
    using Integer = I;
    using Floating = S;
};

using Pairs = ::testing::Types<Into<std::int16_t, float>, Into<std::int16_t, double>, Into<std::int32_t, float>,
                               Into<std::int32_t, double>, Into<std::int64_t, float>, Into<std::int64_t, double>>;
TYPED_TEST_SUITE(FloatToInteger, Pairs);

TYPED_TEST(FloatToInteger, TruncatesInsideAndGivesTheRuleOutside)
{
    expectTheEnds<typename TypeParam::Integer, typename TypeParam::Floating>();
}

} // namespace
