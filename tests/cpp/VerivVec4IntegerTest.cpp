// Veriv Vec4 over unsigned char, short and int: wrapping arithmetic, the
// truncating division with its zero-divisor guard, the two length forms and
// the two normalization forms, the projections in the element type and the
// product with a 4x4 matrix in the matrix's type.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Vec4.h>
#include <veriv/Vec4MatrixProduct.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <zid/ZidExc.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using V4c = Veriv::Vec4<unsigned char>;
using V4s = Veriv::Vec4<short>;
using V4i = Veriv::Vec4<int>;
using V4f = Veriv::Vec4<float>;
using M44f = Veriv::Matrix44<float>;
using M44d = Veriv::Matrix44<double>;

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr float fNan = std::numeric_limits<float>::quiet_NaN();

// Every case of these tables compares two vectors of one class; the
// expected and computed values are printed on failure.
template <class V>
struct Vec4Case
{
    const char* what;
    std::function<V()> compute;
    V expected;
};

template <class V>
void PrintTo(const Vec4Case<V>& c, std::ostream* os)
{
    *os << c.what;
}

// ---------------------------------------------------------------------------
// Limits

TEST(VerivVec4IntegerLimits, AreTheTypeRangeWithEpsilonAndSmallestOne)
{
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
    EXPECT_EQ(V4s(V4i(70000, 1, -70000, 3)), V4s(4464, 1, -4464, 3));
    EXPECT_EQ(V4c(V4i(300, -1, 256, 7)), V4c(44, 255, 0, 7));
    EXPECT_EQ(V4c(V4f(1.9f, -1.5f, 300.9f, 256.7f)), V4c(1, 255, 44, 0));
    // NaN and values outside the intermediate integer: 0 for unsigned char
    // and short, the smallest int for int.
    EXPECT_EQ(V4i(Veriv::Vec4<double>(fNan, 1e10, -1e10, -2.7)), V4i(intMin, intMin, intMin, -2));
    EXPECT_EQ(V4s(V4f(fNan, 1e10f, 40000.0f, -7.9f)), V4s(0, 0, -25536, -7));
    EXPECT_EQ(V4c(V4f(1e30f, fNan, -1e30f, 255.9f)), V4c(0, 0, 0, 255));
}

// ---------------------------------------------------------------------------
// Wrapping arithmetic and truncating division

using CharCase = Vec4Case<V4c>;
class VerivV4cArithmetic : public ::testing::TestWithParam<CharCase>
{
};

TEST_P(VerivV4cArithmetic, WrapsModulo256AndDividesUnsigned)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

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

TEST_P(VerivV4sArithmetic, WrapsModulo65536AndTruncatesQuotients)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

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

TEST_P(VerivV4iArithmetic, WrapsModulo2To32WithoutUndefinedBehaviour)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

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
    EXPECT_EQ(V4c(16, 16, 0, 0).dot(V4c(16, 16, 0, 0)), 0);
    EXPECT_EQ(V4s(200, 0, 0, 0).length2(), -25536);
    // Four squares of 2^15 sum to 2^32, whose low 16 bits are 0.
    EXPECT_EQ(V4s(-32768, -32768, -32768, -32768).length2(), 0);
    EXPECT_EQ(V4i(65536, 65536, 0, 1).length2(), 1);
}

// ---------------------------------------------------------------------------
// Division guard

struct Vec4DivisionByZeroCase
{
    const char* what;
    std::function<void()> divide;
};

void PrintTo(const Vec4DivisionByZeroCase& c, std::ostream* os)
{
    *os << c.what;
}

class VerivVec4DivisionByZero : public ::testing::TestWithParam<Vec4DivisionByZeroCase>
{
};

