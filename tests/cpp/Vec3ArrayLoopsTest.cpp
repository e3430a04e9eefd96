// The element loops of the Vec3 array operations: the fast loops of length
// and normalization agree bit for bit with the vector's own methods, in
// every block whatever vectors it holds and over any index range, and the
// point transform by a matrix per element.

#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <vec/VecOperationFunctors.h>
#include <vectorize/OperationFunctors.h>
#include <vectorize/VectorizedMethodEntry.h>
#include <vectorize/VectorizedOperation.h>
#include <vectorize/VectorizedVoidMethodEntry.h>
#include <vectorize/VectorizedVoidOperation.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "VerivPrinters.h"

using namespace Vexel;
using Veriv::Matrix44;
using Veriv::Vec3;

namespace {

// Runs the vectorized Vec3 operations over whole arrays and over chosen index ranges and compares
// each element with a result computed for that vector alone. Length and normalization are compared
// by their bits with the vector's own methods, on random data into which special vectors are
// planted at listed positions. The point transforms are compared with hand-derived results and
// with a reference computation that fixes the order of sums, rounding and division. Random data
// comes from fixed seeds, so a failure can be repeated.
template <class T>
bool sameBits(T a, T b)
{
    // Comparing bytes tells -0 from +0, which == takes as equal, and accepts two NaNs of the same
    // bits, which == would reject.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Goes component by component through the scalar overload, so only the three values count and not
// any padding of the struct.
template <class T>
bool sameBits(const Vec3<T>& a, const Vec3<T>& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

// Random vectors with, at the given positions, vectors that take the rare
// branches: tiny ones (squared length below the normal range), zero, NaN,
// infinite and huge ones.
template <class T>
FixedArray<Vec3<T>> mixedVectors(size_t length, const std::vector<size_t>& rarePositions)
{
    // The square of this value underflows to zero in T, although the value itself is a normal
    // number.
    const T tiny = std::numeric_limits<T>::min() * T(4);
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    // Finite, but its square overflows to infinity, so the squared length is infinite for a vector
    // of finite components.
    const T huge = std::numeric_limits<T>::max() / T(2);
    // Eight kinds, handed out in this order. The one with -T(0) differs from the zero vector only
    // in a sign bit. The square of 1e-30 is 1e-60, which underflows in float but is a normal
    // number in double, so that vector is special for float only.
    const std::vector<Vec3<T>> rare = {
        Vec3<T>(tiny, T(0), T(0)),   Vec3<T>(tiny, -tiny, tiny * T(3)), Vec3<T>(T(0)),
        Vec3<T>(-T(0), T(0), T(0)), Vec3<T>(nan, T(1), T(1)),          Vec3<T>(inf, T(1), T(0)),
        Vec3<T>(huge, huge, T(1)),  Vec3<T>(T(1e-30), T(0), T(0)),
    };
    std::mt19937 generator(7);
    std::uniform_real_distribution<T> component(T(-100), T(100));
    FixedArray<Vec3<T>> a(static_cast<Py_ssize_t>(length));
    for (size_t i = 0; i < length; ++i)
        a[i] = Vec3<T>(component(generator), component(generator), component(generator));
    // Overwrites random vectors once all are drawn, so the rare positions do not shift the random
    // sequence. The kinds repeat after eight: position number 8 in the list would get kind 0
    // again.
    for (size_t k = 0; k < rarePositions.size(); ++k)
        a[rarePositions[k]] = rare[k % rare.size()];
    return a;
}

struct Layout
{
    std::string what;
    size_t length;
    // Each position must be below length; mixedVectors writes to it as it stands.
    std::vector<size_t> rarePositions;
};

// Positions 255 and 256, and 511 and 512, lie on either side of a multiple of 256, and 999 is the
// last element. The eight positions 3 to 10 take each of the eight kinds once, close together.
// Shorter lists take the kinds from the front: two positions get the first two.
const std::vector<Layout> s_layouts = {
    {"no rare vectors", 1000, {}},
    {"rare vectors at block edges", 1000, {0, 255, 256, 511, 512, 999}},
    {"every kind in one block", 300, {3, 4, 5, 6, 7, 8, 9, 10}},
    {"short array", 5, {1, 2}},
    {"empty array", 0, {}},
};

template <class T>
struct Vec3ArrayLoopsTest : ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(Vec3ArrayLoopsTest, FloatTypes);

TYPED_TEST(Vec3ArrayLoopsTest, LengthAndNormalizationEqualTheVectorMethods)
{
    using T = TypeParam;
    using V = Vec3<T>;
    for (const Layout& layout : s_layouts)
    {
        // Names the layout in a failure message, where the element index alone would not tell the
        // cases apart.
        SCOPED_TRACE(layout.what);
        FixedArray<V> a = mixedVectors<T>(layout.length, layout.rarePositions);
        const FixedArray<T> lengths = VectorizedMethodEntry0<op_vecLength<V>, V, T>::invoke(a);
        const FixedArray<T> lengths2 = VectorizedMethodEntry0<op_vecLength2<V>, V, T>::invoke(a);
        const FixedArray<V> normalized = VectorizedMethodEntry0<op_vecNormalized<V>, V, V>::invoke(a);
        // May start uninitialized because the loop below writes every element before one is read.
        // The copy is needed since the in-place operation would otherwise destroy the vectors the
        // expected values come from.
        FixedArray<V> normalizedInPlace(a.len(), LeaveUninitialized);
        for (size_t i = 0; i < layout.length; ++i)
            normalizedInPlace[i] = a[i];
        VectorizedVoidMethodEntry0<op_vecNormalize<V>, V>::invoke(normalizedInPlace);

        for (size_t i = 0; i < layout.length; ++i)
        {
            EXPECT_TRUE(sameBits(lengths[i], a[i].length())) << "element " << i;
            EXPECT_TRUE(sameBits(lengths2[i], a[i].length2())) << "element " << i;
            EXPECT_TRUE(sameBits(normalized[i], a[i].normalized())) << "element " << i;
            // normalize() changes the vector it is called on, so it runs on a temporary copy and
            // leaves a[i] intact.
            EXPECT_TRUE(sameBits(normalizedInPlace[i], V(a[i]).normalize())) << "element " << i;
        }
    }
}

// A pool may hand a task any range; the blocks then start anywhere.
TYPED_TEST(Vec3ArrayLoopsTest, RangesThatStartInsideABlockChangeOnlyThatRange)
{
    using T = TypeParam;
    using V = Vec3<T>;
    const FixedArray<V> a = mixedVectors<T>(700, {10, 300, 301, 650});
    // Neither bound is a multiple of 256, and the rare positions 10, 300, 301 and 650 all fall
    // inside the range. The end is exclusive: 652 is the last element changed.
    const size_t start = 7, end = 653;

    // Filled with the default value, not left uninitialized: the check below expects zero outside
    // the range.
    FixedArray<T> lengths(a.len());
    // The task is built directly, without the method entry, so that the test chooses the range
    // passed to execute.
    detail::VectorizedOperation1<op_vecLength<V>, FixedArray<T>, const FixedArray<V>&> lengthTask(lengths, a);
    lengthTask.execute(start, end);

    FixedArray<V> inPlace(a.len(), LeaveUninitialized);
    for (size_t i = 0; i < 700; ++i)
        inPlace[i] = a[i];
    detail::VectorizedVoidOperation0<op_vecNormalize<V>, FixedArray<V>&> normalizeTask(inPlace);
    normalizeTask.execute(start, end);

    for (size_t i = 0; i < 700; ++i)
    {
        const bool inRange = i >= start && i < end;
        // Outside the range the outputs must hold what they held before: zero for the lengths, the
        // original vector for the in-place array.
        EXPECT_TRUE(sameBits(lengths[i], inRange ? a[i].length() : T(0))) << "element " << i;
        EXPECT_TRUE(sameBits(inPlace[i], inRange ? V(a[i]).normalize() : a[i])) << "element " << i;
    }
}

// --- point transforms ----------------------------------------------------------

template <class T, class M>
FixedArray<Vec3<T>> transformed(FixedArray<Vec3<T>>& a, const M& m)
{
    using V = Vec3<T>;
    // One matrix applies to every element, and the result keeps the vector's base type even where
    // the matrix is of another type.
    return VectorizedMethodEntry1<op_mul<V, M, V>, V, const M&, V>::invoke(a, m);
}

TYPED_TEST(Vec3ArrayLoopsTest, PointTransformsByBothMatrixTypes)
{
    using T = TypeParam;
    using V = Vec3<T>;
    FixedArray<V> a(3);
    a[0] = V(1, 2, 3);
    a[1] = V(-4, 0.5, 8);
    a[2] = V(0, 0, 0);

    Matrix44<float> halving;
    // Only w changes, from 1 to 2, and the division by w then halves the point: (1, 2, 3) becomes
    // (0.5, 1, 1.5).
    halving[3][3] = 2;
    Matrix44<double> translation;
    // The point multiplies as a row vector, so the offsets belong in the last row, not the last
    // column.
    translation[3][0] = 10;
    translation[3][1] = 20;
    translation[3][2] = 30;

    const FixedArray<V> same = transformed(a, Matrix44<float>());
    const FixedArray<V> halved = transformed(a, halving);
    const FixedArray<V> moved = transformed(a, translation);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(same[i], a[i]);
        EXPECT_EQ(halved[i], a[i] / T(2));
        EXPECT_EQ(moved[i], a[i] + V(10, 20, 30));
    }

    // A last column of zeros makes every w zero: IEEE quotients, no error.
    Matrix44<double> flat;
    flat[3][3] = 0;
    const FixedArray<V> divided = transformed(a, flat);
    // For (1, 2, 3) each quotient is a positive number over zero, hence infinity in all
    // components; for the zero vector it is 0 / 0, hence NaN.
    EXPECT_EQ(divided[0], V(std::numeric_limits<T>::infinity()));
    EXPECT_TRUE(std::isnan(divided[2].x));
}

// A float vector by a double matrix: the sums in double, each rounded to
// float before the division in float.
TEST(Vec3ArrayPointTransform, FloatVectorsByADoubleMatrixDivideInFloat)
{
    using V = Vec3<float>;
    std::mt19937 generator(3);
    std::uniform_real_distribution<double> element(-2.0, 2.0);
    Matrix44<double> m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = element(generator);
    m[3][3] = 5.0;

    FixedArray<V> a(200);
    for (size_t i = 0; i < 200; ++i)
        a[i] = V(float(element(generator)), float(element(generator)), float(element(generator)));
    const FixedArray<V> result = transformed(a, m);
    for (size_t i = 0; i < 200; ++i)
    {
        const V& v = a[i];
        double sums[4];
        // Terms are added from left to right, ending with the translation. Double addition is not
        // associative, so another order could change the last bits.
        for (int c = 0; c < 4; ++c)
            sums[c] = double(v.x) * m[0][c] + double(v.y) * m[1][c] + double(v.z) * m[2][c] + m[3][c];
        // Dividing in double and rounding once at the end could give a different last bit, which
        // the comparison by bits would report.
        const float w = float(sums[3]);
        const V expected(float(sums[0]) / w, float(sums[1]) / w, float(sums[2]) / w);
        EXPECT_TRUE(sameBits(result[i], expected)) << "element " << i;
    }
}

} // namespace
