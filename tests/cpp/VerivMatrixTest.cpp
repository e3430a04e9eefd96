// Veriv matrices: row-by-row storage, the identity, and the products of row
// vectors with 3x3 and 4x4 matrices in mixed precision and in integers.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "VerivPrinters.h"

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include <zid/ZidExc.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using V2f = Veriv::Vec2<float>;
using V2s = Veriv::Vec2<short>;
using V3c = Veriv::Vec3<unsigned char>;
using V3s = Veriv::Vec3<short>;
using V3i = Veriv::Vec3<int>;
using V3f = Veriv::Vec3<float>;
using V3d = Veriv::Vec3<double>;
using M33f = Veriv::Matrix33<float>;
using M33d = Veriv::Matrix33<double>;
using M44f = Veriv::Matrix44<float>;
using M44d = Veriv::Matrix44<double>;

constexpr int intMin = std::numeric_limits<int>::min();

// A 4x4 identity with the given last row.
M44f withLastRow(float a, float b, float c, float d)
{
    // The default constructor gives the identity, so only the last row has to be written.
    M44f m;
    m[3][0] = a;
    m[3][1] = b;
    m[3][2] = c;
    m[3][3] = d;
    return m;
}

// ---------------------------------------------------------------------------
// Storage

TEST(VerivMatrixStorage, IsRowByRowAndNothingElse)
{
    // Each element holds its own row-by-row index, so a column order or a gap between rows would
    // show at the first index that differs: by columns, flat[1] would be 4.
    const M44d m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const double* flat = &m[0][0];
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(flat[i], i);
    EXPECT_EQ(m[0][1], 1);
    EXPECT_EQ(m[3][0], 12);
    // With 16 elements and no more bytes than they take, the flat pointer above covers the whole
    // object.
    static_assert(sizeof(M44d) == 16 * sizeof(double));

    // Brackets and the public array x must reach the same element: row 1, column 2 of the 3x3
    // matrix is 6.
    const M33f n(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(n[0][1], 2);
    EXPECT_EQ(n[2][0], 7);
    EXPECT_EQ(n.x[1][2], 6);
}

TEST(VerivMatrixStorage, DefaultIsTheIdentity)
{
    const M44f m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m[r][c], r == c ? 1.0f : 0.0f);
    EXPECT_EQ(M33d(), M33d(1, 0, 0, 0, 1, 0, 0, 0, 1));

    // Starts from a matrix that is checked to differ from the identity, so the last check passes
    // only if makeIdentity wrote the elements.
    M44f n(2);
    EXPECT_NE(n, m);
    n.makeIdentity();
    EXPECT_EQ(n, m);
}

// ---------------------------------------------------------------------------
// Products with float and double vectors

TEST(VerivMatrixProduct, RowVectorOnTheLeft)
{
    // Under the column convention this would be (14, 32, 50).
    EXPECT_EQ(V3f(1, 2, 3) * M33f(1, 2, 3, 4, 5, 6, 7, 8, 9), V3f(30, 36, 42));
    // The same 3x3 block inside a 4x4 matrix: x is 1*1 + 2*4 + 3*7 = 30. The last column is (0, 0,
    // 0, 1), so w is 1 and the division changes nothing.
    EXPECT_EQ(V3f(1, 2, 3) * M44f(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1), V3f(30, 36, 42));
}

TEST(VerivMatrixProduct, PointTakesTheTranslationOfTheLastRowAndDividesByW)
{
    EXPECT_EQ(V3f(1, 2, 3) * M44f(), V3f(1, 2, 3));
    EXPECT_EQ(V3f(1, 2, 3) * withLastRow(10, 20, 30, 1), V3f(11, 22, 33));
    // Here w is 2, so each component is halved.
    EXPECT_EQ(V3f(1, 2, 3) * withLastRow(0, 0, 0, 2), V3f(0.5f, 1, 1.5f));

    // Projective: last column (0, 0, 1, 0) maps (x, y, z) to (x/z, y/z, 1).
    M44f p;
    // These two writes make w equal to z. Left at 1, the corner element would make w 3 for the
    // point below instead of 2, and (2, 4, 2) would not become (1, 2, 1).
    p[2][3] = 1;
    p[3][3] = 0;
    EXPECT_EQ(V3f(2, 4, 2) * p, V3f(1, 2, 1));

    // A 2D point goes through a 3x3 matrix in the same way: the last row translates, 1 + 5 and 2 +
    // 6, and w is 1.
    EXPECT_EQ(V2f(1, 2) * M33f(1, 0, 0, 0, 1, 0, 5, 6, 1), V2f(6, 8));
}

