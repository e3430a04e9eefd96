// Veriv Vec4 over float and double: storage, arithmetic in the element
// type, the length with its careful path for tiny vectors and none for huge
// ones, the normalize family, tolerant comparison, the projections and the
// row-vector product with a 4x4 matrix.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Vec4.h>
#include <veriv/Vec4MatrixProduct.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace {

using V4f = Veriv::Vec4<float>;
using V4d = Veriv::Vec4<double>;
using V4i = Veriv::Vec4<int>;
using M44f = Veriv::Matrix44<float>;
using M44d = Veriv::Matrix44<double>;

template <class T>
class VerivVec4Float : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivVec4Float, FloatTypes);

// ---------------------------------------------------------------------------
// Storage, limits, conversions

TYPED_TEST(VerivVec4Float, IsFourComponentsBackToBack)
{
    using T = TypeParam;
    using V = Veriv::Vec4<T>;
    V v(1, 2, 3, 4);
    // The address of v[i] must equal that of x plus i elements, so x, y, z and w lie in index
    // order; the size check below rules out padding at the end.
    const T* flat = &v.x;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(flat[i], T(i + 1));
        EXPECT_EQ(&v[i], flat + i);
    }
    static_assert(sizeof(V) == 4 * sizeof(T));
    v.setValue(5, 6, 7, 8);
    EXPECT_EQ(v, V(5, 6, 7, 8));
    EXPECT_EQ(V(2), V(2, 2, 2, 2));
}

TYPED_TEST(VerivVec4Float, LimitsAreThoseOfTheElementType)
{
    using T = TypeParam;
    using L = std::numeric_limits<T>;
    using V = Veriv::Vec4<T>;
    EXPECT_EQ(V::baseTypeEpsilon(), L::epsilon());
    EXPECT_EQ(V::baseTypeMax(), L::max());
    // The minimum is the most negative finite value, -max, while the smallest is the least
    // positive normal one, which std::numeric_limits calls min().
    EXPECT_EQ(V::baseTypeMin(), -L::max());
    EXPECT_EQ(V::baseTypeSmallest(), L::min());
    EXPECT_EQ(V::dimensions(), 4);
}

