// Veriv Vec4 over unsigned char, short and int: the two normalization
// forms, the projections in the element type and the product with a 4x4
// matrix in the matrix's type.

#include "VerivVec4IntegerCases.h"

namespace {

// ---------------------------------------------------------------------------
// Normalization

struct CharNormalizeCase
{
    // The input of the case. The test copies it for every form it runs, so one entry covers the
    // in-place and the returning forms.
    V4c v;
    // The result of the two in-place forms. The returning forms are held to it only when the
    // length is not 0.
    V4c expected;
};

void PrintTo(const CharNormalizeCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

class VerivV4cNormalize : public ::testing::TestWithParam<CharNormalizeCase>
{
};

// Runs four normalization forms on one input. The in-place forms get a copy each, because the
// first call would otherwise change the input of the second. The constant copy serves the forms
// that return a new vector.
TEST_P(VerivV4cNormalize, DividesByTheIntegerLengthAndLeavesALengthOfZero)
{
    V4c a = GetParam().v, b = GetParam().v;
    const V4c c = GetParam().v;
    EXPECT_EQ(&a.normalize(), &a);
    b.normalizeNonNull();
    EXPECT_EQ(a, GetParam().expected);
    EXPECT_EQ(b, GetParam().expected);
    // The branch is needed because the forms part ways at length 0: the in-place ones keep the
    // components, the returning ones give the zero vector. For (128, 128, 128, 128) the expected
    // value is the input itself, while normalized() gives (0, 0, 0, 0).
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

// The divisor is the wrapped length, not the true one. For 200 the square 40000 is 64 modulo 256,
// the length is 8 and 200 / 8 is 25. For (3, 4, 0, 0) the length is 5, and both 3 / 5 and 4 / 5
// truncate to 0.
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
    // A non-zero vector of length 0: each square is 16384, a multiple of 256, so the sum wraps to
    // 0, and the fallback of 2 * 128 wraps to 0 too. The exception therefore depends on the
    // length, not on the components.
    V4c v(128, 128, 128, 128);
    EXPECT_THROW(v.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(v.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(v, V4c(128, 128, 128, 128));
    EXPECT_THROW(V4c(0, 0, 0, 0).normalizeExc(), Veriv::NullVecExc);
    EXPECT_EQ(V4c(0, 5, 0, 0).normalizedExc(), V4c(0, 1, 0, 0));
    // The length is 2 and 1 / 2 truncates to 0, so a normalization that succeeds can still return
    // the zero vector without an exception.
    EXPECT_EQ(V4c(1, 1, 1, 1).normalizedExc(), V4c(0, 0, 0, 0));
}

template <class T>
class VerivVec4SignedNormalize : public ::testing::Test
{
};

using SignedTypes = ::testing::Types<short, int>;
// Registers the suite once for short and once for int, so the expected values below have to hold
// in both types.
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

// A direction off the axes has no unit vector in integers, so the signed forms throw instead of
// truncating. Even normalizeNonNull() makes this check.
TYPED_TEST(VerivVec4SignedNormalize, TwoNonZeroComponentsThrowAndChangeNothing)
{
    using V = Veriv::Vec4<TypeParam>;
    V v(1, 0, 0, 1);
    EXPECT_THROW(v.normalize(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalizeNonNull(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalizeExc(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(v.normalized(), Veriv::IntVecNormalizeExc);
    // Three of the four calls above work in place, so this shows that the check comes before any
    // component is written.
    EXPECT_EQ(v, V(1, 0, 0, 1));
}

// normalizeNonNull() accepts the zero vector here and leaves it at zero. Only the Exc forms report
// it.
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
    // The callable runs here, not while the table is built, so an exception would count against
    // its own case. For "project on -y" the direction is (0, -1, 0, 0) and the dot product -4, so
    // the two signs cancel and y is 4. For "reflect", twice the projection minus the vector is (0,
    // 8, 0, 0) - (3, 4, 5, 6) = (-3, 4, -5, -6).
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
    // The first argument of project is the one normalized, while reflect normalizes its second.
    // Each gets a direction with two non-zero components in that place.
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
    // Only the diagonal is written, so the expected products rely on a default-constructed matrix
    // with zeros elsewhere.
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
    // Starts from all zeros, since a diagonal of ones would add each component to the one moved
    // into its place. Vectors multiply from the left, so m[i][j] carries component i into
    // component j, and m[3][0] moves w to x.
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
    // With a vector of (0, 0, 0, 1) only row 3 counts, so each entry set here reaches the
    // narrowing step as it stands. The untouched m[3][3] gives the 1 in w.
    M44d m;
    m[3][0] = 1e10;
    m[3][1] = fNan;
    // -2147483648 is exactly the smallest int, so it is a value in range that gives the same
    // result as the two that are not.
    m[3][2] = -2147483648.0;
    EXPECT_EQ(V4i(0, 0, 0, 1) * m, V4i(intMin, intMin, intMin, 1));
    EXPECT_EQ(V4s(0, 0, 0, 1) * m, V4s(0, 0, 0, 1));
    // Unsigned char truncates through 64 bits: beyond 32 bits the low byte
    // survives, beyond 64 bits the result is 0.
    M44d d;
    d[3][0] = 1e30;
    // 4294967303 is 2^32 + 7, so its low byte is 7.
    d[3][1] = 4294967303.0;
    EXPECT_EQ(V4c(0, 0, 0, 1) * d, V4c(0, 7, 0, 1));
}

// Writing x before y is computed would break this: the first rotation puts 4 into x, and y would
// then take that 4 instead of the old 1. The asymmetric matrix and four distinct components make
// such a mix-up visible.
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
