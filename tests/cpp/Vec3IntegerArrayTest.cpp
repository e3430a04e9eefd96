// The integer Vec3 arrays where Python cannot reach them yet or not
// reliably: the point product with both 4x4 matrix types through the
// vectorized entry (also split over a pool), with W converting to 0 and
// sums outside the element range, and the bounds, whose box classes are
// bound elsewhere.

#include "ArrayTestSupport.h"
#include "TestPools.h"
#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <vec/VecArrayReductions.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/VectorizedMethodEntry.h>
#include <veriv/Box.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>
#include <zid/ZidExc.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Vexel;
using namespace VexelTest;
using Veriv::Box;
using Veriv::Matrix44;
using Veriv::Vec3;

// Taking the element type as the explicit argument lets callers pass a bare brace list; a template
// parameter cannot be deduced from one, so vecArray<int>({...}) names only int.
template <class T>
FixedArray<Vec3<T>> vecArray(const std::vector<Vec3<T>>& items)
{
    return arrayOf(items);
}

// Runs op_mul once per element with the same matrix for every point. The products come back in a
// new array, so a test can compare the source afterwards.
template <class T, class S>
FixedArray<Vec3<T>> timesMatrix(FixedArray<Vec3<T>>& a, const Matrix44<S>& m)
{
    using V = Vec3<T>;
    return VectorizedMethodEntry1<op_mul<V, Matrix44<S>, V>, V, const Matrix44<S>&, V>::invoke(a, m);
}

// Only m[3][3] feeds w here, so w is the same for every point: (x, y, z) becomes (x * sx, y * sy,
// z * sz) divided by w.
template <class S>
Matrix44<S> diagonal(S x, S y, S z, S w)
{
    // A default matrix is the identity, so the elements not set below stay 0 off the diagonal and
    // 1 on it.
    Matrix44<S> m;
    m[0][0] = x;
    m[1][1] = y;
    m[2][2] = z;
    m[3][3] = w;
    return m;
}

// Points are row vectors, so the offsets belong in row 3. Column 3 keeps its identity values and w
// stays 1.
template <class S>
Matrix44<S> translation(S x, S y, S z)
{
    Matrix44<S> m;
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
    return m;
}

// --- the product with a 4x4 matrix -------------------------------------------------

template <class S>
struct Vec3IntegerMatrixProductTest : ::testing::Test
{
};

using MatrixTypes = ::testing::Types<float, double>;
// Each test below runs once with a float and once with a double matrix, so its expected integers
// have to hold in both precisions.
TYPED_TEST_SUITE(Vec3IntegerMatrixProductTest, MatrixTypes);

TYPED_TEST(Vec3IntegerMatrixProductTest, ExamplesOfTheElementRule)
{
    using S = TypeParam;
    auto ints = vecArray<int>({Vec3<int>(3, 5, -7), Vec3<int>(0, 0, 0)});
    // The sums 1.5, 2.5 and -3.5 are cut toward zero, giving 1, 2 and -3; rounding down would give
    // -4 for the last.
    EXPECT_EQ(values(timesMatrix(ints, diagonal<S>(0.5, 0.5, 0.5, 1))),
              (std::vector<Vec3<int>>{Vec3<int>(1, 2, -3), Vec3<int>(0, 0, 0)}));
    // The same results by another route: the sums stay 3, 5 and -7, and the integer division by w
    // = 2 does the truncating.
    EXPECT_EQ(values(timesMatrix(ints, diagonal<S>(1, 1, 1, 2))),
              (std::vector<Vec3<int>>{Vec3<int>(1, 2, -3), Vec3<int>(0, 0, 0)}));
    // The zero vector moves to the offset itself, because the product treats each element as a
    // point with an implied fourth component of 1.
    EXPECT_EQ(values(timesMatrix(ints, translation<S>(10, 20, 30))),
              (std::vector<Vec3<int>>{Vec3<int>(13, 25, 23), Vec3<int>(10, 20, 30)}));
    EXPECT_EQ(values(timesMatrix(ints, Matrix44<S>())), values(ints));

    auto chars = vecArray<unsigned char>({Vec3<unsigned char>(100, 0, 0)});
    // 100 * 3 = 300 does not fit an unsigned char and keeps its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(values(timesMatrix(chars, diagonal<S>(3, 3, 3, 1))),
              (std::vector<Vec3<unsigned char>>{Vec3<unsigned char>(44, 0, 0)}));
    auto shorts = vecArray<short>({Vec3<short>(-20000, 20000, 7)});
    // -40000 wraps to -40000 + 65536 = 25536, and 40000 to 40000 - 65536 = -25536.
    EXPECT_EQ(values(timesMatrix(shorts, diagonal<S>(2, 2, 1, 1))),
              (std::vector<Vec3<short>>{Vec3<short>(25536, -25536, 7)}));
}

