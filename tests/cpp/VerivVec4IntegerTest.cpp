// Veriv Vec4 over unsigned char, short and int: wrapping arithmetic, the
// truncating division with its zero-divisor guard and the two length forms.

#include "VerivVec4IntegerCases.h"

namespace {

// ---------------------------------------------------------------------------
// Limits

TEST(VerivVec4IntegerLimits, AreTheTypeRangeWithEpsilonAndSmallestOne)
{
    // The limits come back in the element type, and epsilon and smallest are 1 because that is the
    // finest step between two integers.
    EXPECT_EQ(V4c::baseTypeMax(), 255);
    EXPECT_EQ(V4c::baseTypeMin(), 0);
    EXPECT_EQ(V4s::baseTypeMax(), 32767);
    EXPECT_EQ(V4s::baseTypeMin(), -32768);
    EXPECT_EQ(V4i::baseTypeMax(), intMax);
    EXPECT_EQ(V4i::baseTypeMin(), intMin);
    EXPECT_EQ(V4c::baseTypeEpsilon(), 1);
    EXPECT_EQ(V4s::baseTypeSmallest(), 1);
    EXPECT_EQ(V4i::dimensions(), 4);
}

// ---------------------------------------------------------------------------
// Conversions

TEST(VerivVec4IntegerConversion, NarrowsEveryComponentByTheOneRule)
{
    // Narrowing keeps the low bits and does not clamp: 70000 - 65536 is 4464, and -70000 + 65536
    // is -4464.
    EXPECT_EQ(V4s(V4i(70000, 1, -70000, 3)), V4s(4464, 1, -4464, 3));
    EXPECT_EQ(V4c(V4i(300, -1, 256, 7)), V4c(44, 255, 0, 7));
    // The fraction is dropped before the wrap: -1.5 becomes -1 and then 255, and 300.9 becomes 300
    // and then 44.
    EXPECT_EQ(V4c(V4f(1.9f, -1.5f, 300.9f, 256.7f)), V4c(1, 255, 44, 0));
    // NaN and values outside the intermediate integer: 0 for unsigned char
    // and short, the smallest int for int.
    EXPECT_EQ(V4i(Veriv::Vec4<double>(fNan, 1e10, -1e10, -2.7)), V4i(intMin, intMin, intMin, -2));
    // 40000 fits the intermediate integer, so it wraps to 40000 - 65536 = -25536, while 1e10 does
    // not fit and gives 0.
    EXPECT_EQ(V4s(V4f(fNan, 1e10f, 40000.0f, -7.9f)), V4s(0, 0, -25536, -7));
    EXPECT_EQ(V4c(V4f(1e30f, fNan, -1e30f, 255.9f)), V4c(0, 0, 0, 255));
}

// ---------------------------------------------------------------------------
// Wrapping arithmetic and truncating division

using CharCase = Vec4Case<V4c>;
class VerivV4cArithmetic : public ::testing::TestWithParam<CharCase>
{
};

// The operations sit in callables, so each one runs inside its own test and a failure is reported
// under the case that caused it.
TEST_P(VerivV4cArithmetic, WrapsModulo256AndDividesUnsigned)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// Each operand pair crosses or touches the edge of the range: 250 + 10 is 260 and leaves 4, 1 - 2
// leaves 255, and 200 * 2 is 400 and leaves 144. 255 / 2 has to be 127; a signed reading of the
// same byte would be -1 and give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV4cArithmetic,
    ::testing::Values(
        CharCase{"sum", [] { return V4c(250, 0, 1, 255) + V4c(10, 0, 255, 1); }, V4c(4, 0, 0, 0)},
        CharCase{"difference", [] { return V4c(1, 2, 3, 4) - V4c(2, 2, 2, 2); }, V4c(255, 0, 1, 2)},
        CharCase{"scalar product", [] { return V4c(200, 2, 3, 4) * static_cast<unsigned char>(2); },
                 V4c(144, 4, 6, 8)},
        CharCase{"negation", [] { return -V4c(1, 0, 255, 128); }, V4c(255, 0, 1, 128)},
        CharCase{"negate", [] { return V4c(1, 0, 255, 128).negate(); }, V4c(255, 0, 1, 128)},
        CharCase{"scalar quotient", [] { return V4c(7, 8, 9, 255) / static_cast<unsigned char>(2); },
                 V4c(3, 4, 4, 127)},
        CharCase{"quotient", [] { return V4c(7, 7, 7, 7) / V4c(2, 3, 4, 7); }, V4c(3, 2, 1, 1)}));