TEST(VerivVec4FloatConversion, RoundsToNearestFloatAndWidensExactly)
{
    // 1 + 2^-24 lies halfway between the floats 1 and 1 + 2^-23, and -1e300 is beyond the float
    // range.
    const V4f f(V4d(0.1, 1 + std::ldexp(1.0, -24), -1e300, 3));
    EXPECT_EQ(f.x, 0.1f);
    EXPECT_EQ(f.y, 1.0f); // a tie rounds to even
    EXPECT_EQ(f.z, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(V4d(V4f(0.1f, 0, 0, 0)).x, static_cast<double>(0.1f));
    // 16777217 is 2^24 + 1, halfway between two floats, and rounds to the even 16777216.
    EXPECT_EQ(V4f(V4i(16777217, -1, 0, 2)), V4f(16777216.0f, -1, 0, 2));
}

// ---------------------------------------------------------------------------
// Arithmetic

TYPED_TEST(VerivVec4Float, ArithmeticIsComponentWise)
{
    using T = TypeParam;
    using V = Veriv::Vec4<T>;
    EXPECT_EQ(V(1, 2, 3, 4) + V(1, 1, 1, 1), V(2, 3, 4, 5));
    EXPECT_EQ(V(1, 2, 3, 4) - V(1, 1, 1, 1), V(0, 1, 2, 3));
    EXPECT_EQ(V(1, 2, 3, 4) * V(2, 3, 4, 5), V(2, 6, 12, 20));
    EXPECT_EQ(V(1, 2, 3, 4) * T(2), V(2, 4, 6, 8));
    EXPECT_EQ(T(2) * V(1, 2, 3, 4), V(2, 4, 6, 8));
    EXPECT_EQ(V(2, 4, 6, 8) / V(2, 4, 3, 8), V(1, 1, 2, 1));
    EXPECT_EQ(V(2, 4, 6, 8) / T(2), V(1, 2, 3, 4));
    EXPECT_EQ(V(1, 2, 3, 4).dot(V(5, 6, 7, 8)), T(70));
    EXPECT_EQ(V(1, 2, 3, 4) ^ V(5, 6, 7, 8), T(70));
}

TYPED_TEST(VerivVec4Float, InPlaceFormsReadEachComponentsOwnOldValue)
{
    using V = Veriv::Vec4<TypeParam>;
    // The operand is the target itself. The quotient is 1 in each place only if each component is
    // divided by its own value from before the write.
    V v(1, 2, 3, 4);
    EXPECT_EQ(&(v += v), &v);
    EXPECT_EQ(v, V(2, 4, 6, 8));
    v *= v;
    EXPECT_EQ(v, V(4, 16, 36, 64));
    v /= v;
    EXPECT_EQ(v, V(1, 1, 1, 1));
    v -= v;
    EXPECT_EQ(v, V(0, 0, 0, 0));
}

TYPED_TEST(VerivVec4Float, DivisionByZeroAndNegationFollowIeee)
{
    using T = TypeParam;
    using V = Veriv::Vec4<T>;
    const T inf = std::numeric_limits<T>::infinity();
    const V q = V(1, -1, 0, 2) / V(0, 0, 0, 1);
    EXPECT_EQ(q.x, inf);
    EXPECT_EQ(q.y, -inf);
    EXPECT_TRUE(std::isnan(q.z));
    EXPECT_EQ(q.w, T(2));
    EXPECT_TRUE(std::isnan((V(0, 0, 0, 0) / T(0)).w));

    const V n = -V(0, 1, -2, 0);
    EXPECT_EQ(n, V(0, -1, 2, 0));
    // Equality treats 0 and -0 as the same, so the sign bits are tested apart: negating 0 must
    // give -0, which 0 - x would not.
    EXPECT_TRUE(std::signbit(n.x) && std::signbit(n.w));
    V m(0, 1, -2, 0);
    EXPECT_EQ(&m.negate(), &m);
    EXPECT_EQ(m, n);
}

TEST(VerivVec4FloatArithmetic, ComputesInTheElementType)
{
    // The float sum of 1 and the float nearest 2^-24 + 2^-50 rounds back to 1.
    const double tiny = std::ldexp(1.0, -24) + std::ldexp(1.0, -50);
    // tiny converts to the float 2^-24, since 2^-50 is lost, and 1 + 2^-24 is a tie that rounds to
    // the even 1. Adding the unrounded double instead would pass the tie and give 1 + 2^-23.
    EXPECT_EQ(V4f(1, 1, 1, 1) + V4f(V4d(tiny, tiny, tiny, tiny)), V4f(1, 1, 1, 1));
    EXPECT_EQ((V4d(1, 1, 1, 1) + V4d(V4f(0.1f, 0, 0, 0))).x, 1.0 + static_cast<double>(0.1f));
}

TEST(VerivVec4FloatComparison, NaNIsUnequal)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both operators are checked, since != has to be the opposite of == even when a NaN makes a
    // vector unequal to itself.
    EXPECT_FALSE(V4f(1, 2, 3, nan) == V4f(1, 2, 3, nan));
    EXPECT_TRUE(V4f(1, 2, 3, nan) != V4f(1, 2, 3, nan));
    EXPECT_TRUE(V4f(1, 2, 3, 4) == V4f(1, 2, 3, 4));
    EXPECT_TRUE(V4f(1, 2, 3, 4) != V4f(1, 2, 3, 5));
    EXPECT_TRUE(V4f(0.0f, 0, 0, 0) == V4f(-0.0f, 0, 0, 0));
}

// ---------------------------------------------------------------------------
// Length

template <class T>
struct Vec4LengthCase
{
    Veriv::Vec4<T> v;
    T length;
};

template <class T>
void PrintTo(const Vec4LengthCase<T>& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

template <class T>
void expectLength(const Vec4LengthCase<T>& c)
{
    const T length = c.v.length();
    // NaN equals nothing, itself included, so it needs its own test. Infinity and 0 are matched
    // exactly, as a tolerance proportional to them is infinite or 0; other lengths may be off by a
    // relative 2 epsilon.
    if (std::isnan(c.length))
        EXPECT_TRUE(std::isnan(length));
    else if (std::isinf(c.length) || c.length == T(0))
        EXPECT_EQ(length, c.length);
    else
        EXPECT_NEAR(length, c.length, c.length * 2 * std::numeric_limits<T>::epsilon());
}

class VerivVec4FloatLength : public ::testing::TestWithParam<Vec4LengthCase<float>>
{
};

TEST_P(VerivVec4FloatLength, IsTheRootOfTheSquareSumWithTheCarefulPathBelow2ToTheMinus125)
{
    expectLength(GetParam());
}

constexpr float fInf = std::numeric_limits<float>::infinity();
constexpr float fNan = std::numeric_limits<float>::quiet_NaN();

// For (3e-20, 0, 0, 4e-20) the largest magnitude is 4e-20 and the ratios are 0.75 and 1, so the
// root of 1.5625 is 1.25 and the length 5e-20. Four components of 1e-21 have ratios of 1 and give
// twice 1e-21.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivVec4FloatLength,
    ::testing::Values(Vec4LengthCase<float>{V4f(3, 4, 0, 0), 5}, Vec4LengthCase<float>{V4f(0, 0, -3, 4), 5},
                      Vec4LengthCase<float>{V4f(1, 1, 1, 1), 2}, Vec4LengthCase<float>{V4f(0, 0, 0, 0), 0},
                      // The squares underflow: the careful path recovers the length.
                      Vec4LengthCase<float>{V4f(1e-30f, 0, 0, 0), 1e-30f},
                      Vec4LengthCase<float>{V4f(0, 0, 0, -1e-30f), 1e-30f},
                      Vec4LengthCase<float>{V4f(3e-20f, 0, 0, 4e-20f), 5e-20f},
                      Vec4LengthCase<float>{V4f(1e-21f, 1e-21f, 1e-21f, 1e-21f), 2e-21f},
                      // No rescaling above: the square sum overflows to infinity.
                      Vec4LengthCase<float>{V4f(3e30f, 4e30f, 0, 0), fInf},
                      Vec4LengthCase<float>{V4f(fInf, 0, 0, 0), fInf},
                      Vec4LengthCase<float>{V4f(0, 0, fNan, 1), fNan}));

