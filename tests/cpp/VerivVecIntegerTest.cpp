// Veriv vectors over unsigned char, short and int: wrapping arithmetic,
// the division guards and the integer length forms.

#include "VerivVecIntegerCases.h"

namespace {

// ---------------------------------------------------------------------------
// Limits

TEST(VerivIntegerLimits, AreTheTypeRangeWithEpsilonAndSmallestOne)
{
    EXPECT_EQ(V3c::baseTypeMax(), 255);
    EXPECT_EQ(V3c::baseTypeMin(), 0);
    EXPECT_EQ(V3s::baseTypeMax(), 32767);
    EXPECT_EQ(V3s::baseTypeMin(), -32768);
    EXPECT_EQ(V3i::baseTypeMax(), intMax);
    EXPECT_EQ(V3i::baseTypeMin(), intMin);
    // std::numeric_limits reports an epsilon of 0 for integer types, so the 1 expected here is the
    // vector's own definition and not a value passed through.
    EXPECT_EQ(V3c::baseTypeEpsilon(), 1);
    EXPECT_EQ(V3s::baseTypeEpsilon(), 1);
    EXPECT_EQ(V3i::baseTypeEpsilon(), 1);
    // The smallest value is the least positive one, so it is 1 even for the signed types, whose
    // baseTypeMin is negative.
    EXPECT_EQ(V3c::baseTypeSmallest(), 1);
    EXPECT_EQ(V3s::baseTypeSmallest(), 1);
    EXPECT_EQ(V3i::baseTypeSmallest(), 1);
    EXPECT_EQ(V2i::baseTypeMin(), intMin);
}

// ---------------------------------------------------------------------------
// Wrapping arithmetic

template <class V>
struct ArithmeticCase
{
    const char* what;
    // Holding the operation as a callable makes it run inside the test body and not while the
    // table is built, so a failure belongs to its own row.
    std::function<V()> compute;
    V expected;
};

template <class V>
void PrintTo(const ArithmeticCase<V>& c, std::ostream* os)
{
    *os << c.what;
}

using CharCase = ArithmeticCase<V3c>;
// A TestWithParam fixture is bound to one parameter type, so each element type has a fixture and a
// table of its own.
class VerivV3cArithmetic : public ::testing::TestWithParam<CharCase>
{
};

TEST_P(VerivV3cArithmetic, WrapsModulo256)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// Results are reduced modulo 256: 200 + 100 = 300 gives 44, 1 - 5 = -4 gives 252, and 3 * 100 =
// 300 gives 44 again. The z component of the cross product is 0 * 0 - 1 * 1 = -1, stored as 255.
// Quotients drop the remainder, so 255 / 2 is 127.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV3cArithmetic,
    ::testing::Values(CharCase{"sum", [] { return V3c(200, 0, 0) + V3c(100, 0, 0); }, V3c(44, 0, 0)},
                      CharCase{"difference", [] { return V3c(1, 2, 3) - V3c(5, 5, 5); }, V3c(252, 253, 254)},
                      CharCase{"negation", [] { return -V3c(1, 0, 255); }, V3c(255, 0, 1)},
                      CharCase{"negate", [] { return V3c(1, 0, 255).negate(); }, V3c(255, 0, 1)},
                      CharCase{"scalar product", [] { return V3c(100, 1, 1) * static_cast<unsigned char>(3); },
                               V3c(44, 3, 3)},
                      CharCase{"component product", [] { return V3c(16, 2, 3) * V3c(16, 2, 100); },
                               V3c(0, 4, 44)},
                      CharCase{"cross", [] { return V3c(0, 1, 0).cross(V3c(1, 0, 0)); }, V3c(0, 0, 255)},
                      CharCase{"quotient", [] { return V3c(255, 7, 10) / V3c(2, 7, 3); }, V3c(127, 1, 3)}),
    VexelTest::CaseName());

using ShortCase = ArithmeticCase<V3s>;
class VerivV3sArithmetic : public ::testing::TestWithParam<ShortCase>
{
};

