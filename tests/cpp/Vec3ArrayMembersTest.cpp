// The members of the Vec3 arrays that are not vectorized: component views
// (also of masked references), and the bounds, whose Python class does not
// exist yet.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <vec/VecArrayComponent.h>
#include <vec/VecArrayReductions.h>
#include <veriv/Box.h>
#include <veriv/Vec3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "VerivPrinters.h"

using namespace Vexel;
using namespace VexelTest;
using Veriv::Box;
using Veriv::Vec3;

namespace {

// Checks two operations on Vec3 arrays: views of a single component and the bounds. A view is an
// array of numbers over the vectors' own storage, so the tests read it, write through it and look
// at the source array, for plain, strided, masked and empty sources. The bounds tests compare the
// returned box with one written out by hand, for float and double. The helper that turns a list of
// vectors into an array supplies most of the inputs.
template <class T>
FixedArray<Vec3<T>> vecArray(const std::vector<Vec3<T>>& items)
{
    FixedArray<Vec3<T>> a(static_cast<Py_ssize_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        a[i] = items[i];
    return a;
}

using V = Vec3<float>;

// --- component views --------------------------------------------------------------

TEST(Vec3ArrayComponentView, ViewsEveryThirdComponentAndWritesThrough)
{
    FixedArray<V> a = vecArray<float>({V(1, 5, 0), V(2, 3, 9)});
    FixedArray<float> x = vecArrayComponent<Vec3<float>, 0>(a);
    FixedArray<float> z = vecArrayComponent<Vec3<float>, 2>(a);
    EXPECT_EQ(values(x), (std::vector<float>{1, 2}));
    EXPECT_EQ(values(z), (std::vector<float>{0, 9}));
    // Strides count numbers, not vectors: neighbouring x components lie three floats apart.
    EXPECT_EQ(x.stride(), 3u);
    EXPECT_FALSE(x.isMaskedReference());
    // Index 1 of the view is the x of a[1], so only that component changes and the 3 and the 9
    // remain.
    x[1] = 7;
    EXPECT_EQ(a[1], V(7, 3, 9));
}

TEST(Vec3ArrayComponentView, ViewOfAStridedArrayStepsOverWholeElements)
{
    FixedArray<V> storage = vecArray<float>({V(1, 2, 3), V(4, 5, 6), V(7, 8, 9)});
    // Length 2 and stride 2 pick elements 0 and 2 of the storage; the handle passed along ties
    // this array to the same storage.
    FixedArray<V> everyOther(storage.data(), 2, 2, storage.handle());
    FixedArray<float> y = vecArrayComponent<Vec3<float>, 1>(everyOther);
    // Two vectors of three floats each make a step of 6. Starting at float 1, the view reads
    // floats 1 and 7, which are 2 and 8.
    EXPECT_EQ(y.stride(), 6u);
    EXPECT_EQ(values(y), (std::vector<float>{2, 8}));
}

struct MaskedViewCase
{
    // One entry for each of the five elements the test builds; the final check indexes it by
    // position.
    std::vector<int> mask;
    std::vector<double> ys; // the view of the y components
};

class Vec3ArrayMaskedComponentView : public ::testing::TestWithParam<MaskedViewCase>
{
};

// The view of a masked reference is a masked reference over the same
// selection: element i is a component of the i-th selected element.
TEST_P(Vec3ArrayMaskedComponentView, FollowsTheSelection)
{
    const MaskedViewCase& c = GetParam();
    FixedArray<Vec3<double>> a(5);
    // The tens tell the component and the units the position: 13 is the y of element 3.
    for (size_t i = 0; i < 5; ++i)
        a[i] = Vec3<double>(double(i), 10.0 + double(i), 20.0 + double(i));
    FixedArray<Vec3<double>> masked(a, intArray(c.mask));

    FixedArray<double> y = vecArrayComponent<Vec3<double>, 1>(masked);
    EXPECT_TRUE(y.isMaskedReference());
    // The view still knows the five positions of the whole array, while its length counts the
    // selected ones only.
    EXPECT_EQ(y.unmaskedLength(), 5u);
    EXPECT_EQ(values(y), c.ys);

    for (Py_ssize_t i = 0; i < y.len(); ++i)
        y[static_cast<size_t>(i)] = -1.0;
    // Selected positions must show the -1 written through the view. The others must keep 10 + p,
    // which proves that no write went to a neighbour.
    for (size_t p = 0; p < 5; ++p)
        EXPECT_EQ(a[p].y, c.mask[p] ? -1.0 : 10.0 + double(p)) << "position " << p;
}

// The mask 0, 1, 0, 1, 1 selects positions 1, 3 and 4, hence 11, 13, 14. The last two cases are
// the limits: a mask that selects everything or nothing must still give a masked reference.
INSTANTIATE_TEST_SUITE_P(Selections, Vec3ArrayMaskedComponentView,
                         ::testing::Values(MaskedViewCase{{0, 1, 0, 1, 1}, {11, 13, 14}},
                                           MaskedViewCase{{1, 0, 0, 0, 1}, {10, 14}},
                                           MaskedViewCase{{1, 1, 1, 1, 1}, {10, 11, 12, 13, 14}},
                                           MaskedViewCase{{0, 0, 0, 0, 0}, {}}));

TEST(Vec3ArrayComponentView, EmptyArraysGiveEmptyViewsThatKeepTheStorage)
{
    // With no element there is no component to point at, yet the call must return a view of length
    // zero.
    FixedArray<V> empty(0);
    EXPECT_EQ((vecArrayComponent<Vec3<float>, 2>(empty).len()), 0);

    std::optional<FixedArray<float>> view;
    {
        FixedArray<V> a = vecArray<float>({V(1, 2, 3)});
        view.emplace(vecArrayComponent<Vec3<float>, 1>(a));
    }
    // The source array went out of scope above, so the 2 can be read only if the view itself holds
    // the storage.
    EXPECT_EQ(values(*view), (std::vector<float>{2}));
}

// --- bounds ------------------------------------------------------------------------

template <class T>
struct Vec3ArrayBoundsTest : ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(Vec3ArrayBoundsTest, FloatTypes);

TYPED_TEST(Vec3ArrayBoundsTest, EmptyArrayGivesTheEmptyBoxOfLargestFiniteCorners)
{
    using T = TypeParam;
    const T m = std::numeric_limits<T>::max();
    const Box<Vec3<T>> box = vecArrayBounds(FixedArray<Vec3<T>>(0));
    EXPECT_EQ(box.min, Vec3<T>(m, m, m));
    // The range of float and double is symmetric, so -m is the lowest finite value; for an integer
    // type it would not be.
    EXPECT_EQ(box.max, Vec3<T>(-m, -m, -m));
}

TYPED_TEST(Vec3ArrayBoundsTest, SpansTheElementsAndSkipsNaNComponents)
{
    using T = TypeParam;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    const T m = std::numeric_limits<T>::max();
    struct Case
    {
        std::vector<Vec3<T>> items;
        Box<Vec3<T>> bounds;
    };
    // Infinity never falls below the starting minimum, so min.x stays m while max.x becomes
    // infinite. A NaN costs only its own component: in (nan, 1, 1) the two ones still set the
    // minimum. With nothing but NaN both corners keep their starting values, which is the empty
    // box.
    const std::vector<Case> cases = {
        {{Vec3<T>(1, 5, 3), Vec3<T>(4, 2, 6)}, Box<Vec3<T>>(Vec3<T>(1, 2, 3), Vec3<T>(4, 5, 6))},
        {{Vec3<T>(2, 3, 4)}, Box<Vec3<T>>(Vec3<T>(2, 3, 4))},
        {{Vec3<T>(inf, 0, 0)}, Box<Vec3<T>>(Vec3<T>(m, 0, 0), Vec3<T>(inf, 0, 0))},
        {{Vec3<T>(nan, 1, 1), Vec3<T>(2, 2, 2)}, Box<Vec3<T>>(Vec3<T>(2, 1, 1), Vec3<T>(2, 2, 2))},
        {{Vec3<T>(nan, nan, nan)}, Box<Vec3<T>>()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vecArrayBounds(vecArray<T>(c.items)), c.bounds);
}

TYPED_TEST(Vec3ArrayBoundsTest, MaskedReferenceBoundsOnlyItsSelection)
{
    using T = TypeParam;
    FixedArray<Vec3<T>> a = vecArray<T>({Vec3<T>(-9, -9, -9), Vec3<T>(1, 5, 3), Vec3<T>(9, 9, 9), Vec3<T>(4, 2, 6)});
    FixedArray<Vec3<T>> masked(a, intArray({0, 1, 0, 1}));
    EXPECT_EQ(vecArrayBounds(masked), Box<Vec3<T>>(Vec3<T>(1, 2, 3), Vec3<T>(4, 5, 6)));
    // The separate minimum and maximum must follow the mask too and equal the two corners of the
    // box.
    EXPECT_EQ(vecArrayMin(masked), Vec3<T>(1, 2, 3));
    EXPECT_EQ(vecArrayMax(masked), Vec3<T>(4, 5, 6));
}

} // namespace