TYPED_TEST(Vec3IntegerMatrixProductTest, SumsOutsideTheRangeConvertLikeTheValueClass)
{
    using S = TypeParam;
    const S nan = std::numeric_limits<S>::quiet_NaN();
    // C++ does not define a plain conversion to int for sums such as 1e10, NaN or infinity. The
    // expected values are therefore not literals but come from the product of the single vector,
    // which the array must match.
    const std::vector<Matrix44<S>> matrices = {diagonal<S>(1e10, -1e10, 3e9, 1), diagonal<S>(nan, 1, 1, 1),
                                               translation<S>(std::numeric_limits<S>::infinity(), 0, 0)};
    auto ints = vecArray<int>({Vec3<int>(1, 1, 1), Vec3<int>(-2, 5, 0)});
    for (const Matrix44<S>& m : matrices)
    {
        const FixedArray<Vec3<int>> r = timesMatrix(ints, m);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(r[i], ints[i] * m) << i;
    }
}

TYPED_TEST(Vec3IntegerMatrixProductTest, AWThatConvertsToZeroRaisesAndWritesNothing)
{
    using S = TypeParam;
    // The guard looks at w after its conversion to the element type: 0.9 and -0.5 both truncate to
    // 0 and are refused like an exact 0.
    const std::vector<Matrix44<S>> matrices = {diagonal<S>(1, 1, 1, 0), diagonal<S>(1, 1, 1, 0.9),
                                               diagonal<S>(1, 1, 1, -0.5)};
    auto shorts = vecArray<short>({Vec3<short>(1, 2, 3), Vec3<short>(4, 5, 6)});
    for (const Matrix44<S>& m : matrices)
        EXPECT_EQ(messageOf<Zid::MathExc>([&] { timesMatrix(shorts, m); }), "Division by zero");
    // w = 256 keeps no low bit in an unsigned char, 65536 none in a short
    auto chars = vecArray<unsigned char>({Vec3<unsigned char>(1, 2, 3)});
    EXPECT_EQ(messageOf<Zid::MathExc>([&] { timesMatrix(chars, diagonal<S>(1, 1, 1, 256)); }),
              "Division by zero");
    EXPECT_EQ(messageOf<Zid::MathExc>([&] { timesMatrix(shorts, diagonal<S>(1, 1, 1, 65536)); }),
              "Division by zero");
    // The same array went through all four failing calls on shorts, so a write by any of them
    // would show here.
    EXPECT_EQ(values(shorts), (std::vector<Vec3<short>>{Vec3<short>(1, 2, 3), Vec3<short>(4, 5, 6)}));
}

TYPED_TEST(Vec3IntegerMatrixProductTest, OnePointWithWZeroAmongManyFailsTheWholeCallOverAPool)
{
    using S = TypeParam;
    // w = x * m[0][3] + 1: zero for the element whose x is -1 only
    Matrix44<S> m;
    m[0][3] = 1;
    // Every other element has x = 3 and so w = 4, which leaves index 523 as the single failing
    // point.
    std::vector<Vec3<int>> items(700, Vec3<int>(3, 4, 5));
    items[523] = Vec3<int>(-1, 4, 5);
    auto ints = vecArray<int>(items);
    ThreadTestPool pool(4);
    // The scope is declared after the pool, so it is destroyed first and the pool outlives its
    // installation.
    PoolScope scope(&pool);
    EXPECT_EQ(messageOf<Zid::MathExc>([&] { timesMatrix(ints, m); }), "Division by zero");
    items[523] = Vec3<int>(1, 4, 5);
    auto fine = vecArray<int>(items);
    // Runs under the same installed pool, which must still work after the failed call. With x = 3,
    // w is 4 and (3, 4, 5) / 4 gives (0, 1, 1); at 523 w is 2 and (1, 4, 5) / 2 gives (0, 2, 2).
    const FixedArray<Vec3<int>> r = timesMatrix(fine, m);
    EXPECT_EQ(r[0], Vec3<int>(0, 1, 1));
    EXPECT_EQ(r[523], Vec3<int>(0, 2, 2));
}