class VerivVec4DoubleLength : public ::testing::TestWithParam<Vec4LengthCase<double>>
{
};

TEST_P(VerivVec4DoubleLength, IsTheRootOfTheSquareSumWithTheCarefulPathBelow2ToTheMinus1021)
{
    expectLength(GetParam());
}

// 1e-160 squared is about 1e-320, a subnormal with few digits left, and 3e-170 squared underflows
// to 0; both need the careful path.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivVec4DoubleLength,
    ::testing::Values(Vec4LengthCase<double>{V4d(3, 4, 0, 0), 5},
                      // 1e-30 squared is normal in double: the plain root.
                      Vec4LengthCase<double>{V4d(1e-30, 0, 0, 0), 1e-30},
                      Vec4LengthCase<double>{V4d(0, 1e-160, 0, 0), 1e-160},
                      Vec4LengthCase<double>{V4d(0, 0, 3e-170, 4e-170), 5e-170},
                      Vec4LengthCase<double>{V4d(3e200, 4e200, 0, 0), std::numeric_limits<double>::infinity()}));

TEST(VerivVec4FloatLength, CarefulPathDividesByTheLargestMagnitude)
{
    // Below the threshold the length is m * sqrt(sum (c / m)^2): exactly m
    // when only one component is non-zero, whatever its exponent.
    const float m = std::ldexp(1.0f, -80) * 1.75f;
    // Dividing m by itself gives exactly 1, so no rounding enters. length2() does not rescale: m
    // squared is about 2^-158, below the smallest subnormal 2^-149, and becomes 0.
    EXPECT_EQ(V4f(0, -m, 0, 0).length(), m);
    EXPECT_EQ(V4f(0, -m, 0, 0).length2(), 0.0f);
    // The threshold itself takes the plain root: 2^-125 is a normal square.
    const float t = std::ldexp(1.0f, -62);
    EXPECT_EQ(V4f(t, 0, 0, 0).length(), t);
    // t is a power of two, so its square 2^-124 and the root of that are exact.
    EXPECT_EQ(V4f(t, 0, 0, 0).length2(), std::ldexp(1.0f, -124));
}

// ---------------------------------------------------------------------------
// Normalization

TYPED_TEST(VerivVec4Float, NormalizeFormsDivideByTheLength)
{
    using T = TypeParam;
    using V = Veriv::Vec4<T>;
    const V expected(T(3) / T(5), 0, 0, T(4) / T(5));
    // Each in-place form overwrites its vector, so each gets one of its own; the returning forms
    // share the const v, which must stay (3, 0, 0, 4).
    V a(3, 0, 0, 4), b(3, 0, 0, 4), c(3, 0, 0, 4);
    EXPECT_EQ(&a.normalize(), &a);
    EXPECT_EQ(&b.normalizeExc(), &b);
    EXPECT_EQ(&c.normalizeNonNull(), &c);
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(c, expected);
    const V v(3, 0, 0, 4);
    EXPECT_EQ(v.normalized(), expected);
    EXPECT_EQ(v.normalizedExc(), expected);
    EXPECT_EQ(v.normalizedNonNull(), expected);
    EXPECT_EQ(v, V(3, 0, 0, 4));
}

