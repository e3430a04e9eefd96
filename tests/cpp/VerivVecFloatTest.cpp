// Veriv vectors over float and double: products, the length forms with
// the scaled path for tiny vectors, the normalize forms and their
// exceptions, tolerant comparison, nearest vertex and the projections.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "VerivPrinters.h"

#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <zid/ZidExc.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

template <class T>
class VerivFloatVec : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
// Every TYPED_TEST of this suite runs for float and for double, so expected values are built from
// the type parameter.
TYPED_TEST_SUITE(VerivFloatVec, FloatTypes);

// ---------------------------------------------------------------------------
// Limits

TYPED_TEST(VerivFloatVec, BaseTypeLimitsAreTheFloatingLimitsWithMinTheNegatedMax)
{
    using T = TypeParam;
    using L = std::numeric_limits<T>;
    using V = Veriv::Vec3<T>;
    EXPECT_EQ(V::baseTypeEpsilon(), L::epsilon());
    EXPECT_EQ(V::baseTypeMax(), L::max());
    // The minimum is the most negative finite value. std::numeric_limits<T>::min() is the smallest
    // positive normal number instead, which these classes return as baseTypeSmallest().
    EXPECT_EQ(V::baseTypeMin(), -L::max());
    EXPECT_EQ(V::baseTypeSmallest(), L::min());
    EXPECT_EQ(V::dimensions(), 3);
    EXPECT_EQ(Veriv::Vec2<T>::baseTypeMin(), -L::max());
    EXPECT_EQ(Veriv::Vec2<T>::dimensions(), 2);
}

// States the limits as literal powers of two, so they are also checked without going through
// std::numeric_limits.
TEST(VerivFloatLimits, AreThePowersOfTwoOfEachPrecision)
{
    EXPECT_EQ(Veriv::Vec3<float>::baseTypeEpsilon(), std::ldexp(1.0f, -23));
    EXPECT_EQ(Veriv::Vec3<float>::baseTypeSmallest(), std::ldexp(1.0f, -126));
    EXPECT_EQ(Veriv::Vec3<double>::baseTypeEpsilon(), std::ldexp(1.0, -52));
    EXPECT_EQ(Veriv::Vec3<double>::baseTypeSmallest(), std::ldexp(1.0, -1022));
}

// ---------------------------------------------------------------------------
// Products and negation

TYPED_TEST(VerivFloatVec, CrossIsRightHandedWithSelfOnTheLeft)
{
    using V = Veriv::Vec3<TypeParam>;
    EXPECT_EQ(V(1, 0, 0).cross(V(0, 1, 0)), V(0, 0, 1));
    EXPECT_EQ(V(0, 1, 0).cross(V(1, 0, 0)), V(0, 0, -1));
    EXPECT_EQ(V(1, 0, 0) % V(0, 1, 0), V(0, 0, 1));
    // Worked by component: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. Swapping the operands
    // would flip every sign.
    EXPECT_EQ(V(1, 2, 3).cross(V(4, 5, 6)), V(-3, 6, -3));
    EXPECT_EQ(V(1, 2, 3).dot(V(4, 5, 6)), TypeParam(32));
    EXPECT_EQ(V(1, 2, 3) ^ V(4, 5, 6), TypeParam(32));
    // In two dimensions the cross product is a scalar: 3*6 - 4*5 = -2.
    EXPECT_EQ(Veriv::Vec2<TypeParam>(3, 4).cross(Veriv::Vec2<TypeParam>(5, 6)), TypeParam(-2));
}

TYPED_TEST(VerivFloatVec, NegationGivesNegativeZero)
{
    using V = Veriv::Vec3<TypeParam>;
    const V n = -V(0, 1, 2);
    EXPECT_EQ(n, V(0, -1, -2));
    // 0 and -0 compare equal, so the vector comparison cannot tell them apart and the sign bit is
    // read directly. Computing 0 - x would give +0 and fail here.
    EXPECT_TRUE(std::signbit(n.x));
    V m(0, 1, 2);
    EXPECT_EQ(&m.negate(), &m);
    EXPECT_TRUE(std::signbit(m.x));
    EXPECT_EQ(m, V(0, -1, -2));
}