TEST(VerivMatrixProduct, FloatWOfZeroGivesInfinitiesAndNaN)
{
    // The sums are (1, -1, 0) and w is 0, so the quotients are 1/0, -1/0 and 0/0. Floating vectors
    // follow IEEE division here, while integer vectors throw, as the zero w tests below check.
    M44f m;
    m[3][3] = 0;
    const V3f r = V3f(1, -1, 0) * m;
    EXPECT_EQ(r.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.y, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(r.z));
}

TEST(VerivMatrixProduct, SumsInTheWiderTypeBeforeConvertingToTheVectorType)
{
    // In float the element 1 + 2^-30 would be 1 and the sum 0.
    M44d m;
    m[0][0] = 1 + std::ldexp(1.0, -30);
    // The translation cancels the 1 and leaves 2^-30, which a float holds exactly. Only the sum
    // has to be done in double; the result loses nothing when it is converted.
    m[3][0] = -1;
    EXPECT_EQ((V3f(1, 0, 0) * m).x, std::ldexp(1.0f, -30));

    M33d n;
    n[0][0] = 1 + std::ldexp(1.0, -30);
    // A 3x3 matrix has no translation for a Vec3, so the second component, 1, brings in the -1
    // that cancels.
    n[1][0] = -1;
    EXPECT_EQ((V3f(1, 1, 0) * n).x, std::ldexp(1.0f, -30));

    // A float matrix applied to a double vector computes in double.
    const M44f f = withLastRow(0.1f, 0, 0, 1);
    // The matrix element was rounded to float when it was stored, so the expected sum uses the
    // widened 0.1f. A sum done in float would lose the low digits of the double 0.1.
    EXPECT_EQ((V3d(0.1, 0, 0) * f).x, 0.1 + static_cast<double>(0.1f));
}

TEST(VerivMatrixProduct, InPlaceFormsAndTheMemberFormsAgree)
{
    // With w 2 and this translation, (1, 2, 3) becomes (2, 4, 6) / 2, which is (1, 2, 3) again.
    const M44f m = withLastRow(1, 2, 3, 2);
    V3f v(1, 2, 3);
    EXPECT_EQ(&(v *= m), &v);
    EXPECT_EQ(v, V3f(1, 2, 3) * m);

    V3f d;
    m.multVecMatrix(V3f(1, 2, 3), d);
    EXPECT_EQ(d, V3f(1, 2, 3));

    // Directions ignore the translation and the w.
    m.multDirMatrix(V3f(1, 2, 3), d);
    EXPECT_EQ(d, V3f(1, 2, 3));

    // Source and destination may be the same vector.
    V3f s(1, 2, 3);
    withLastRow(1, 1, 1, 1).multVecMatrix(s, s);
    EXPECT_EQ(s, V3f(2, 3, 4));

    const M33f t(1, 0, 0, 0, 1, 0, 5, 6, 1);
    V2f p(1, 2), q;
    t.multVecMatrix(p, q);
    EXPECT_EQ(q, V2f(6, 8));
    // A direction skips the row (5, 6, 1) and so comes back unchanged, where the point above moved
    // to (6, 8).
    t.multDirMatrix(p, q);
    EXPECT_EQ(q, V2f(1, 2));
    p *= t;
    EXPECT_EQ(p, V2f(6, 8));
}