TEST_P(VerivV3sArithmetic, WrapsModulo65536AndTruncatesQuotients)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// Results past 32767 come back reduced by 65536: 60000 becomes -5536 and 40000 becomes -25536. The
// negation of -32768 and its quotient by -1 are both 32768, which wraps to -32768 again. Division
// truncates toward zero, so -7 / 2 is -3 and not -4.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV3sArithmetic,
    ::testing::Values(ShortCase{"sum", [] { return V3s(30000, 0, 0) + V3s(30000, 0, 0); }, V3s(-5536, 0, 0)},
                      ShortCase{"scalar product", [] { return V3s(20000, 0, 0) * short(2); }, V3s(-25536, 0, 0)},
                      ShortCase{"negation", [] { return -V3s(-32768, 1, 0); }, V3s(-32768, -1, 0)},
                      ShortCase{"truncating quotient", [] { return V3s(-7, 7, 0) / short(2); }, V3s(-3, 3, 0)},
                      ShortCase{"smallest over -1", [] { return V3s(-32768, 0, 0) / short(-1); },
                                V3s(-32768, 0, 0)},
                      ShortCase{"dot of squares", [] { return V3s(V3s(200, 0, 0).length2(), 0, 0); },
                                V3s(-25536, 0, 0)}),
    VexelTest::CaseName());

using IntCase = ArithmeticCase<V3i>;
class VerivV3iArithmetic : public ::testing::TestWithParam<IntCase>
{
};

// Signed int overflow is undefined in C++, and so is intMin / -1, so these results cannot come
// from the plain int operators. A change to the vector operators must keep the wrapping explicit.
TEST_P(VerivV3iArithmetic, WrapsModulo2To32WithoutUndefinedBehaviour)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// In the product row 65536 * 65536 is 2 to the 32nd and wraps to 0, while 3 * intMax is
// 6442450941, which leaves 2147483645. The in-place sum doubles intMax to 4294967294, read as -2.
// The in-place lambdas return a copy, since a deduced lambda return type drops the reference, so
// the local v does not dangle.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV3iArithmetic,
    ::testing::Values(
        IntCase{"sum", [] { return V3i(intMax, 0, 0) + V3i(1, 0, 0); }, V3i(intMin, 0, 0)},
        IntCase{"difference", [] { return V3i(intMin, 0, 0) - V3i(1, 0, 0); }, V3i(intMax, 0, 0)},
        IntCase{"negation", [] { return -V3i(intMin, 1, 0); }, V3i(intMin, -1, 0)},
        IntCase{"product", [] { return V3i(65536, 3, 0) * V3i(65536, intMax, 0); }, V3i(0, 2147483645, 0)},
        IntCase{"in-place sum", [] { V3i v(intMax, 1, 2); return v += V3i(intMax, 1, 2); }, V3i(-2, 2, 4)},
        IntCase{"smallest over -1", [] { return V3i(intMin, 6, -6) / V3i(-1, -1, 4); }, V3i(intMin, -6, -1)},
        IntCase{"smallest over scalar -1", [] { return V3i(intMin, 5, 0) / -1; }, V3i(intMin, -5, 0)},
        IntCase{"in-place smallest over -1", [] { V3i v(intMin, 0, 1); return v /= -1; }, V3i(intMin, 0, -1)},
        IntCase{"cross", [] { return V3i(1, 0, 0).cross(V3i(0, 1, 0)); }, V3i(0, 0, 1)},
        IntCase{"cross overflow", [] { return V3i(0, 65536, 0).cross(V3i(0, 0, 65536)); }, V3i(0, 0, 0)}),
    VexelTest::CaseName());

TEST(VerivIntegerDot, SumsInTheElementType)
{
    EXPECT_EQ(V3i(1, 2, 3).dot(V3i(4, 5, 6)), 32);
    EXPECT_EQ(V3i(1, 2, 3) ^ V3i(4, 5, 6), 32);
    // 200 * 2 = 400 leaves 144 modulo 256.
    EXPECT_EQ(V3c(200, 0, 0).dot(V3c(2, 0, 0)), 144);
    // 16 squared is 256 and wraps to 0, so a zero length2 does not prove that an unsigned char
    // vector is zero.
    EXPECT_EQ(V3c(16, 0, 0).length2(), 0);
    // Both large products are multiples of 2 to the 32nd and vanish, leaving the 1 of the last
    // component.
    EXPECT_EQ(V3i(65536, 65536, 1).dot(V3i(65536, 65536, 1)), 1);
    EXPECT_EQ(V2i(3, 4).dot(V2i(5, 6)), 39);
    // The Vec2 cross product is a scalar: 3 * 6 - 4 * 5 = -2.
    EXPECT_EQ(V2i(3, 4).cross(V2i(5, 6)), -2);
    // intMin * -1 is one more than intMax and wraps back to intMin.
    EXPECT_EQ(V2i(intMin, 0).cross(V2i(0, -1)), intMin);
}