TEST(VerivVec4FloatNormalize, TinyVectorNormalizesExactly)
{
    V4f v(1e-30f, 0, 0, 0);
    v.normalize();
    // Exactly 1 is possible because the careful path returns 1e-30 itself as the length, and x / x
    // is 1.
    EXPECT_EQ(v, V4f(1, 0, 0, 0));
    EXPECT_EQ(V4d(0, 0, -1e-160, 0).normalized(), V4d(0, 0, -1, 0));
}

TYPED_TEST(VerivVec4Float, NullVector)
{
    using V = Veriv::Vec4<TypeParam>;
    V v(0, 0, 0, 0);
    v.normalize();
    EXPECT_EQ(v, V(0, 0, 0, 0));
    EXPECT_EQ(V(0, 0, 0, 0).normalized(), V(0, 0, 0, 0));
    // A try block lets the message be compared. FAIL() returns from the test at once, so nothing
    // after it runs.
    try
    {
        v.normalizeExc();
        FAIL() << "normalizeExc did not throw";
    }
    catch (const Veriv::NullVecExc& e)
    {
        EXPECT_EQ(std::string(e.what()), "Cannot normalize null vector.");
    }
    EXPECT_EQ(v, V(0, 0, 0, 0));
    EXPECT_THROW(V(0, 0, 0, 0).normalizedExc(), Veriv::NullVecExc);
    // The NonNull forms divide without a test: 0 / 0.
    const V n = V(0, 0, 0, 0).normalizedNonNull();
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.w));
    // This comes last because it fills v with NaN, and the checks above need v at zero.
    v.normalizeNonNull();
    EXPECT_TRUE(std::isnan(v.y));
}

// ---------------------------------------------------------------------------
// Tolerant comparison

struct Vec4ToleranceCase
{
    V4d self;
    V4d other;
    double e;
    bool absResult;
    bool relResult;
};

void PrintTo(const Vec4ToleranceCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.self, os);
    *os << " vs ";
    Veriv::PrintTo(c.other, os);
    *os << " e=" << c.e;
}

class VerivVec4Tolerance : public ::testing::TestWithParam<Vec4ToleranceCase>
{
};

TEST_P(VerivVec4Tolerance, ComparesEveryComponentAbsolutelyOrRelativeToSelf)
{
    const Vec4ToleranceCase& c = GetParam();
    EXPECT_EQ(c.self.equalWithAbsError(c.other, c.e), c.absResult);
    EXPECT_EQ(c.self.equalWithRelError(c.other, c.e), c.relResult);
}

constexpr double dNan = std::numeric_limits<double>::quiet_NaN();

// The difference is 0.5 in w, where self is 4: e = 0.4 allows 1.6 relatively, e = 0.1 only 0.4. A
// zero component of self allows no relative difference at all, so swapping the operands changes
// the answer. Equal vectors fail for e = -1, and a NaN fails even with e = 1e300.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivVec4Tolerance,
    ::testing::Values(Vec4ToleranceCase{V4d(1, 2, 3, 4), V4d(1, 2, 3, 4.5), 0.5, true, true},
                      Vec4ToleranceCase{V4d(1, 2, 3, 4), V4d(1, 2, 3, 4.5), 0.4, false, true},
                      Vec4ToleranceCase{V4d(1, 2, 3, 4), V4d(1, 2, 3, 4.5), 0.1, false, false},
                      // The relative bound follows self's component.
                      Vec4ToleranceCase{V4d(0, 0, 0, 0), V4d(1e-300, 0, 0, 0), 1.0, true, false},
                      Vec4ToleranceCase{V4d(1e-300, 0, 0, 0), V4d(0, 0, 0, 0), 1.0, true, true},
                      Vec4ToleranceCase{V4d(1, 2, 3, 4), V4d(1, 2, 3, 4), -1.0, false, false},
                      Vec4ToleranceCase{V4d(1, 2, 3, dNan), V4d(1, 2, 3, dNan), 1e300, false, false}));

// ---------------------------------------------------------------------------
// Projections

TYPED_TEST(VerivVec4Float, ProjectOrthogonalAndReflect)
{
    using V = Veriv::Vec4<TypeParam>;
    // a.project(b) is project(b, a); a.orthogonal(b) is orthogonal(a, b);
    // a.reflect(b) is reflect(a, b).
    EXPECT_EQ(Veriv::project(V(2, 0, 0, 0), V(3, 4, 0, 0)), V(3, 0, 0, 0));
    EXPECT_EQ(Veriv::project(V(0, 2, 0, 0), V(1, 0, 0, 0)), V(0, 0, 0, 0));
    EXPECT_EQ(Veriv::orthogonal(V(2, 0, 0, 0), V(3, 4, 0, 0)), V(0, 4, 0, 0));
    // Twice the projection less the vector: (6, 0) - (3, 4) = (3, -4). In the next line the
    // direction's sign cancels, as the unit vector enters the projection twice.
    EXPECT_EQ(Veriv::reflect(V(3, 4, 0, 0), V(1, 0, 0, 0)), V(3, -4, 0, 0));
    EXPECT_EQ(Veriv::reflect(V(0, 0, 0, 5), V(0, 0, 0, -2)), V(0, 0, 0, 5));
}