TEST_P(VerivVec4DivisionByZero, ThrowsMathExcDivisionByZero)
{
    try
    {
        GetParam().divide();
        FAIL() << "no exception";
    }
    catch (const Zid::MathExc& e)
    {
        EXPECT_EQ(std::string(e.what()), "Division by zero");
    }
}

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
    EXPECT_EQ(+GetParam().v.length(), +GetParam().length);
}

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

INSTANTIATE_TEST_SUITE_P(Table, VerivV4iLength,
                         ::testing::Values(IntLength{V4i(3, 4, 0, 0), 5}, IntLength{V4i(1, 1, 0, 0), 1},
                                           IntLength{V4i(1, 1, 1, 1), 2}, IntLength{V4i(3, 3, 0, 0), 4},
                                           IntLength{V4i(0, 0, 0, -7), 7},
                                           // Negative wrapped square sums: NaN narrows to the
                                           // smallest int.
                                           IntLength{V4i(46341, 0, 0, 0), intMin},
                                           IntLength{V4i(32768, 32768, 0, 0), intMin}));

// ---------------------------------------------------------------------------
// Normalization

struct CharNormalizeCase
{
    V4c v;
    V4c expected;
};

void PrintTo(const CharNormalizeCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

class VerivV4cNormalize : public ::testing::TestWithParam<CharNormalizeCase>
{
};

TEST_P(VerivV4cNormalize, DividesByTheIntegerLengthAndLeavesALengthOfZero)
{
    V4c a = GetParam().v, b = GetParam().v;
    const V4c c = GetParam().v;
    EXPECT_EQ(&a.normalize(), &a);
    b.normalizeNonNull();
    EXPECT_EQ(a, GetParam().expected);
    EXPECT_EQ(b, GetParam().expected);
    if (c.length() != 0)
    {
        EXPECT_EQ(c.normalized(), GetParam().expected);
        EXPECT_EQ(c.normalizedNonNull(), GetParam().expected);
    }
    else
    {
        EXPECT_EQ(c.normalized(), V4c(0, 0, 0, 0));
        EXPECT_EQ(c.normalizedNonNull(), V4c(0, 0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, VerivV4cNormalize,
                         ::testing::Values(CharNormalizeCase{V4c(200, 0, 0, 0), V4c(25, 0, 0, 0)},
                                           CharNormalizeCase{V4c(10, 0, 0, 0), V4c(1, 0, 0, 0)},
                                           CharNormalizeCase{V4c(3, 4, 0, 0), V4c(0, 0, 0, 0)},
                                           CharNormalizeCase{V4c(0, 0, 7, 0), V4c(0, 0, 1, 0)},
                                           CharNormalizeCase{V4c(0, 0, 0, 0), V4c(0, 0, 0, 0)},
                                           // Length 0 of a non-zero vector: unchanged.
                                           CharNormalizeCase{V4c(128, 128, 128, 128), V4c(128, 128, 128, 128)}));

TEST(VerivV4cNormalize, ExcFormsThrowNullVecExcForALengthOfZero)
{
    V4c v(128, 128, 128, 128);
    EXPECT_THROW(v.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(v.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(v, V4c(128, 128, 128, 128));
    EXPECT_THROW(V4c(0, 0, 0, 0).normalizeExc(), Veriv::NullVecExc);
    EXPECT_EQ(V4c(0, 5, 0, 0).normalizedExc(), V4c(0, 1, 0, 0));
    EXPECT_EQ(V4c(1, 1, 1, 1).normalizedExc(), V4c(0, 0, 0, 0));
}

template <class T>
class VerivVec4SignedNormalize : public ::testing::Test
{
};

using SignedTypes = ::testing::Types<short, int>;
TYPED_TEST_SUITE(VerivVec4SignedNormalize, SignedTypes);

TYPED_TEST(VerivVec4SignedNormalize, OneNonZeroComponentBecomesItsSign)
{
    using V = Veriv::Vec4<TypeParam>;
    V v(0, 0, -7, 0);
    EXPECT_EQ(&v.normalize(), &v);
    EXPECT_EQ(v, V(0, 0, -1, 0));
    const V w(0, 0, 0, 9);
    EXPECT_EQ(w.normalized(), V(0, 0, 0, 1));
    EXPECT_EQ(w.normalizedExc(), V(0, 0, 0, 1));
    EXPECT_EQ(w.normalizedNonNull(), V(0, 0, 0, 1));
    EXPECT_EQ(w, V(0, 0, 0, 9));
}

TYPED_TEST(VerivVec4SignedNormalize, TwoNonZeroComponentsThrowAndChangeNothing)
{
    using V = Veriv::Vec4<TypeParam>;
    V v(1, 0, 0, 1);
    EXPECT_THROW(v.normalize(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalizeNonNull(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalizeExc(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalized(), Veriv::IntVecNormalizeExc);
    EXPECT_EQ(v, V(1, 0, 0, 1));
}

TYPED_TEST(VerivVec4SignedNormalize, ZeroVectorStaysZeroAndTheExcFormsThrowNullVecExc)
{
    using V = Veriv::Vec4<TypeParam>;
    V v(0, 0, 0, 0);
    v.normalize();
    v.normalizeNonNull();
    EXPECT_EQ(v, V(0, 0, 0, 0));
    EXPECT_EQ(v.normalized(), V(0, 0, 0, 0));
    EXPECT_EQ(v.normalizedNonNull(), V(0, 0, 0, 0));
    EXPECT_THROW(v.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(v.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(v, V(0, 0, 0, 0));
}

// ---------------------------------------------------------------------------
// Projections in the element type

using ProjectionCase = Vec4Case<V4i>;
class VerivVec4IntegerProjection : public ::testing::TestWithParam<ProjectionCase>
{
};

TEST_P(VerivVec4IntegerProjection, NormalizesAlongTheAxes)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// a.project(b) is project(b, a); a.orthogonal(b) is orthogonal(a, b);
// a.reflect(b) is reflect(a, b).
INSTANTIATE_TEST_SUITE_P(
    Table, VerivVec4IntegerProjection,
    ::testing::Values(
        ProjectionCase{"project", [] { return Veriv::project(V4i(0, 7, 0, 0), V4i(3, 4, 5, 6)); }, V4i(0, 4, 0, 0)},
        ProjectionCase{"project on -y", [] { return Veriv::project(V4i(0, -7, 0, 0), V4i(3, 4, 5, 6)); },
                       V4i(0, 4, 0, 0)},
        ProjectionCase{"orthogonal", [] { return Veriv::orthogonal(V4i(0, 2, 0, 0), V4i(3, 4, 5, 6)); },
                       V4i(3, 0, 5, 6)},
        ProjectionCase{"reflect", [] { return Veriv::reflect(V4i(3, 4, 5, 6), V4i(0, 1, 0, 0)); },
                       V4i(-3, 4, -5, -6)},
        ProjectionCase{"project on zero", [] { return Veriv::project(V4i(0, 0, 0, 0), V4i(3, 4, 5, 6)); },
                       V4i(0, 0, 0, 0)},
        ProjectionCase{"orthogonal to zero", [] { return Veriv::orthogonal(V4i(0, 0, 0, 0), V4i(3, 4, 5, 6)); },
                       V4i(3, 4, 5, 6)},
        ProjectionCase{"reflect about zero", [] { return Veriv::reflect(V4i(3, 4, 5, 6), V4i(0, 0, 0, 0)); },
                       V4i(-3, -4, -5, -6)}));

TEST(VerivVec4IntegerProjection, OffAxisDirectionThrowsAndUnsignedCharDividesByItsLength)
{
    EXPECT_THROW(Veriv::project(V4i(1, 1, 0, 0), V4i(3, 4, 5, 6)), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(Veriv::reflect(V4s(3, 4, 5, 6), V4s(0, 1, 1, 0)), Veriv::IntVecNormalizeExc);
    EXPECT_EQ(Veriv::project(V4c(0, 0, 0, 0), V4c(3, 4, 5, 6)), V4c(0, 0, 0, 0));
    EXPECT_EQ(Veriv::reflect(V4s(3, 4, 5, 6), V4s(0, 0, 0, 0)), V4s(-3, -4, -5, -6));
    // (0, 0, 9, 0) normalizes to (0, 0, 1, 0) in unsigned char.
    EXPECT_EQ(Veriv::project(V4c(0, 0, 9, 0), V4c(3, 4, 5, 6)), V4c(0, 0, 5, 0));
}

// ---------------------------------------------------------------------------
// Product with a 4x4 matrix

M44f diagonal(float a, float b, float c, float d)
{
    M44f m;
    m[0][0] = a;
    m[1][1] = b;
    m[2][2] = c;
    m[3][3] = d;
    return m;
}

// (x, y, z, w) becomes (w, x, y, z).
template <class M>
M rotation()
{
    M m(0);
    m[3][0] = 1;
    m[0][1] = 1;
    m[1][2] = 1;
    m[2][3] = 1;
    return m;
}

TEST(VerivVec4IntegerMatrixProduct, ComputesInTheMatrixTypeTruncatesAndDoesNotDivideByW)
{
    EXPECT_EQ(V4i(3, 5, -3, 1) * diagonal(0.5f, 0.5f, 0.5f, 1), V4i(1, 2, -1, 1));
    EXPECT_EQ(V4i(3, 5, -3, 1) * M44d(0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1), V4i(1, 2, -1, 1));
    EXPECT_EQ(V4i(1, 2, 3, 4) * diagonal(1, 1, 1, 0), V4i(1, 2, 3, 0));
    // 300 keeps its low 8 bits, 40000 its low 16.
    EXPECT_EQ(V4c(100, 0, 0, 1) * diagonal(3, 3, 3, 1), V4c(44, 0, 0, 1));
    EXPECT_EQ(V4s(1, 0, 0, 0) * diagonal(40000, 1, 1, 1), V4s(-25536, 0, 0, 0));
    // In float 2^24 + 1 rounds to 2^24; in double it stays.
    EXPECT_EQ(V4i(16777217, 0, 0, 0) * M44f(), V4i(16777216, 0, 0, 0));
    EXPECT_EQ(V4i(16777217, 0, 0, 0) * M44d(), V4i(16777217, 0, 0, 0));
}

TEST(VerivVec4IntegerMatrixProduct, SumsOutsideTheRangeNarrowByTheOneRule)
{
    M44d m;
    m[3][0] = 1e10;
    m[3][1] = fNan;
    m[3][2] = -2147483648.0;
    EXPECT_EQ(V4i(0, 0, 0, 1) * m, V4i(intMin, intMin, intMin, 1));
    EXPECT_EQ(V4s(0, 0, 0, 1) * m, V4s(0, 0, 0, 1));
    // Unsigned char truncates through 64 bits: beyond 32 bits the low byte
    // survives, beyond 64 bits the result is 0.
    M44d d;
    d[3][0] = 1e30;
    d[3][1] = 4294967303.0;
    EXPECT_EQ(V4c(0, 0, 0, 1) * d, V4c(0, 7, 0, 1));
}

TEST(VerivVec4IntegerMatrixProduct, InPlaceFormReadsAllFourComponentsFirst)
{
    V4i v(1, 2, 3, 4);
    EXPECT_EQ(&(v *= rotation<M44f>()), &v);
    EXPECT_EQ(v, V4i(4, 1, 2, 3));
    v *= rotation<M44d>();
    EXPECT_EQ(v, V4i(3, 4, 1, 2));
    V4c c(1, 2, 3, 4);
    c *= rotation<M44f>();
    EXPECT_EQ(c, V4c(4, 1, 2, 3));
}

} // namespace