// The floating-point classes have no zero-divisor guard, unlike the integer ones, so callers get
// infinities or NaN and must test for them.
TYPED_TEST(VerivFloatVec, DivisionByZeroGivesIeeeResultsWithoutThrowing)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    const T inf = std::numeric_limits<T>::infinity();
    EXPECT_EQ(V(1, 2, 3) / V(0, 1, 2), V(inf, 2, T(1.5)));
    const V q = V(1, -1, 0) / T(0);
    EXPECT_EQ(q.x, inf);
    EXPECT_EQ(q.y, -inf);
    // 0 / 0 is NaN, which is unequal even to itself, so this component cannot be part of a vector
    // comparison.
    EXPECT_TRUE(std::isnan(q.z));
    V v(2, 4, 8);
    v /= T(2);
    EXPECT_EQ(v, V(1, 2, 4));
}

// ---------------------------------------------------------------------------
// Length

template <class T>
struct LengthCase
{
    T x, y, z;
    // May be NaN or infinite; expectLength picks the comparison from this value.
    T length;
};

template <class T>
void PrintTo(const LengthCase<T>& c, std::ostream* os)
{
    Veriv::PrintTo(Veriv::Vec3<T>(c.x, c.y, c.z), os);
}

// Picks one of three comparisons by the expected length. NaN never equals itself. For infinity the
// difference would be NaN, and for 0 a relative tolerance is 0 anyway, so both are compared
// exactly. Other lengths may differ by 4 epsilon of their own size, about 2.4e-6 for a length of 5
// in float, which keeps the check meaningful at 1e-30.
template <class T>
void expectLength(const LengthCase<T>& c)
{
    const Veriv::Vec3<T> v(c.x, c.y, c.z);
    const T length = v.length();
    if (std::isnan(c.length))
        EXPECT_TRUE(std::isnan(length));
    else if (std::isinf(c.length) || c.length == T(0))
        EXPECT_EQ(length, c.length);
    else
        EXPECT_NEAR(length, c.length, c.length * 4 * std::numeric_limits<T>::epsilon());
}

class VerivFloatLength : public ::testing::TestWithParam<LengthCase<float>>
{
};

TEST_P(VerivFloatLength, IsTheRootOfTheSquareSumOrTheScaledFormBelowTwiceTheSmallestNormal)
{
    expectLength(GetParam());
}

constexpr float fInf = std::numeric_limits<float>::infinity();
constexpr float fNan = std::numeric_limits<float>::quiet_NaN();

// The square of 1e-30 is 1e-60, far below the smallest float subnormal of about 1.4e-45, so the
// plain root would be 0. The square of 1e-20 is 1e-40, which is still representable but has lost
// precision. Infinity and NaN have to pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivFloatLength,
    ::testing::Values(LengthCase<float>{3, 0, 4, 5}, LengthCase<float>{-3, 0, -4, 5},
                      LengthCase<float>{0, 0, 0, 0}, LengthCase<float>{-0.0f, 0, 0, 0},
                      // The squares underflow to 0 in float; the scaled form recovers the length.
                      LengthCase<float>{1e-30f, 0, 0, 1e-30f}, LengthCase<float>{0, -1e-30f, 0, 1e-30f},
                      LengthCase<float>{3e-30f, 0, 4e-30f, 5e-30f},
                      // Squares that are subnormal are below the threshold as well.
                      LengthCase<float>{1e-20f, 1e-20f, 0, 1e-20f * std::sqrt(2.0f)},
                      LengthCase<float>{fInf, 0, 0, fInf}, LengthCase<float>{fNan, 0, 0, fNan}),
    VexelTest::CaseName());

class VerivDoubleLength : public ::testing::TestWithParam<LengthCase<double>>
{
};

TEST_P(VerivDoubleLength, IsTheRootOfTheSquareSumOrTheScaledFormBelowTwiceTheSmallestNormal)
{
    expectLength(GetParam());
}

// The range of double moves the threshold: 1e-30 squared is 1e-60, an ordinary value here. 1e-160
// squared is 1e-320 and subnormal, while the squares of 1e-170 and 1e-200 underflow to 0.
INSTANTIATE_TEST_SUITE_P(Table, VerivDoubleLength,
                         ::testing::Values(LengthCase<double>{3, 0, 4, 5}, LengthCase<double>{0, 0, 0, 0},
                                           LengthCase<double>{1e-30, 0, 0, 1e-30},
                                           LengthCase<double>{1e-160, 0, 0, 1e-160},
                                           LengthCase<double>{0, 0, -1e-200, 1e-200},
                                           LengthCase<double>{1e-170, 1e-170, 0, 1e-170 * std::sqrt(2.0)}),
                         VexelTest::CaseName());

