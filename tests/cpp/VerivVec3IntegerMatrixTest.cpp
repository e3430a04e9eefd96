// The product of an integer Vec3 point with a 4x4 float or double matrix:
// the sums in the matrix's type, each converted by the one narrowing rule,
// then divided by the converted w with the integer quotient, and
// "Division by zero" when that w is 0.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>

#include <zid/ZidExc.h>

#include <limits>
#include <string>

namespace {

using V3c = Veriv::Vec3<unsigned char>;
using V3s = Veriv::Vec3<short>;
using V3i = Veriv::Vec3<int>;

constexpr int intMin = std::numeric_limits<int>::min();

template <class M>
M diagonal(typename M::BaseType a, typename M::BaseType b, typename M::BaseType c, typename M::BaseType d)
{
    M m;
    m[0][0] = a;
    m[1][1] = b;
    m[2][2] = c;
    m[3][3] = d;
    return m;
}

template <class M>
M withLastRow(typename M::BaseType a, typename M::BaseType b, typename M::BaseType c, typename M::BaseType d)
{
    M m;
    m[3][0] = a;
    m[3][1] = b;
    m[3][2] = c;
    m[3][3] = d;
    return m;
}

template <class M>
class VerivVec3IntegerMatrix : public ::testing::Test
{
};

using MatrixTypes = ::testing::Types<Veriv::Matrix44<float>, Veriv::Matrix44<double>>;
TYPED_TEST_SUITE(VerivVec3IntegerMatrix, MatrixTypes);

TYPED_TEST(VerivVec3IntegerMatrix, TruncatesEachSumAndDividesByW)
{
    using M = TypeParam;
    EXPECT_EQ(V3i(3, 5, -7) * M(), V3i(3, 5, -7));
    EXPECT_EQ(V3c(1, 2, 3) * withLastRow<M>(10, 20, 30, 1), V3c(11, 22, 33));
    // 1.5, 2.5 and -3.5 truncate toward zero.
    EXPECT_EQ(V3i(3, 5, -7) * diagonal<M>(0.5, 0.5, 0.5, 1), V3i(1, 2, -3));
    EXPECT_EQ(V3i(3, 5, -7) * withLastRow<M>(0, 0, 0, 2), V3i(1, 2, -3));
    // 300 keeps its low 8 bits before the division.
    EXPECT_EQ(V3c(100, 0, 0) * diagonal<M>(3, 3, 3, 1), V3c(44, 0, 0));
    EXPECT_EQ(V3s(200, 0, 0) * diagonal<M>(200, 1, 1, 1), V3s(-25536, 0, 0));
    EXPECT_EQ(V3s(-32768, 0, 0) * withLastRow<M>(0, 0, 0, -1), V3s(-32768, 0, 0));
}

TYPED_TEST(VerivVec3IntegerMatrix, SumsOutsideTheIntermediateRangeNarrowByTheOneRule)
{
    using M = TypeParam;
    const auto nan = std::numeric_limits<typename M::BaseType>::quiet_NaN();
    const M m = withLastRow<M>(1e10, nan, -1e10, 1);
    EXPECT_EQ(V3i(0, 0, 0) * m, V3i(intMin, intMin, intMin));
    EXPECT_EQ(V3s(0, 0, 0) * m, V3s(0, 0, 0));
    EXPECT_EQ(V3c(0, 0, 0) * withLastRow<M>(1e30, nan, -1, 1), V3c(0, 0, 255));
}

TYPED_TEST(VerivVec3IntegerMatrix, WThatConvertsToZeroThrowsAndLeavesTheVector)
{
    using M = TypeParam;
    for (const M& m : {withLastRow<M>(0, 0, 0, 0), withLastRow<M>(0, 0, 0, 0.9), withLastRow<M>(0, 0, 0, 256)})
    {
        V3c v(1, 2, 3);
        try
        {
            v *= m;
            ADD_FAILURE() << "no exception";
        }
        catch (const Zid::MathExc& e)
        {
            EXPECT_EQ(std::string(e.what()), "Division by zero");
        }
        EXPECT_EQ(v, V3c(1, 2, 3));
    }
    // A w of 65536 is 0 in short; 0.5 truncates to 0.
    EXPECT_THROW((void)(V3s(1, 2, 3) * withLastRow<M>(0, 0, 0, 65536)), Zid::MathExc);
    EXPECT_THROW((void)(V3i(1, 2, 3) * withLastRow<M>(0, 0, 0, 0.5)), Zid::MathExc);
}

} // namespace
