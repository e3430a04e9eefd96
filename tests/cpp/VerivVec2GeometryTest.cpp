// Veriv Vec2 over short, int, float and double: the normalize families,
// the nearest vertex, the projections, the exact integer tolerances and
// the point product with a 3x3 matrix.

#include "VerivVec2Cases.h"

namespace {

// ---------------------------------------------------------------------------
// Normalization

template <class T>
class VerivVec2FloatNormalize : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivVec2FloatNormalize, FloatTypes);

TYPED_TEST(VerivVec2FloatNormalize, DividesByTheLengthAndTreatsTheNullVectorByForm)
{
    using T = TypeParam;
    using V = Veriv::Vec2<T>;
    // Both sides divide in T, so the comparison can be exact, provided the length of (3, 4) comes
    // out as exactly 5.
    const V expected(T(3) / T(5), T(4) / T(5));
    V a(3, 4), b(3, 4), c(3, 4);
    EXPECT_EQ(&a.normalize(), &a);
    EXPECT_EQ(&b.normalizeExc(), &b);
    EXPECT_EQ(&c.normalizeNonNull(), &c);
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(c, expected);
    EXPECT_EQ(V(3, 4).normalized(), expected);
    EXPECT_EQ(V(3, 4).normalizedExc(), expected);
    EXPECT_EQ(V(3, 4).normalizedNonNull(), expected);
    // In float 1e-30 squared underflows to 0. The result is exactly 1 only if the length still
    // comes back as the component itself.
    EXPECT_EQ(V(T(1e-30), 0).normalized(), V(1, 0));

    // One z passes through the forms in turn. normalize() leaves it at zero and normalizeExc()
    // throws before writing, which the comparison after the throws confirms.
    V z(0, 0);
    z.normalize();
    EXPECT_EQ(z, V(0, 0));
    EXPECT_EQ(z.normalized(), V(0, 0));
    EXPECT_THROW(z.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(z.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(z, V(0, 0));
    EXPECT_TRUE(std::isnan(z.normalizedNonNull().x));
}

template <class T>
class VerivVec2IntegerNormalize : public ::testing::Test
{
};

using IntegerTypes = ::testing::Types<short, int>;
TYPED_TEST_SUITE(VerivVec2IntegerNormalize, IntegerTypes);

// An integer vector has an integer unit vector only when it lies on an axis, so -5 becomes -1 and
// 7 becomes 1.
TYPED_TEST(VerivVec2IntegerNormalize, KeepsTheSignOfTheOneNonZeroComponent)
{
    using V = Veriv::Vec2<TypeParam>;
    V v(0, -5);
    EXPECT_EQ(&v.normalize(), &v);
    EXPECT_EQ(v, V(0, -1));
    EXPECT_EQ(V(7, 0).normalized(), V(1, 0));
    EXPECT_EQ(V(7, 0).normalizedExc(), V(1, 0));
    EXPECT_EQ(V(0, 9).normalizedNonNull(), V(0, 1));

    // With two non-zero components the unit vector would be about (0.7, 0.7), which integers
    // cannot hold. The plain and NonNull forms throw here too, and w must keep its value.
    V w(1, 1);
    EXPECT_THROW(w.normalize(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(w.normalizeNonNull(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(w.normalizedExc(), Veriv::IntVecNormalizeExc);
    EXPECT_EQ(w, V(1, 1));
}

TYPED_TEST(VerivVec2IntegerNormalize, ZeroVectorStaysZeroAndTheExcFormsThrowNullVecExc)
{
    using V = Veriv::Vec2<TypeParam>;
    V z(0, 0);
    z.normalize();
    // Unlike the floating form, the integer normalizeNonNull() leaves a zero vector at zero
    // instead of dividing by the length.
    z.normalizeNonNull();
    EXPECT_EQ(z, V(0, 0));
    EXPECT_EQ(z.normalized(), V(0, 0));
    EXPECT_EQ(z.normalizedNonNull(), V(0, 0));
    EXPECT_THROW(z.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(z.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(z, V(0, 0));
}

// ---------------------------------------------------------------------------
// Nearest vertex and projections

TEST(VerivVec2ClosestVertex, KeepsTheEarlierVertexOnATieAndComparesWrappedDistances)
{
    // The last argument is the point. Its squared distances to the vertices are 9, 9 and 2 here,
    // so the third wins. In the next rows they are 1, 1, 1, then 25, 1, 1, then 1, 9, 1: a later
    // vertex must be strictly nearer to replace an earlier one.
    EXPECT_EQ(Veriv::closestVertex(V2s(3, 0), V2s(0, 3), V2s(1, 1), V2s(0, 0)), V2s(1, 1));
    EXPECT_EQ(Veriv::closestVertex(V2i(1, 0), V2i(-1, 0), V2i(0, 1), V2i(0, 0)), V2i(1, 0));
    EXPECT_EQ(Veriv::closestVertex(V2i(5, 0), V2i(0, 1), V2i(-1, 0), V2i(0, 0)), V2i(0, 1));
    EXPECT_EQ(Veriv::closestVertex(V2f(1, 0), V2f(3, 0), V2f(0, -1), V2f(0, 0)), V2f(1, 0));
    // 256 squared wraps to 0 in short.
    EXPECT_EQ(Veriv::closestVertex(V2s(1, 0), V2s(256, 0), V2s(2, 0), V2s(0, 0)), V2s(256, 0));
}

using IntProjection = Vec2Case<V2i>;
class VerivV2iProjection : public ::testing::TestWithParam<IntProjection>
{
};

// The direction is reduced to a unit vector, then scaled by its dot product with the other vector:
// (0, 5) becomes (0, 1), and with (3, 4) gives (0, 4). With (0, -5) two sign changes cancel.
// Reflection amounts to twice the projection less the vector, (0, 8) - (3, 4) = (-3, 4), so a zero
// direction negates it.
TEST_P(VerivV2iProjection, NormalizesAlongTheAxesAndTreatsAZeroDirectionAsZero)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// v.project(w) is project(w, v); v.orthogonal(w) is orthogonal(v, w);
// v.reflect(w) is reflect(v, w).
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV2iProjection,
    ::testing::Values(
        IntProjection{"project", [] { return Veriv::project(V2i(0, 5), V2i(3, 4)); }, V2i(0, 4)},
        IntProjection{"project on -y", [] { return Veriv::project(V2i(0, -5), V2i(3, 4)); }, V2i(0, 4)},
        IntProjection{"reflect", [] { return Veriv::reflect(V2i(3, 4), V2i(0, 2)); }, V2i(-3, 4)},
        IntProjection{"orthogonal", [] { return Veriv::orthogonal(V2i(3, 0), V2i(2, 7)); }, V2i(0, 7)},
        IntProjection{"project on zero", [] { return Veriv::project(V2i(0, 0), V2i(3, 4)); }, V2i(0, 0)},
        IntProjection{"orthogonal to zero", [] { return Veriv::orthogonal(V2i(0, 0), V2i(2, 7)); }, V2i(2, 7)},
        IntProjection{"reflect about zero", [] { return Veriv::reflect(V2i(3, 4), V2i(0, 0)); }, V2i(-3, -4)}));

TEST(VerivVec2Projection, OffAxisDirectionThrowsAndFloatsProjectExactly)
{
    EXPECT_THROW(Veriv::project(V2i(1, 1), V2i(3, 4)), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(Veriv::orthogonal(V2s(1, 1), V2s(3, 4)), Veriv::IntVecNormalizeExc);
    EXPECT_EQ(Veriv::project(V2f(2, 0), V2f(1, 1)), V2f(1, 0));
    EXPECT_EQ(Veriv::reflect(V2f(1, 1), V2f(1, 0)), V2f(1, -1));
    // The projection of (0, 3) on (1, 1) is (1.5, 1.5). The unit vector holds a rounded 1 /
    // sqrt(2), hence a tolerance instead of equality.
    EXPECT_TRUE(Veriv::orthogonal(V2f(1, 1), V2f(0, 3)).equalWithAbsError(V2f(-1.5f, 1.5f), 1e-6f));
    EXPECT_EQ(Veriv::project(V2d(0, 0), V2d(1, 1)), V2d(0, 0));
    EXPECT_EQ(Veriv::reflect(V2d(1, 2), V2d(0, 0)), V2d(-1, -2));
}

// ---------------------------------------------------------------------------
// Tolerances

struct IntToleranceCase
{
    // The two vectors are not interchangeable: the relative bound is e times the magnitude of each
    // component of self.
    V2i self;
    V2i other;
    int e;
    bool absResult;
    bool relResult;
};

void PrintTo(const IntToleranceCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.self, os);
    *os << " vs ";
    Veriv::PrintTo(c.other, os);
    *os << " e=" << c.e;
}

class VerivV2iTolerance : public ::testing::TestWithParam<IntToleranceCase>
{
};

TEST_P(VerivV2iTolerance, FormsTheDifferenceAndTheBoundExactly)
{
    const IntToleranceCase& c = GetParam();
    EXPECT_EQ(c.self.equalWithAbsError(c.other, c.e), c.absResult);
    EXPECT_EQ(c.self.equalWithRelError(c.other, c.e), c.relResult);
}

// Bounds are inclusive. For (1, 2) and (2, 4) the differences are 1 and 2, so e = 1 fails
// absolutely but meets the relative bounds 1 and 2. From intMin to intMax the difference is 2^32 -
// 1, and e = 2 allows 2^32. A negative e rejects even equal vectors, as a difference of 0 exceeds
// the bound.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivV2iTolerance,
    ::testing::Values(IntToleranceCase{V2i(1, 2), V2i(2, 4), 2, true, true},
                      IntToleranceCase{V2i(1, 2), V2i(2, 4), 1, false, true},
                      IntToleranceCase{V2i(10, -10), V2i(12, -12), 0, false, false},
                      IntToleranceCase{V2i(10, -10), V2i(12, -12), 1, false, true},
                      // A 32-bit difference would wrap to -1 here.
                      IntToleranceCase{V2i(intMax, 0), V2i(intMin, 0), 0, false, false},
                      IntToleranceCase{V2i(intMin, 0), V2i(intMax, 0), intMax, false, true},
                      // A 32-bit bound would wrap to -2^31 here.
                      IntToleranceCase{V2i(intMin, 0), V2i(0, 0), 1, false, true},
                      IntToleranceCase{V2i(intMin, 0), V2i(intMax, 0), 2, false, true},
                      IntToleranceCase{V2i(5, 5), V2i(5, 5), -1, false, false}));

TEST(VerivV2sTolerance, WidensBeforeSubtracting)
{
    // The difference is 65535, which would wrap to -1 in short. The relative bounds below are
    // 32768 for e = 1, too small, and 65536 for e = 2.
    EXPECT_FALSE(V2s(32767, 0).equalWithAbsError(V2s(-32768, 0), 0));
    EXPECT_FALSE(V2s(32767, 0).equalWithAbsError(V2s(-32768, 0), 32767));
    EXPECT_FALSE(V2s(-32768, 0).equalWithRelError(V2s(32767, 0), 1));
    EXPECT_TRUE(V2s(-32768, 0).equalWithRelError(V2s(32767, 0), 2));
    EXPECT_TRUE(V2s(1, 2).equalWithAbsError(V2s(2, 4), 2));
}

// ---------------------------------------------------------------------------
// Point product with a 3x3 matrix

// The identity with the given last column.
template <class M>
M withLastColumn(typename M::BaseType a, typename M::BaseType b, typename M::BaseType c)
{
    // The default matrix is the identity. A point is a row (x, y, 1), so the divisor is z = x * a
    // + y * b + c while x and y pass through.
    M m;
    m[0][2] = a;
    m[1][2] = b;
    m[2][2] = c;
    return m;
}

template <class M>
class VerivVec2MatrixProduct : public ::testing::Test
{
};

using MatrixTypes = ::testing::Types<M33f, M33d>;
TYPED_TEST_SUITE(VerivVec2MatrixProduct, MatrixTypes);

TYPED_TEST(VerivVec2MatrixProduct, IntegerPointIsTruncatedAndDividedByZWithIntegerQuotients)
{
    using M = TypeParam;
    EXPECT_EQ(V2s(1, 2) * M(), V2s(1, 2));
    EXPECT_EQ(V2s(1, 2) * M(1, 0, 0, 0, 1, 0, 3, 4, 1), V2s(4, 6));
    // z is 2 here: 5 / 2 and 7 / 2 give 2 and 3. Below, -7 / 2 gives -3, where a floor would give
    // -4.
    EXPECT_EQ(V2s(5, 7) * withLastColumn<M>(0, 0, 2), V2s(2, 3));
    EXPECT_EQ(V2i(-7, 7) * withLastColumn<M>(0, 0, 2), V2i(-3, 3));
    EXPECT_EQ(V2i(3, 5) * M(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1), V2i(1, 2));
    // The smallest int over -1 wraps to itself.
    EXPECT_EQ(V2i(intMin, 4) * withLastColumn<M>(0, 0, -1), V2i(intMin, -4));
    // Sums outside 32 bits narrow by the one rule.
    EXPECT_EQ(V2i(0, 0) * M(1, 0, 0, 0, 1, 0, 1e10, -1e10, 1), V2i(intMin, intMin));
    EXPECT_EQ(V2s(0, 0) * M(1, 0, 0, 0, 1, 0, 1e10, 40000, 1), V2s(0, -25536));
}

TYPED_TEST(VerivVec2MatrixProduct, ZOfZeroAfterTruncationThrowsAndLeavesTheVector)
{
    using M = TypeParam;
    // For (1, 2) the divisors are 0, then 0.5, which truncates to 0, then 1 * 1 + 2 * 0 - 1 = 0.
    // The short point (1, 0) gives the same three.
    for (const M& m : {withLastColumn<M>(0, 0, 0), withLastColumn<M>(0, 0, 0.5), withLastColumn<M>(1, 0, -1)})
    {
        V2i v(1, 2);
        try
        {
            v *= m;
            ADD_FAILURE() << "no exception";
        }
        catch (const Zid::MathExc& e)
        {
            EXPECT_EQ(std::string(e.what()), "Division by zero");
        }
        // The divisor must be tested before either component is written.
        EXPECT_EQ(v, V2i(1, 2));
        EXPECT_THROW((void)(V2s(1, 0) * m), Zid::MathExc);
    }
}

TEST(VerivVec2MatrixProduct, IntegerPointComputesInTheMatrixType)
{
    // 2^24 + 1 is not a float.
    EXPECT_EQ(V2i(16777217, 0) * M33f(), V2i(16777216, 0));
    EXPECT_EQ(V2i(16777217, 0) * M33d(), V2i(16777217, 0));
}

TEST(VerivVec2MatrixProduct, FloatPointSumsInTheWiderTypeAndDividesByAnyZ)
{
    // In float 1 + 2^-30 is 1 and the sum would be 0.
    M33d m;
    // Summed in double, x is (1 + 2^-30) - 1, and the 2^-30 that remains is exact in float. The
    // in-place form below must also keep the double sum until its final conversion.
    m[0][0] = 1 + std::ldexp(1.0, -30);
    m[2][0] = -1;
    EXPECT_EQ((V2f(1, 0) * m).x, std::ldexp(1.0f, -30));
    V2f f(1, 0);
    f *= m;
    EXPECT_EQ(f.x, std::ldexp(1.0f, -30));
    EXPECT_EQ((V2d(0.1, 0) * M33f(1, 0, 0, 0, 1, 0, 0.1f, 0, 1)).x, 0.1 + static_cast<double>(0.1f));

    // Floating points do not throw on z = 0: 1 / 0 is infinity and 0 / 0 is NaN.
    const V2f r = V2f(1, 0) * withLastColumn<M33f>(0, 0, 0);
    EXPECT_EQ(r.x, fInf);
    EXPECT_TRUE(std::isnan(r.y));
    EXPECT_EQ(V2d(4, 6) * withLastColumn<M33d>(0, 0, 2), V2d(2, 3));
}

} // namespace