// length2() has no scaled path, so a squared length of 0 does not mean a null vector. Code that
// tests for null has to use length() when tiny vectors matter.
TEST(VerivFloatLength2, UnderflowsWhereLengthDoesNot)
{
    const Veriv::Vec3<float> v(1e-30f, 0, 0);
    EXPECT_EQ(v.length2(), 0.0f);
    // Exact equality is expected because scaling by the only non-zero component gives 1, whose
    // root is 1.
    EXPECT_EQ(v.length(), 1e-30f);
    EXPECT_EQ(Veriv::Vec2<float>(1e-30f, 0).length(), 1e-30f);
    EXPECT_EQ(Veriv::Vec2<double>(3, 4).length(), 5.0);
    EXPECT_EQ(Veriv::Vec3<float>(1, 2, 3).length2(), 14.0f);
}

// ---------------------------------------------------------------------------
// Normalization

TYPED_TEST(VerivFloatVec, NormalizeFormsDivideByTheLength)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    // The quotients are computed in T, so they round just as a division of each component by the
    // length 5 does. Multiplying by 1 / 5 can round differently and break the exact comparisons.
    const V expected(T(3) / T(5), 0, T(4) / T(5));

    V a(3, 0, 4), b(3, 0, 4), c(3, 0, 4);
    EXPECT_EQ(&a.normalize(), &a);
    EXPECT_EQ(&b.normalizeExc(), &b);
    EXPECT_EQ(&c.normalizeNonNull(), &c);
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(c, expected);

    const V v(3, 0, 4);
    EXPECT_EQ(v.normalized(), expected);
    EXPECT_EQ(v.normalizedExc(), expected);
    EXPECT_EQ(v.normalizedNonNull(), expected);
    // The returning forms must leave their source as it was.
    EXPECT_EQ(v, V(3, 0, 4));
}

TYPED_TEST(VerivFloatVec, NormalizeOfATinyVectorUsesTheScaledLength)
{
    using V = Veriv::Vec3<TypeParam>;
    V v(TypeParam(1e-30), 0, 0);
    // In double the square of 1e-30 is a normal number and would not reach the scaled path, so a
    // smaller value is used. The branch is compiled for float too but does not run there.
    if (std::is_same_v<TypeParam, double>)
        v = V(1e-160, 0, 0);
    // Had the length come from the underflowed squares, it would be 0 and the result the zero
    // vector, as for a null vector.
    EXPECT_EQ(v.normalized(), V(1, 0, 0));
    EXPECT_EQ(v.normalizedExc(), V(1, 0, 0));
}

// The plain forms treat a length of 0 as a normal case, so the caller gets zeros and neither an
// exception nor NaN.
TYPED_TEST(VerivFloatVec, NullVectorNormalizeLeavesItAndNormalizedIsZero)
{
    using V = Veriv::Vec3<TypeParam>;
    V v(0, 0, 0);
    v.normalize();
    EXPECT_EQ(v, V(0, 0, 0));
    EXPECT_EQ(V(0, 0, 0).normalized(), V(0, 0, 0));
    Veriv::Vec2<TypeParam> w(0, 0);
    EXPECT_EQ(w.normalize(), Veriv::Vec2<TypeParam>(0, 0));
}

// The try block gives access to the message, and the check after it shows that the exception
// leaves the components alone.
TYPED_TEST(VerivFloatVec, NullVectorExcFormsThrowNullVecExcAndLeaveTheVector)
{
    using V = Veriv::Vec3<TypeParam>;
    V v(0, 0, 0);
    try
    {
        v.normalizeExc();
        FAIL() << "normalizeExc did not throw";
    }
    catch (const Veriv::NullVecExc& e)
    {
        EXPECT_EQ(std::string(e.what()), "Cannot normalize null vector.");
    }
    EXPECT_EQ(v, V(0, 0, 0));
    EXPECT_THROW(V(0, 0, 0).normalizedExc(), Veriv::NullVecExc);
    // A math error in Zid's hierarchy.
    EXPECT_THROW(V(0, 0, 0).normalizedExc(), Zid::MathExc);
    EXPECT_THROW(Veriv::Vec2<TypeParam>(0, 0).normalizedExc(), Veriv::NullVecExc);
}

// The caller has to guarantee a non-zero length. With a null vector each component is 0 / 0, so
// the result is NaN throughout and nothing signals the mistake.
TYPED_TEST(VerivFloatVec, NonNullFormsDivideTheNullVectorWithoutATest)
{
    using V = Veriv::Vec3<TypeParam>;
    const V n = V(0, 0, 0).normalizedNonNull();
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
    V v(0, 0, 0);
    v.normalizeNonNull();
    EXPECT_TRUE(std::isnan(v.x));
}

