// The bounds of the Vec2 arrays, whose Python classes do not exist yet:
// the empty box for no element, the span of the elements (of a masked
// reference: of its selection), NaN components passed over.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <vec/VecArrayReductions.h>
#include <veriv/Box.h>
#include <veriv/Vec2.h>

#include <limits>
#include <vector>

#include "VerivPrinters.h"

namespace {

using namespace Vexel;
using namespace Veriv;
using VexelTest::arrayOf;
using VexelTest::intArray;

// Checks vecArrayBounds on arrays of two-component vectors by comparing the box it returns with
// boxes written out by hand. One typed suite runs for short, int, float and double and covers
// empty arrays, plain arrays and masked references. A second suite runs for float and double
// alone, because the integer types have neither NaN nor infinity. Each case builds its own arrays,
// so no state passes between cases.
template <class T>
struct Vec2ArrayBoundsTest : ::testing::Test
{
};

using ElementTypes = ::testing::Types<short, int, float, double>;
TYPED_TEST_SUITE(Vec2ArrayBoundsTest, ElementTypes);

TYPED_TEST(Vec2ArrayBoundsTest, EmptyArrayGivesTheEmptyBoxOfTheExtremeFiniteValues)
{
    using T = TypeParam;
    const T high = std::numeric_limits<T>::max();
    // lowest() and not min(): for float and double, min() is the smallest positive normal value,
    // not the negative end of the range.
    const T low = std::numeric_limits<T>::lowest();
    const Box<Vec2<T>> box = vecArrayBounds(FixedArray<Vec2<T>>(0));
    // The corners are inverted, min above max, which is the start from which a running minimum and
    // maximum both take over the first finite element.
    EXPECT_EQ(box.min, Vec2<T>(high, high));
    EXPECT_EQ(box.max, Vec2<T>(low, low));
    EXPECT_EQ(box, Box<Vec2<T>>());
}

TYPED_TEST(Vec2ArrayBoundsTest, SpansTheElements)
{
    using T = TypeParam;
    const T high = std::numeric_limits<T>::max();
    const T low = std::numeric_limits<T>::lowest();
    struct Case
    {
        std::vector<Vec2<T>> items;
        Box<Vec2<T>> bounds;
    };
    // Expected corners may mix components of different elements: (1, 5) and (4, 2) give (1, 2) and
    // (4, 5), neither of them an element. The last case uses the extreme values themselves, which
    // must come back as both corners.
    const std::vector<Case> cases = {
        {{Vec2<T>(1, 5), Vec2<T>(4, 2)}, Box<Vec2<T>>(Vec2<T>(1, 2), Vec2<T>(4, 5))},
        {{Vec2<T>(2, 3)}, Box<Vec2<T>>(Vec2<T>(2, 3))},
        {{Vec2<T>(-3, 7), Vec2<T>(0, 0), Vec2<T>(5, -1)}, Box<Vec2<T>>(Vec2<T>(-3, -1), Vec2<T>(5, 7))},
        {{Vec2<T>(high, low)}, Box<Vec2<T>>(Vec2<T>(high, low))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vecArrayBounds(arrayOf(c.items)), c.bounds);
}

TYPED_TEST(Vec2ArrayBoundsTest, MaskedReferenceBoundsOnlyItsSelection)
{
    using T = TypeParam;
    FixedArray<Vec2<T>> a = arrayOf<Vec2<T>>({Vec2<T>(-9, -9), Vec2<T>(1, 5), Vec2<T>(9, 9), Vec2<T>(4, 2)});
    // The mask selects (1, 5) and (4, 2); reading the unselected elements would widen the box to
    // -9 and 9.
    FixedArray<Vec2<T>> masked(a, intArray({0, 1, 0, 1}));
    EXPECT_EQ(vecArrayBounds(masked), Box<Vec2<T>>(Vec2<T>(1, 2), Vec2<T>(4, 5)));
    // Nothing is selected, so the result is that of an empty array although the storage holds four
    // elements.
    FixedArray<Vec2<T>> none(a, intArray({0, 0, 0, 0}));
    EXPECT_EQ(vecArrayBounds(none), Box<Vec2<T>>());
}

template <class T>
struct Vec2FloatArrayBoundsTest : ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(Vec2FloatArrayBoundsTest, FloatTypes);

TYPED_TEST(Vec2FloatArrayBoundsTest, NaNComponentsArePassedOverAndInfinitiesKept)
{
    using T = TypeParam;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    const T m = std::numeric_limits<T>::max();
    // Only the NaN component is dropped, not its element: the y of 1 still lowers the minimum,
    // giving (2, 1).
    EXPECT_EQ(vecArrayBounds(arrayOf<Vec2<T>>({Vec2<T>(nan, 1), Vec2<T>(2, 2)})),
              Box<Vec2<T>>(Vec2<T>(2, 1), Vec2<T>(2, 2)));
    // Infinity is not below the starting minimum m, so min.x stays m, while max.x rises to
    // infinity.
    EXPECT_EQ(vecArrayBounds(arrayOf<Vec2<T>>({Vec2<T>(inf, 0)})), Box<Vec2<T>>(Vec2<T>(m, 0), Vec2<T>(inf, 0)));
    EXPECT_EQ(vecArrayBounds(arrayOf<Vec2<T>>({Vec2<T>(nan, nan)})), Box<Vec2<T>>());
}

} // namespace