// --- bounds ------------------------------------------------------------------------

template <class T>
struct Vec3IntegerArrayBoundsTest : ::testing::Test
{
};

using BoxTypes = ::testing::Types<unsigned char, short, int>;
TYPED_TEST_SUITE(Vec3IntegerArrayBoundsTest, BoxTypes);

// The box of no elements is inverted, with min above max on each axis, so it cannot be mistaken
// for the box of a real point.
TYPED_TEST(Vec3IntegerArrayBoundsTest, EmptyArrayGivesTheLimitsOfTheElementType)
{
    using T = TypeParam;
    const T high = std::numeric_limits<T>::max();
    // For integer types min() is the lowest value, so this is 0 for unsigned char and negative for
    // short and int.
    const T low = std::numeric_limits<T>::min();
    const Box<Vec3<T>> box = vecArrayBounds(FixedArray<Vec3<T>>(0));
    EXPECT_EQ(box.min, Vec3<T>(high, high, high));
    EXPECT_EQ(box.max, Vec3<T>(low, low, low));
}

TYPED_TEST(Vec3IntegerArrayBoundsTest, SpansTheElementsAndTheLimitsThemselves)
{
    using T = TypeParam;
    using V = Vec3<T>;
    const T high = std::numeric_limits<T>::max();
    const T low = std::numeric_limits<T>::min();
    // Each axis is bounded on its own: x spans 1 to 4, y 2 to 5 and z 3 to 6, so neither corner of
    // the box is one of the inputs.
    EXPECT_EQ(vecArrayBounds(vecArray<T>({V(1, 5, 3), V(4, 2, 6)})), Box<V>(V(1, 2, 3), V(4, 5, 6)));
    // One element is both corners, even where a component equals the limit that the box of an
    // empty array holds.
    EXPECT_EQ(vecArrayBounds(vecArray<T>({V(high, low, 7)})), Box<V>(V(high, low, 7)));
    EXPECT_EQ(vecArrayBounds(vecArray<T>({V(low, high, 0), V(high, low, 0)})), Box<V>(V(low, low, 0), V(high, high, 0)));
}

TYPED_TEST(Vec3IntegerArrayBoundsTest, MaskedReferenceBoundsOnlyItsSelection)
{
    using T = TypeParam;
    using V = Vec3<T>;
    // The unselected vectors lie below and above the selected ones, so reading either of them
    // would widen the box.
    FixedArray<V> a = vecArray<T>({V(0, 0, 0), V(1, 5, 3), V(99, 99, 99), V(4, 2, 6)});
    FixedArray<V> masked(a, intArray({0, 1, 0, 1}));
    EXPECT_EQ(vecArrayBounds(masked), Box<V>(V(1, 2, 3), V(4, 5, 6)));
}

TEST(Vec3IntegerArrayBounds, SignedElementsOrderAsSigned)
{
    // Compared as unsigned bits, -1 and -5 would be the largest values and end up in max instead
    // of min.
    auto shorts = vecArray<short>({Vec3<short>(-1, 2, 3), Vec3<short>(4, -5, 6)});
    EXPECT_EQ(vecArrayBounds(shorts), Box<Vec3<short>>(Vec3<short>(-1, -5, 3), Vec3<short>(4, 2, 6)));
    auto ints = vecArray<int>({Vec3<int>(-1, 2, 3), Vec3<int>(4, -5, 6)});
    EXPECT_EQ(vecArrayBounds(ints), Box<Vec3<int>>(Vec3<int>(-1, -5, 3), Vec3<int>(4, 2, 6)));
    // The opposite case: 255 and 128 have their top bit set, and a signed comparison would take
    // them for negative numbers and put them in min.
    auto chars = vecArray<unsigned char>({Vec3<unsigned char>(255, 0, 128), Vec3<unsigned char>(1, 2, 3)});
    EXPECT_EQ(vecArrayBounds(chars),
              Box<Vec3<unsigned char>>(Vec3<unsigned char>(1, 0, 3), Vec3<unsigned char>(255, 2, 128)));
}

} // namespace