using ShortCase = Vec4Case<V4s>;
class VerivV4sArithmetic : public ::testing::TestWithParam<ShortCase>
{
};

// The operands are promoted to int in C++, so the wrap happens when the result goes back into a
// short.
TEST_P(VerivV4sArithmetic, WrapsModulo65536AndTruncatesQuotients)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// -32768 has no positive counterpart in short: its negation and its quotient by -1 are both 32768,
// which wraps back to -32768. -7 / 2 gives -3, toward zero, where rounding down would give -4.
// V4s(1) sets all four components to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV4sArithmetic,
    ::testing::Values(
        ShortCase{"sum", [] { return V4s(32767, -32768, 0, 1) + V4s(1); }, V4s(-32768, -32767, 1, 2)},
        ShortCase{"product", [] { return V4s(20000, 2, 3, 4) * V4s(2, 2, 2, 2); }, V4s(-25536, 4, 6, 8)},
        ShortCase{"negation", [] { return -V4s(-32768, 1, 0, 0); }, V4s(-32768, -1, 0, 0)},
        ShortCase{"truncating quotient", [] { return V4s(-7, 7, -32768, 0) / short(2); },
                  V4s(-3, 3, -16384, 0)},
        ShortCase{"smallest over -1", [] { return V4s(-32768, 0, 1, 2) / short(-1); }, V4s(-32768, 0, -1, -2)}));

using IntCase = Vec4Case<V4i>;
class VerivV4iArithmetic : public ::testing::TestWithParam<IntCase>
{
};

// Signed overflow is undefined in C++, as is dividing the smallest int by -1, so plain int
// operators would not be enough to guarantee these values.
TEST_P(VerivV4iArithmetic, WrapsModulo2To32WithoutUndefinedBehaviour)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// 65536 * 65536 is 2^32 and leaves 0. 3 * intMax is 2^32 + 2^31 - 3 and leaves 2147483645. In the
// self sum both operands are the same object, and intMax doubled is 2^32 - 2, which reads as -2.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV4iArithmetic,
    ::testing::Values(
        IntCase{"sum", [] { return V4i(intMax, 0, 0, 1) + V4i(1, 0, 0, intMax); }, V4i(intMin, 0, 0, intMin)},
        IntCase{"difference", [] { return V4i(intMin, 0, 0, 0) - V4i(1, 0, 0, 0); }, V4i(intMax, 0, 0, 0)},
        IntCase{"product", [] { return V4i(65536, 3, 0, 1) * V4i(65536, intMax, 0, 1); }, V4i(0, 2147483645, 0, 1)},
        IntCase{"in-place self sum", [] { V4i v(intMax, 1, 2, 3); return v += v; }, V4i(-2, 2, 4, 6)},
        IntCase{"truncating quotient", [] { return V4i(7, -7, 7, -7) / 2; }, V4i(3, -3, 3, -3)},
        IntCase{"smallest over -1", [] { return V4i(intMin, 6, -6, 1) / V4i(-1, -1, 4, 1); }, V4i(intMin, -6, -1, 1)},
        IntCase{"in-place smallest over -1", [] { V4i v(intMin, 0, 1, 2); return v /= -1; },
                V4i(intMin, 0, -1, -2)}));