// ---------------------------------------------------------------------------
// Products with integer vectors

TEST(VerivMatrixIntegerProduct, ComputesInTheMatrixTypeAndNarrowsEachSum)
{
    EXPECT_EQ(V3i(1, 2, 3) * withLastRow(10, 20, 30, 1), V3i(11, 22, 33));
    // The sums are 0.5, 1 and 1.5, and each is truncated, not rounded: 1.5 gives 1.
    EXPECT_EQ(V3s(1, 2, 3) * M33f(0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f), V3s(0, 1, 1));
    // 300.7 narrows to 44 in unsigned char before the division by 2.
    EXPECT_EQ(V3c(1, 0, 0) * withLastRow(299.7f, 0, 0, 2), V3c(22, 0, 0));
    // The quotient truncates toward zero; the smallest int over -1 wraps.
    EXPECT_EQ(V3i(-7, 7, 0) * withLastRow(0, 0, 0, 2), V3i(-3, 3, 0));
    M44d m;
    m[3][0] = -2147483648.0;
    m[3][3] = -1;
    // The quotient 2147483648 is one more than the largest int, hence the smallest int. The 5
    // shows that the other components are still divided by -1 in the ordinary way.
    EXPECT_EQ(V3i(0, 0, 5) * m, V3i(intMin, 0, -5));
}

// A matrix whose w for the point (1, 2, 3) is 0 once it is converted to int.
struct ZeroWCase
{
    const char* what;
    M44f m;
};

// GoogleTest finds this overload by argument-dependent lookup; without it the parameter would be
// printed as raw bytes.
void PrintTo(const ZeroWCase& c, std::ostream* os)
{
    *os << c.what;
}

class VerivMatrixIntegerZeroW : public ::testing::TestWithParam<ZeroWCase>
{
};

// Checks the in-place operator, the binary operator and multVecMatrix, which must all throw before
// they write a result.
TEST_P(VerivMatrixIntegerZeroW, ThrowsDivisionByZeroAndLeavesTheVector)
{
    V3i v(1, 2, 3);
    try
    {
        v *= GetParam().m;
        // Reached only if the product did not throw; FAIL also returns from the test.
        FAIL() << "no exception";
    }
    catch (const Zid::MathExc& e)
    {
        EXPECT_EQ(std::string(e.what()), "Division by zero");
    }
    // The components must still be the old ones, so w has to be tested before the first of them is
    // stored.
    EXPECT_EQ(v, V3i(1, 2, 3));
    EXPECT_THROW((void)(V3i(1, 2, 3) * GetParam().m), Zid::MathExc);
    // The 7s are marks: a partly written destination would differ from them.
    V3i d(7, 7, 7);
    EXPECT_THROW(GetParam().m.multVecMatrix(V3i(1, 2, 3), d), Zid::MathExc);
    EXPECT_EQ(d, V3i(7, 7, 7));
}

// In the last case w is 1*1 + 2*0 + 3*0 - 1 = 0 for the point (1, 2, 3), so the zero comes from
// the sum and not from an element. In the second case the division would be defined in float, but
// w is narrowed to int first.
INSTANTIATE_TEST_SUITE_P(Table, VerivMatrixIntegerZeroW,
                         ::testing::Values(ZeroWCase{"w is 0", withLastRow(0, 0, 0, 0)},
                                           // 0.5 truncates to 0.
                                           ZeroWCase{"w truncates to 0", withLastRow(0, 0, 0, 0.5f)},
                                           ZeroWCase{"w sums to 0",
                                                     M44f(1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1)}),
                         VexelTest::CaseName());

// For a Vec2 the w comes from the last column of the 3x3 matrix, here all zeros.
TEST(VerivMatrixIntegerProduct, Vec2PointWithZeroWThrows)
{
    V2s v(1, 2);
    EXPECT_THROW(v *= M33f(1, 0, 0, 0, 1, 0, 0, 0, 0), Zid::MathExc);
    EXPECT_EQ(v, V2s(1, 2));
}

} // namespace