// ---------------------------------------------------------------------------
// Division guards

struct DivisionByZeroCase
{
    const char* what;
    std::function<void()> divide;
};

void PrintTo(const DivisionByZeroCase& c, std::ostream* os)
{
    *os << c.what;
}

class VerivIntegerDivisionByZero : public ::testing::TestWithParam<DivisionByZeroCase>
{
};

TEST_P(VerivIntegerDivisionByZero, ThrowsMathExcDivisionByZero)
{
    // A division that throws nothing yields the helper's marker text, so it fails this comparison
    // as well.
    EXPECT_EQ(mathExcMessage(GetParam().divide), "Division by zero");
}

// The vector rows place the zero first, in the middle and last, so a guard that skips a component
// is noticed. The V3c row starts from 256, which narrows to 0 before the division sees it.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivIntegerDivisionByZero,
    ::testing::Values(DivisionByZeroCase{"V3i by scalar", [] { (void)(V3i(1, 2, 3) / 0); }},
                      DivisionByZeroCase{"V3i by vector", [] { (void)(V3i(1, 2, 3) / V3i(1, 0, 1)); }},
                      DivisionByZeroCase{"V3i by last component", [] { (void)(V3i(1, 2, 3) / V3i(1, 1, 0)); }},
                      DivisionByZeroCase{"V3s by scalar", [] { (void)(V3s(1, 2, 3) / short(0)); }},
                      DivisionByZeroCase{"V3c by vector",
                                         [] { (void)(V3c(10, 10, 10) / V3c(V3i(256, 1, 1))); }},
                      DivisionByZeroCase{"V2s by vector", [] { (void)(V2s(7, 7) / V2s(1, 0)); }},
                      DivisionByZeroCase{"V2i by scalar", [] { (void)(V2i(7, 7) / 0); }}),
    VexelTest::CaseName());

TEST(VerivIntegerDivisionByZero, InPlaceFormsLeaveTheVectorUnchanged)
{
    V3i v(7, 8, 9);
    // The zero stands last, after two divisors that would work. Dividing as the components are
    // visited would leave (1, 1, 9), so the whole divisor has to be tested before the first write.
    EXPECT_THROW(v /= V3i(7, 8, 0), Zid::MathExc);
    EXPECT_EQ(v, V3i(7, 8, 9));
    EXPECT_THROW(v /= 0, Zid::MathExc);
    EXPECT_EQ(v, V3i(7, 8, 9));
    V2s w(7, 7);
    EXPECT_THROW(w /= V2s(0, 1), Zid::MathExc);
    EXPECT_EQ(w, V2s(7, 7));
}

TEST(VerivIntegerDivision, ConvertedDivisorTestsItsNarrowedComponents)
{
    // The low 16 bits of 65536 are 0.
    EXPECT_THROW((void)(V3s(100, 1, 1) / V3s(V3i(65536, 1, 1))), Zid::MathExc);
    // Truncated float divisors: (2.9, 2.0, 1.5) divides by (2, 2, 1).
    EXPECT_EQ(V3c(10, 10, 10) / V3c(Veriv::Vec3<float>(2.9f, 2.0f, 1.5f)), V3c(5, 5, 10));
    // 0.5 truncates to 0 in the conversion, so a divisor that was non-zero as a float still
    // throws.
    EXPECT_THROW((void)(V3c(10, 10, 10) / V3c(Veriv::Vec3<float>(0.5f, 1, 1))), Zid::MathExc);
}

// ---------------------------------------------------------------------------
// Length

template <class V>
struct IntLengthCase
{
    V v;
    // The length has the element type, not a floating type, which is why it is subject to rounding
    // and wrapping.
    typename V::BaseType length;
};