TEST(VerivVec4IntegerDot, SumsInTheElementType)
{
    EXPECT_EQ(V4i(1, 2, 3, 4).dot(V4i(5, 6, 7, 8)), 70);
    EXPECT_EQ(V4i(1, 2, 3, 4) ^ V4i(5, 6, 7, 8), 70);
    // Each product is 256, so the sum of 512 leaves 0 in unsigned char. A dot product or squared
    // length of 0 does not prove that a vector is zero.
    EXPECT_EQ(V4c(16, 16, 0, 0).dot(V4c(16, 16, 0, 0)), 0);
    EXPECT_EQ(V4s(200, 0, 0, 0).length2(), -25536);
    // Four squares of 2^15 sum to 2^32, whose low 16 bits are 0.
    EXPECT_EQ(V4s(-32768, -32768, -32768, -32768).length2(), 0);
    // Two squares of 2^32 vanish modulo 2^32 and only the 1 from w remains.
    EXPECT_EQ(V4i(65536, 65536, 0, 1).length2(), 1);
}

// ---------------------------------------------------------------------------
// Division guard

struct Vec4DivisionByZeroCase
{
    const char* what;
    // Returns nothing, because only the exception matters. The casts to void in the table discard
    // the quotients.
    std::function<void()> divide;
};

void PrintTo(const Vec4DivisionByZeroCase& c, std::ostream* os)
{
    *os << c.what;
}

class VerivVec4DivisionByZero : public ::testing::TestWithParam<Vec4DivisionByZeroCase>
{
};

// A try block is used instead of EXPECT_THROW so that the message can be checked too. An exception
// of another type is not caught here and fails the test in the framework.
TEST_P(VerivVec4DivisionByZero, ThrowsMathExcDivisionByZero)
{
    try
    {
        GetParam().divide();
        FAIL() << "no exception";
    }
    catch (const Zid::MathExc& e)
    {
        // The string makes this a comparison of the text; two char pointers would be compared by
        // address.
        EXPECT_EQ(std::string(e.what()), "Division by zero");
    }
}

// One zero component is enough to throw. The guard has to look at the divisor after conversion:
// 0.5 becomes 0 in int and 256 becomes 0 in unsigned char, though neither source value is zero.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivVec4DivisionByZero,
    ::testing::Values(
        Vec4DivisionByZeroCase{"V4i by scalar", [] { (void)(V4i(1, 2, 3, 4) / 0); }},
        Vec4DivisionByZeroCase{"V4i by w of 0", [] { (void)(V4i(1, 2, 3, 4) / V4i(1, 1, 1, 0)); }},
        Vec4DivisionByZeroCase{"V4i by truncated 0.5", [] { (void)(V4i(1, 2, 3, 4) / V4i(V4f(0.5f, 1, 1, 1))); }},
        Vec4DivisionByZeroCase{"V4c by narrowed 256",
                               [] { (void)(V4c(10, 10, 10, 10) / V4c(V4i(256, 1, 1, 1))); }},
        Vec4DivisionByZeroCase{"V4s by scalar", [] { (void)(V4s(1, 2, 3, 4) / short(0)); }},
        Vec4DivisionByZeroCase{"V4s in place", [] { V4s v(1, 2, 3, 4); v /= V4s(1, 0, 1, 1); }}));

TEST(VerivVec4DivisionByZero, InPlaceFormsLeaveTheVectorUnchanged)
{
    V4i v(7, 8, 9, 10);
    // The zero is in the last component on purpose. A check made component by component while
    // dividing would leave (1, 1, 1, 10) before it threw.
    EXPECT_THROW(v /= V4i(7, 8, 9, 0), Zid::MathExc);
    EXPECT_EQ(v, V4i(7, 8, 9, 10));
    EXPECT_THROW(v /= 0, Zid::MathExc);
    EXPECT_EQ(v, V4i(7, 8, 9, 10));
    V4c c(7, 7, 7, 7);
    EXPECT_THROW(c /= static_cast<unsigned char>(0), Zid::MathExc);
    EXPECT_EQ(c, V4c(7, 7, 7, 7));
}

// ---------------------------------------------------------------------------
// Length

template <class V>
struct Vec4LengthCase
{
    V v;
    // Has the element type of the vector, as length() does, so an expected value is also bound by
    // that range.
    typename V::BaseType length;
};

