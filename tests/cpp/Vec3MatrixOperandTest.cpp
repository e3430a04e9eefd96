// The matrix forms of the Vec3 classes, which Python reaches only once the
// matrix classes exist: the row vector times a 3x3 or 4x4 matrix in the
// wider element type, converted to the vector's type, and the integer
// division by w with its guard.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <vec/Vec3MatrixProducts.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <zid/ZidExc.h>

#include <boost/python/object.hpp>

#include <cmath>
#include <limits>

namespace {

using Veriv::Matrix33;
using Veriv::Matrix44;
using Veriv::Vec3;

// Relies on the default matrix being the identity: replacing the diagonal leaves zeros elsewhere,
// so each component is multiplied by s alone.
Matrix33<float> scale33(float s)
{
    Matrix33<float> m;
    m[0][0] = m[1][1] = m[2][2] = s;
    return m;
}

Matrix44<float> translation(float t, float u, float v)
{
    Matrix44<float> m;
    m[3][0] = t;
    m[3][1] = u;
    m[3][2] = v;
    return m;
}

// An in-place product called as Python would, with a receiver object.
template <class T, class S>
Vec3<T> multiplyInPlace(Vec3<T> v, const Matrix44<S>& m)
{
    // A default object refers to None, which gives VecSelf a valid Python pointer without any
    // vector class being bound. The product writes through to v, this function's own copy, which
    // is then returned.
    boost::python::object receiver;
    Vexel::vec3IMulMatrix44<T, S>(Vexel::VecSelf<Vec3<T>>(receiver.ptr(), v), m);
    return v;
}

TEST(Vec3MatrixProduct, ThreeByThreeUsesTheColumnsOfTheMatrix)
{
    Matrix33<double> m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The constructor takes the elements row by row, so the column sums are 1 + 4 + 7 = 12, 15 and
    // 18. Summing along the rows would give 6, 15 and 24.
    EXPECT_EQ(Vexel::vec3MulMatrix33(Vec3<double>(1, 1, 1), m), Vec3<double>(12, 15, 18));
    EXPECT_EQ(Vexel::vec3MulMatrix33(Vec3<int>(1, 0, 0), m), Vec3<int>(1, 2, 3));
}

TEST(Vec3MatrixProduct, IntegerResultsAreTruncatedFromTheMatrixType)
{
    // The sums 0.5, 1 and 1.5 truncate to 0, 1 and 1; converting the matrix to short first would
    // turn 0.5 into 0 and lose them all.
    EXPECT_EQ(Vexel::vec3MulMatrix33(Vec3<short>(1, 2, 3), scale33(0.5f)), Vec3<short>(0, 1, 1));
    // 200 * 1.5 = 300 wraps to 44 in an unsigned char.
    EXPECT_EQ(Vexel::vec3MulMatrix33(Vec3<unsigned char>(200, 1, 1), scale33(1.5f)),
              Vec3<unsigned char>(44, 1, 1));
}

TEST(Vec3MatrixProduct, FloatVectorTimesDoubleMatrixSumsInDouble)
{
    // 1 + 2^-30 - 1 is lost in float but not in double.
    Matrix33<double> m(1, 0, 0, -1, 0, 0, 0, 0, 1);
    const double tiny = std::ldexp(1.0, -30);
    // x becomes 1 * (1 + 2^-30) + 1 * -1 = 2^-30. A float has 24 significant bits and would round
    // the first term to 1, leaving 0.
    m[0][0] = 1 + tiny;
    const Vec3<float> r = Vexel::vec3MulMatrix33(Vec3<float>(1, 1, 0), m);
    EXPECT_EQ(r.x, static_cast<float>(tiny));
}

TEST(Vec3MatrixProduct, FourByFourTranslatesAndDividesByW)
{
    EXPECT_EQ(Vexel::vec3MulMatrix44(Vec3<int>(1, 2, 3), translation(10, 20, 30)), Vec3<int>(11, 22, 33));
    EXPECT_EQ(Vexel::vec3MulMatrix44(Vec3<float>(1, 2, 3), Matrix44<float>()), Vec3<float>(1, 2, 3));

    Matrix44<double> w2;
    w2[3][3] = 2;
    // With w = 2 the int vector divides as integers, so 7 and -7 give 3 and -3, while the float
    // vector below keeps its halves.
    EXPECT_EQ(Vexel::vec3MulMatrix44(Vec3<int>(7, -7, 8), w2), Vec3<int>(3, -3, 4));
    EXPECT_EQ(Vexel::vec3MulMatrix44(Vec3<float>(1, 2, 3), w2), Vec3<float>(0.5f, 1, 1.5f));
}

TEST(Vec3MatrixProduct, SmallestIntOverMinusOneWraps)
{
    // The true quotient is 2^31, one more than an int holds. Plain int division has no defined
    // result for it, so the product must handle w = -1 specially and wrap back to the smallest
    // int.
    Matrix44<double> m;
    m[3][3] = -1;
    constexpr int intMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Vexel::vec3MulMatrix44(Vec3<int>(intMin, 1, 0), m), Vec3<int>(intMin, -1, 0));
}