// ---------------------------------------------------------------------------
// Tolerant comparison

struct ToleranceCase
{
    // The vector the method is called on. Its components set the relative bound, so swapping it
    // with the other one can change the result.
    Veriv::Vec3<float> self;
    Veriv::Vec3<float> other;
    // An absolute bound for one method and a fraction of self's component for the other.
    float e;
    bool absResult;
    bool relResult;
};

void PrintTo(const ToleranceCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.self, os);
    *os << " vs ";
    Veriv::PrintTo(c.other, os);
    *os << " e=";
    Veriv::printComponent(os, c.e);
}

class VerivFloatTolerance : public ::testing::TestWithParam<ToleranceCase>
{
};

// Both methods get the same vectors and the same e, so each table row shows where the two readings
// of e agree and where they differ.
TEST_P(VerivFloatTolerance, ComparesEveryComponentAbsolutelyOrRelativeToSelf)
{
    const ToleranceCase& c = GetParam();
    EXPECT_EQ(c.self.equalWithAbsError(c.other, c.e), c.absResult);
    EXPECT_EQ(c.self.equalWithRelError(c.other, c.e), c.relResult);
}

using V3f = Veriv::Vec3<float>;
// For 100 against 101 with 0.02 the difference of 1 exceeds the absolute bound, but the relative
// bound is 0.02 * 100 = 2. The relative form is not symmetric: from 1 to 2 with 0.6 the bound is
// 0.6, from 2 to 1 it is 1.2. For -5 it is 0.25, so the magnitude of self counts. Equal vectors
// pass with a bound of 0, so the limit is inclusive, and a NaN in either vector fails whatever the
// bound.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivFloatTolerance,
    ::testing::Values(ToleranceCase{V3f(1, 2, 3), V3f(1.05f, 2, 3), 0.1f, true, true},
                      ToleranceCase{V3f(1, 2, 3), V3f(1.05f, 2, 3), 0.01f, false, false},
                      ToleranceCase{V3f(1, 2, 3), V3f(1, 2, 3.05f), 0.01f, false, false},
                      ToleranceCase{V3f(100, 0, 0), V3f(101, 0, 0), 0.02f, false, true},
                      ToleranceCase{V3f(100, 0, 0), V3f(101, 0, 0), 0.005f, false, false},
                      ToleranceCase{V3f(100, 0, 0), V3f(101, 0, 0), 1.0f, true, true},
                      // The bound follows self's component: zero self admits no difference.
                      ToleranceCase{V3f(0, 0, 0), V3f(0, 0, 1e-30f), 0.5f, true, false},
                      ToleranceCase{V3f(1, 0, 0), V3f(2, 0, 0), 0.6f, false, false},
                      ToleranceCase{V3f(2, 0, 0), V3f(1, 0, 0), 0.6f, false, true},
                      ToleranceCase{V3f(0, 0, 0), V3f(0, 0, 0), 0.0f, true, true},
                      ToleranceCase{V3f(-5, 0, 0), V3f(-5.2f, 0, 0), 0.05f, false, true},
                      ToleranceCase{V3f(fNan, 0, 0), V3f(fNan, 0, 0), 1e30f, false, false},
                      ToleranceCase{V3f(1, 2, 3), V3f(1, fNan, 3), 1e30f, false, false}),
    VexelTest::CaseName());

TEST(VerivFloatTolerance, Vec2ComparesBothComponents)
{
    using V2d = Veriv::Vec2<double>;
    EXPECT_TRUE(V2d(1, 2).equalWithAbsError(V2d(1.05, 2), 0.1));
    EXPECT_FALSE(V2d(1, 2).equalWithAbsError(V2d(1, 2.5), 0.1));
    // With 0 in self the bound is 0 even for e = 1, so a difference of 1e-300 is enough to fail.
    EXPECT_FALSE(V2d(0, 2).equalWithRelError(V2d(1e-300, 2), 1.0));
}

// ---------------------------------------------------------------------------
// Nearest vertex

struct ClosestCase
{
    // The three candidates in the order they are passed, which decides ties, and then the point
    // they are measured from.
    V3f a, b, c, p;
    V3f expected;
};

void PrintTo(const ClosestCase& c, std::ostream* os)
{
    for (const V3f* v : {&c.a, &c.b, &c.c})
    {
        Veriv::PrintTo(*v, os);
        *os << " ";
    }
    *os << "from ";
    Veriv::PrintTo(c.p, os);
}

