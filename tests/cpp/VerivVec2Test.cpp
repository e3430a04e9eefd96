// Veriv Vec2 over short, int, float and double: conversions by the one
// narrowing rule, wrapping arithmetic and the length forms (the
// small-vector path of the floating types, sqrtf + 0.5 for the integers).

#include "VerivVec2Cases.h"

namespace {

// ---------------------------------------------------------------------------
// Conversions and wrapping arithmetic of the integer types

using ShortCase = Vec2Case<V2s>;
class VerivV2sRules : public ::testing::TestWithParam<ShortCase>
{
};

TEST_P(VerivV2sRules, NarrowAndWrapModulo65536)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// Worked by the low 16 bits: 70000 - 65536 = 4464 and 40000 - 65536 = -25536, the latter also as
// 200 * 200. A fraction is cut toward zero before that. The last row converts the divisor first,
// so the components are divided by 2 and 3, not by 2.5 and 3.5.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV2sRules,
    ::testing::Values(
        ShortCase{"from V2i", [] { return V2s(V2i(70000, -1)); }, V2s(4464, -1)},
        ShortCase{"from V2f", [] { return V2s(V2f(1.9f, -1.9f)); }, V2s(1, -1)},
        ShortCase{"from 40000.0", [] { return V2s(V2d(40000.0, -2.5)); }, V2s(-25536, -2)},
        // NaN and values outside 32 bits give the intermediate's smallest
        // value, whose low 16 bits are 0.
        ShortCase{"from NaN and 1e10", [] { return V2s(V2d(dNan, 1e10)); }, V2s(0, 0)},
        ShortCase{"sum", [] { return V2s(32767, -32768) + V2s(1, -1); }, V2s(-32768, 32767)},
        ShortCase{"negation", [] { return -V2s(-32768, 0); }, V2s(-32768, 0)},
        ShortCase{"product", [] { return V2s(200, 3) * short(200); }, V2s(-25536, 600)},
        ShortCase{"truncating quotient", [] { return V2s(-7, 7) / short(2); }, V2s(-3, 3)},
        ShortCase{"smallest over -1", [] { return V2s(-32768, 5) / V2s(-1, -1); }, V2s(-32768, -5)},
        ShortCase{"converted divisor", [] { return V2s(10, 10) / V2s(V2d(2.5, 3.5)); }, V2s(5, 3)}));

using IntCase = Vec2Case<V2i>;
class VerivV2iRules : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(VerivV2iRules, NarrowAndWrapModulo2To32)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// NaN and -1e10 both give the smallest int, with no further narrowing. In the last row 65536
// squared is 2^32 and wraps to 0; the operand is also the target, so each component must be read
// before it is overwritten.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV2iRules,
    ::testing::Values(IntCase{"from V2d", [] { return V2i(V2d(-2.5, 7.99)); }, V2i(-2, 7)},
                      IntCase{"from NaN and -1e10", [] { return V2i(V2d(dNan, -1e10)); }, V2i(intMin, intMin)},
                      IntCase{"sum", [] { return V2i(intMax, 0) + V2i(1, 1); }, V2i(intMin, 1)},
                      IntCase{"smallest over -1", [] { return V2i(intMin, 1) / -1; }, V2i(intMin, -1)},
                      IntCase{"in-place smallest over -1", [] { V2i v(intMin, 6); return v /= V2i(-1, 4); },
                              V2i(intMin, 1)},
                      IntCase{"in-place self product", [] { V2i v(65536, 3); return v *= v; }, V2i(0, 9)}));

TEST(VerivVec2DivisionByZero, IntegersThrowAndFloatsGiveIeeeResults)
{
    EXPECT_THROW((void)(V2s(7, 7) / V2s(0, 1)), Zid::MathExc);
    // 0.5 is converted to short before the division, so the divisor is 0.
    EXPECT_THROW((void)(V2s(7, 7) / V2s(V2f(0.5f, 1))), Zid::MathExc);
    EXPECT_THROW((void)(V2i(7, 7) / V2i(1, 0)), Zid::MathExc);
    // The in-place form must throw before it changes anything, so v is compared afterwards.
    V2i v(7, 7);
    EXPECT_THROW(v /= 0, Zid::MathExc);
    EXPECT_EQ(v, V2i(7, 7));
    // A zero divisor is no error for the floating types: 1 / 0 is infinity and 0 / 0 is NaN.
    const V2f q = V2f(1, 0) / V2f(0, 0);
    EXPECT_EQ(q.x, fInf);
    EXPECT_TRUE(std::isnan(q.y));
    EXPECT_EQ((V2f(1, 1) / 0.0f).y, fInf);
}