template <class V>
void PrintTo(const IntLengthCase<V>& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

using CharLength = IntLengthCase<V3c>;
class VerivV3cLength : public ::testing::TestWithParam<CharLength>
{
};

TEST_P(VerivV3cLength, IsTheTruncatedRootOfTheWrappedSquareSumWithTheScaledFormBelow2)
{
    // The unary plus promotes unsigned char to int, so a failure prints numbers instead of
    // characters.
    EXPECT_EQ(+GetParam().v.length(), +GetParam().length);
}

// For (10, 10, 10) the sum 300 wraps to 44, whose root 6.63 truncates to 6. In the scaled form the
// components are divided by the largest one first: (16, 16, 0) becomes (1, 1, 0), the root of 2
// truncates to 1, and 16 * 1 is 16, not the 22 of the true length.
INSTANTIATE_TEST_SUITE_P(Table, VerivV3cLength,
                         ::testing::Values(CharLength{V3c(0, 0, 0), 0}, CharLength{V3c(1, 0, 0), 1},
                                           CharLength{V3c(1, 1, 1), 1}, CharLength{V3c(3, 4, 0), 5},
                                           CharLength{V3c(10, 10, 10), 6},
                                           // Square sums that wrap to 0 or 1 take the scaled form.
                                           CharLength{V3c(16, 0, 0), 16}, CharLength{V3c(16, 16, 0), 16},
                                           CharLength{V3c(0, 0, 255), 255}, CharLength{V3c(16, 16, 16), 16}),
                         VexelTest::CaseName());

using ShortLength = IntLengthCase<V3s>;
class VerivV3sLength : public ::testing::TestWithParam<ShortLength>
{
};

TEST_P(VerivV3sLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// The signed types round where unsigned char truncates: (1, 1, 1) has the root 1.73 and gives 2
// here but 1 in the table above. The sum 30000 still fits in a short and gives 173, while 200
// squared is 40000 and wraps to -25536.
INSTANTIATE_TEST_SUITE_P(Table, VerivV3sLength,
                         ::testing::Values(ShortLength{V3s(0, 0, 0), 0}, ShortLength{V3s(1, 1, 0), 1},
                                           ShortLength{V3s(1, 1, 1), 2}, ShortLength{V3s(-3, 0, 4), 5},
                                           ShortLength{V3s(100, 100, 100), 173},
                                           // A square sum that wraps negative has no root; the NaN
                                           // converts as any out-of-range value.
                                           ShortLength{V3s(200, 0, 0), 0}),
                         VexelTest::CaseName());

using IntLength = IntLengthCase<V3i>;
class VerivV3iLength : public ::testing::TestWithParam<IntLength>
{
};

TEST_P(VerivV3iLength, IsTheNearestIntegerToTheSinglePrecisionRoot)
{
    EXPECT_EQ(GetParam().v.length(), GetParam().length);
}

// The last two rows sit on either side of the overflow: 46340 squared is 2147395600 and fits,
// while 46341 squared is 2147488281, beyond intMax, and wraps negative. The expected intMin has
// low 16 bits of 0, the value the short table expects for its own negative sum.
INSTANTIATE_TEST_SUITE_P(Table, VerivV3iLength,
                         ::testing::Values(IntLength{V3i(0, 0, 0), 0}, IntLength{V3i(3, 4, 0), 5},
                                           IntLength{V3i(1, 1, 1), 2}, IntLength{V3i(0, -7, 0), 7},
                                           IntLength{V3i(46340, 0, 0), 46340},
                                           IntLength{V3i(46341, 0, 0), intMin}),
                         VexelTest::CaseName());

TEST(VerivVec2IntegerLength, FollowsTheSameRules)
{
    EXPECT_EQ(V2s(3, 4).length(), 5);
    // The root of 8 is 2.83 and rounds up to 3, while the root of 2 in the next line rounds down
    // to 1.
    EXPECT_EQ(V2s(2, 2).length(), 3);
    EXPECT_EQ(V2s(1, 1).length(), 1);
    EXPECT_EQ(V2s(0, 0).length(), 0);
    EXPECT_EQ(V2s(3, 4).length2(), 25);
}

} // namespace