class VerivClosestVertex : public ::testing::TestWithParam<ClosestCase>
{
};

TEST_P(VerivClosestVertex, PicksTheNearestAndKeepsTheEarlierVertexOnATie)
{
    const ClosestCase& c = GetParam();
    EXPECT_EQ(Veriv::closestVertex(c.a, c.b, c.c, c.p), c.expected);
}

// Ties show that a later vertex replaces the choice only when strictly nearer. In the last case
// the squared distances from (0, 9, 1) are 182, 2 and 162, so b wins; measured from the origin all
// three would tie and a would be returned.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivClosestVertex,
    ::testing::Values(
        // a and b tie: a wins.
        ClosestCase{V3f(1, 0, 0), V3f(-1, 0, 0), V3f(0, 2, 0), V3f(0, 0, 0), V3f(1, 0, 0)},
        // b and c tie ahead of a: b wins.
        ClosestCase{V3f(5, 0, 0), V3f(0, 1, 0), V3f(1, 0, 0), V3f(0, 0, 0), V3f(0, 1, 0)},
        // a and c tie ahead of b: a wins.
        ClosestCase{V3f(1, 0, 0), V3f(3, 0, 0), V3f(0, 0, -1), V3f(0, 0, 0), V3f(1, 0, 0)},
        // Strictly nearer later vertices replace the choice.
        ClosestCase{V3f(9, 9, 9), V3f(5, 5, 5), V3f(1, 1, 1), V3f(0, 0, 0), V3f(1, 1, 1)},
        ClosestCase{V3f(9, 9, 9), V3f(1, 1, 1), V3f(5, 5, 5), V3f(0, 0, 0), V3f(1, 1, 1)},
        ClosestCase{V3f(10, 0, 0), V3f(0, 10, 0), V3f(0, 0, 10), V3f(0, 9, 1), V3f(0, 10, 0)}),
    VexelTest::CaseName());

TEST(VerivClosestVertex, WorksOnVec2)
{
    using V2f = Veriv::Vec2<float>;
    // The squared distances are 9, 9 and 2, so a tie between the first two does not stop the third
    // from winning.
    EXPECT_EQ(Veriv::closestVertex(V2f(3, 0), V2f(0, 3), V2f(1, 1), V2f(0, 0)), V2f(1, 1));
    EXPECT_EQ(Veriv::closestVertex(V2f(0, 2), V2f(2, 0), V2f(5, 5), V2f(0, 0)), V2f(0, 2));
}

// ---------------------------------------------------------------------------
// Projections

TYPED_TEST(VerivFloatVec, ProjectOrthogonalAndReflect)
{
    using V = Veriv::Vec3<TypeParam>;
    // project(s, t): t onto the direction of s.
    EXPECT_EQ(Veriv::project(V(2, 0, 0), V(1, 1, 0)), V(1, 0, 0));
    // The length and sign of the first argument do not matter: the direction is (0, 0, -1), the
    // dot product -3, and their product (0, 0, 3).
    EXPECT_EQ(Veriv::project(V(0, 0, -3), V(1, 2, 3)), V(0, 0, 3));
    // orthogonal(s, t): the part of t perpendicular to s.
    EXPECT_EQ(Veriv::orthogonal(V(1, 0, 0), V(1, 1, 0)), V(0, 1, 0));
    // reflect(s, t): s mirrored about the line of t.
    EXPECT_EQ(Veriv::reflect(V(1, 1, 0), V(1, 0, 0)), V(1, -1, 0));
    // The two vectors are perpendicular, so the projection is 0 and the reflection is the plain
    // negation.
    EXPECT_EQ(Veriv::reflect(V(0, 2, 0), V(0, 0, 5)), V(0, -2, 0));
}

// The direction has to be normalized by a form that maps null to zero; the NonNull form would
// spread NaN into all three results. With a zero direction the projection is 0, so orthogonal
// returns t whole and reflect returns -s.
TYPED_TEST(VerivFloatVec, ProjectionsOfTheZeroVectorNormalizeItToZero)
{
    using V = Veriv::Vec3<TypeParam>;
    EXPECT_EQ(Veriv::project(V(0, 0, 0), V(1, 2, 3)), V(0, 0, 0));
    EXPECT_EQ(Veriv::orthogonal(V(0, 0, 0), V(1, 2, 3)), V(1, 2, 3));
    EXPECT_EQ(Veriv::reflect(V(1, 2, 3), V(0, 0, 0)), V(-1, -2, -3));
}

} // namespace