TEST(VerivVec2Products, DotAndScalarCross)
{
    // ^ is the dot product, 3 * 5 + 4 * 6 = 39, and % the scalar cross product, 3 * 6 - 4 * 5 =
    // -2. The cross product changes sign when its operands are swapped, as the last two lines
    // show.
    EXPECT_EQ(V2i(3, 4).dot(V2i(5, 6)), 39);
    EXPECT_EQ(V2i(3, 4) ^ V2i(5, 6), 39);
    EXPECT_EQ(V2i(3, 4).cross(V2i(5, 6)), -2);
    EXPECT_EQ(V2i(3, 4) % V2i(5, 6), -2);
    // The result stays in the element type: 40000 wraps to -25536.
    EXPECT_EQ(V2s(200, 0).dot(V2s(200, 0)), -25536);
    EXPECT_EQ(V2d(1, 0).cross(V2d(0, 1)), 1.0);
    EXPECT_EQ(V2d(0, 1).cross(V2d(1, 0)), -1.0);
}

// ---------------------------------------------------------------------------
// Length

template <class V>
struct Vec2LengthCase
{
    V v;
    // The length has the element type, so for integer vectors it is rounded and can be a narrowed
    // NaN.
    typename V::BaseType length;
};

template <class V>
void PrintTo(const Vec2LengthCase<V>& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

using ShortLength = Vec2LengthCase<V2s>;
class VerivV2sLength : public ::testing::TestWithParam<ShortLength>
{
};

TEST_P(VerivV2sLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// Adding 0.5 and truncating rounds to nearest: the root of 8 is 2.83, giving 3.33 and so 3, while
// the root of 2 is 1.41, giving 1.91 and so 1.
INSTANTIATE_TEST_SUITE_P(Table, VerivV2sLength,
                         ::testing::Values(ShortLength{V2s(3, 4), 5}, ShortLength{V2s(2, 2), 3},
                                           ShortLength{V2s(1, 1), 1}, ShortLength{V2s(0, 0), 0},
                                           ShortLength{V2s(-5, 12), 13},
                                           // 80000 wraps to 14464, whose root is 120.3.
                                           ShortLength{V2s(200, 200), 120},
                                           // 40000 wraps to -25536: NaN narrows to 0.
                                           ShortLength{V2s(200, 0), 0}));

using IntLength = Vec2LengthCase<V2i>;
class VerivV2iLength : public ::testing::TestWithParam<IntLength>
{
};

TEST_P(VerivV2iLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// 46340 is the largest int whose square, 2147395600, fits in 32 bits; 46341 squared is 2147488281.
// Two squares of 32768 add up to 2^31, one more than intMax.
INSTANTIATE_TEST_SUITE_P(Table, VerivV2iLength,
                         ::testing::Values(IntLength{V2i(3, 4), 5}, IntLength{V2i(-3, -4), 5}, IntLength{V2i(2, 2), 3},
                                           IntLength{V2i(46340, 0), 46340},
                                           // The square sum wraps negative: NaN narrows to the
                                           // smallest int.
                                           IntLength{V2i(46341, 0), intMin}, IntLength{V2i(32768, 32768), intMin}));

template <class T>
void expectFloatLength(const Veriv::Vec2<T>& v, T expected)
{
    const T length = v.length();
    // Infinity and zero are compared exactly: the tolerance scales with the expected value, so it
    // would be infinite for one and 0 for the other.
    if (std::isinf(expected) || expected == T(0))
        EXPECT_EQ(length, expected);
    else
        EXPECT_NEAR(length, expected, expected * 2 * std::numeric_limits<T>::epsilon());
}

using FloatLength = Vec2LengthCase<V2f>;
class VerivV2fLength : public ::testing::TestWithParam<FloatLength>
{
};

TEST_P(VerivV2fLength, TakesTheSmallVectorPathBelowTwiceTheSmallestNormal)
{
    expectFloatLength(GetParam().v, GetParam().length);
}

// 1e-30 squared underflows to 0 and 3e-20 squared is subnormal, so a plain root would be 0 or
// imprecise. Large values get no such help: 3e30 squared overflows to infinity.
INSTANTIATE_TEST_SUITE_P(Table, VerivV2fLength,
                         ::testing::Values(FloatLength{V2f(3, 4), 5}, FloatLength{V2f(0, 0), 0},
                                           FloatLength{V2f(1e-30f, 0), 1e-30f}, FloatLength{V2f(0, -1e-30f), 1e-30f},
                                           FloatLength{V2f(3e-20f, 4e-20f), 5e-20f},
                                           FloatLength{V2f(3e30f, 4e30f), fInf}));

using DoubleLength = Vec2LengthCase<V2d>;
class VerivV2dLength : public ::testing::TestWithParam<DoubleLength>
{
};

TEST_P(VerivV2dLength, TakesTheSmallVectorPathBelowTwiceTheSmallestNormal)
{
    expectFloatLength(GetParam().v, GetParam().length);
}

// In double 1e-30 squared is a normal number and takes the plain root; it needs 1e-200 or 3e-170,
// whose squares underflow to 0, to reach the small-vector path.
INSTANTIATE_TEST_SUITE_P(Table, VerivV2dLength,
                         ::testing::Values(DoubleLength{V2d(3, 4), 5}, DoubleLength{V2d(1e-30, 0), 1e-30},
                                           DoubleLength{V2d(0, 1e-200), 1e-200},
                                           DoubleLength{V2d(3e-170, 4e-170), 5e-170}));

} // namespace