template <class V>
void PrintTo(const Vec4LengthCase<V>& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

using CharLength = Vec4LengthCase<V4c>;
class VerivV4cLength : public ::testing::TestWithParam<CharLength>
{
};

TEST_P(VerivV4cLength, IsTheTruncatedRootOfTheWrappedSquareSumWithTheSmallLengthFallback)
{
    // The unary plus promotes unsigned char to int, so a failure prints a number instead of a
    // character.
    EXPECT_EQ(+GetParam().v.length(), +GetParam().length);
}

// The root is truncated: (1, 1, 1, 0) has the sum 3 and the length 1. For (16, 16, 16, 16) the sum
// wraps to 0, four components equal the largest, and 16 * 2 gives 32. 255 squared is 65025, which
// leaves 1 and so takes the fallback as well.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV4cLength,
    ::testing::Values(CharLength{V4c(0, 0, 0, 0), 0}, CharLength{V4c(3, 4, 0, 0), 5}, CharLength{V4c(1, 1, 1, 0), 1},
                      CharLength{V4c(3, 3, 0, 0), 4},
                      // 400 modulo 256 is 144.
                      CharLength{V4c(20, 0, 0, 0), 12}, CharLength{V4c(10, 10, 10, 10), 12},
                      // Square sums that wrap to 0 or 1 fall back to m times the
                      // truncated root of the count of components equal to m.
                      CharLength{V4c(16, 0, 0, 0), 16}, CharLength{V4c(16, 16, 0, 0), 16},
                      CharLength{V4c(16, 16, 16, 0), 16}, CharLength{V4c(16, 16, 16, 16), 32},
                      CharLength{V4c(0, 0, 0, 255), 255}, CharLength{V4c(1, 0, 0, 0), 1},
                      // 2 * 128 wraps to 0.
                      CharLength{V4c(128, 128, 128, 128), 0}));

using ShortLength = Vec4LengthCase<V4s>;
class VerivV4sLength : public ::testing::TestWithParam<ShortLength>
{
};

TEST_P(VerivV4sLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// Short rounds where unsigned char truncates: (1, 1, 1, 0) has the root 1.73 and gives 2 here. The
// square of 200 is 40000, which wraps to -25536, so the root is NaN.
INSTANTIATE_TEST_SUITE_P(Table, VerivV4sLength,
                         ::testing::Values(ShortLength{V4s(3, 4, 0, 0), 5}, ShortLength{V4s(1, 1, 1, 0), 2},
                                           ShortLength{V4s(16, 0, 0, 0), 16}, ShortLength{V4s(20, 0, 0, 0), 20},
                                           ShortLength{V4s(3, 3, 0, 0), 4}, ShortLength{V4s(0, 0, 0, 0), 0},
                                           // A negative wrapped square sum: NaN narrows to 0.
                                           ShortLength{V4s(200, 0, 0, 0), 0}));

using IntLength = Vec4LengthCase<V4i>;
class VerivV4iLength : public ::testing::TestWithParam<IntLength>
{
};

TEST_P(VerivV4iLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// 46341 is the first int whose square, 2147488281, exceeds the largest int. With (32768, 32768, 0,
// 0) each square fits, but their sum is exactly 2^31 and wraps to the smallest int.
INSTANTIATE_TEST_SUITE_P(Table, VerivV4iLength,
                         ::testing::Values(IntLength{V4i(3, 4, 0, 0), 5}, IntLength{V4i(1, 1, 0, 0), 1},
                                           IntLength{V4i(1, 1, 1, 1), 2}, IntLength{V4i(3, 3, 0, 0), 4},
                                           IntLength{V4i(0, 0, 0, -7), 7},
                                           // Negative wrapped square sums: NaN narrows to the
                                           // smallest int.
                                           IntLength{V4i(46341, 0, 0, 0), intMin},
                                           IntLength{V4i(32768, 32768, 0, 0), intMin}));

} // namespace