TYPED_TEST(VerivVec4Float, ProjectionsThroughANullVector)
{
    using V = Veriv::Vec4<TypeParam>;
    // A null direction normalizes to zero and so projects to zero. That leaves orthogonal() with
    // the whole vector and reflect() with its negative.
    EXPECT_EQ(Veriv::project(V(0, 0, 0, 0), V(3, 4, 5, 6)), V(0, 0, 0, 0));
    EXPECT_EQ(Veriv::orthogonal(V(0, 0, 0, 0), V(3, 4, 5, 6)), V(3, 4, 5, 6));
    EXPECT_EQ(Veriv::reflect(V(3, 4, 0, 0), V(0, 0, 0, 0)), V(-3, -4, 0, 0));
}

// ---------------------------------------------------------------------------
// Row-vector product with a 4x4 matrix

// The permutation that moves each component one place on: (x, y, z, w)
// becomes (w, x, y, z).
template <class M>
M rotation()
{
    // Starts from all zeros, since the default matrix is the identity and its diagonal would
    // remain. Entry [i][j] carries component i to place j, so [3][0] sends w to x.
    M m(0);
    m[3][0] = 1;
    m[0][1] = 1;
    m[1][2] = 1;
    m[2][3] = 1;
    return m;
}

TYPED_TEST(VerivVec4Float, MatrixProductSumsTheRowsWithoutDividingByW)
{
    using V = Veriv::Vec4<TypeParam>;
    M44f m;
    // Row 3 is scaled by w, so x becomes 1 + 10 * 1 = 11. With w = 2 and the identity nothing is
    // halved, and the full matrix gives x as 1 + 10 + 27 + 52 = 90.
    m[3][0] = 10;
    EXPECT_EQ(V(1, 2, 3, 1) * m, V(11, 2, 3, 1));
    EXPECT_EQ(V(1, 2, 3, 2) * M44d(), V(1, 2, 3, 2));
    EXPECT_EQ(V(1, 2, 3, 4) * M44f(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), V(90, 100, 110, 120));
    // w of 0 is a value like any other.
    M44f z;
    z[3][3] = 0;
    EXPECT_EQ(V(1, 2, 3, 4) * z, V(1, 2, 3, 0));
}

TYPED_TEST(VerivVec4Float, InPlaceMatrixProductReadsAllFourComponentsFirst)
{
    using V = Veriv::Vec4<TypeParam>;
    // Writing x = 4 too early would make the new y 4 instead of 1, because y is taken from the old
    // x.
    V v(1, 2, 3, 4);
    EXPECT_EQ(&(v *= rotation<M44f>()), &v);
    EXPECT_EQ(v, V(4, 1, 2, 3));
    v *= rotation<M44d>();
    EXPECT_EQ(v, V(3, 4, 1, 2));
}

TEST(VerivVec4FloatMatrixProduct, ComputesInDoubleWhenEitherSideIsDouble)
{
    // In float, 1 + 2^-30 is 1 and the sum would be 0.
    M44d m;
    // Here x is (1 + 2^-30) - 1. The double sum keeps 2^-30, which float can hold, provided the
    // conversion to float waits until the end; the in-place form must do the same.
    m[0][0] = 1 + std::ldexp(1.0, -30);
    m[3][0] = -1;
    EXPECT_EQ((V4f(1, 0, 0, 1) * m).x, std::ldexp(1.0f, -30));
    V4f f(1, 0, 0, 1);
    f *= m;
    EXPECT_EQ(f.x, std::ldexp(1.0f, -30));

    M44f n;
    // The float entry widens with its value unchanged, so the sum is the double nearest 0.1 plus
    // the float nearest 0.1.
    n[3][0] = 0.1f;
    EXPECT_EQ((V4d(0.1, 0, 0, 1) * n).x, 0.1 + static_cast<double>(0.1f));

    // Two floats stay in float: 2^24 + 1 is not a float.
    M44f p;
    p[3][0] = 1;
    EXPECT_EQ((V4f(16777216.0f, 0, 0, 1) * p).x, 16777216.0f);
}

} // namespace