// The zero guard belongs to integer vectors only. Here 1 / 0 is +infinity, -1 / 0 is -infinity and
// 0 / 0 is NaN, with no exception.
TEST(Vec3MatrixProduct, FloatZeroWGivesIeeeResults)
{
    Matrix44<float> m;
    m[3][3] = 0;
    const Vec3<float> r = Vexel::vec3MulMatrix44(Vec3<float>(1, -1, 0), m);
    EXPECT_TRUE(std::isinf(r.x) && r.x > 0);
    EXPECT_TRUE(std::isinf(r.y) && r.y < 0);
    EXPECT_TRUE(std::isnan(r.z));
}

struct ZeroWCase
{
    const char* what;
    // Goes into m[3][3] of an otherwise unprojective matrix, so it is w for any point.
    float w33;
    float scale;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const ZeroWCase& c, std::ostream* os) { *os << c.what; }

class Vec3IntegerZeroW : public ::testing::TestWithParam<ZeroWCase>
{
};

// w converts to 0 in the vector's type: exactly 0, or a fraction truncated.
TEST_P(Vec3IntegerZeroW, RaisesDivisionByZeroAndLeavesSelfUnchanged)
{
    Matrix44<float> m;
    m[3][3] = GetParam().w33;
    m[0][0] = GetParam().scale;
    // Caught by hand because the text is checked too; EXPECT_THROW looks only at the type.
    try
    {
        Vexel::vec3MulMatrix44(Vec3<int>(1, 2, 3), m);
        ADD_FAILURE() << "no exception";
    }
    catch (const Zid::MathExc& e)
    {
        EXPECT_STREQ(e.what(), "Division by zero");
    }

    // The in-place form must test w before it stores the first component, or v would be left half
    // changed.
    Vec3<short> v(1, 2, 3);
    boost::python::object receiver;
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((Vexel::vec3IMulMatrix44<short, float>(Vexel::VecSelf<Vec3<short>>(receiver.ptr(), v), m)),
                 Zid::MathExc);
    EXPECT_EQ(v, Vec3<short>(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Table, Vec3IntegerZeroW,
                         ::testing::Values(ZeroWCase{"w is 0", 0.0f, 1.0f}, ZeroWCase{"w is 0.5", 0.5f, 1.0f},
                                           ZeroWCase{"w is -0.9", -0.9f, 1.0f}));

TEST(Vec3MatrixProduct, InPlaceProductReplacesSelfAndReturnsTheReceiver)
{
    EXPECT_EQ(multiplyInPlace(Vec3<int>(1, 2, 3), translation(10, 20, 30)), Vec3<int>(11, 22, 33));
    // The matrix is float and the vector double; 0.5 is exact in both, so the comparison can be
    // exact.
    EXPECT_EQ(multiplyInPlace(Vec3<double>(1, 2, 3), translation(0.5f, 0, 0)), Vec3<double>(1.5, 2, 3));

    Vec3<float> v(1, 2, 3);
    const boost::python::object receiver;
    const boost::python::object result =
        Vexel::vec3IMulMatrix44<float, float>(Vexel::VecSelf<Vec3<float>>(receiver.ptr(), v), Matrix44<float>());
    EXPECT_EQ(result.ptr(), receiver.ptr());
}

} // namespace
