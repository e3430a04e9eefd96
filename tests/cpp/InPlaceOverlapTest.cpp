// Which in-place calls must run in index order: those whose operand reads,
// at some index, storage that another index writes. The very same elements,
// a component of self's own element and disjoint views of one storage may
// run on the pool; shifted views and a scalar inside self may not.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <vectorize/InPlaceOverlap.h>
#include <veriv/Vec3.h>

using namespace Vexel;
using namespace VexelTest;

namespace {

using V3i = Veriv::Vec3<int>;

constexpr Py_ssize_t n = 6;

// Component c of every element of vs, as a stride-3 view.
FixedArray<int> component(FixedArray<V3i>& vs, int c)
{
    return FixedArray<int>(&vs[0][c], vs.len(), 3, vs.handle());
}

FixedArray<int> selecting(FixedArray<int>& source, std::vector<int> mask)
{
    return FixedArray<int>(source, intArray(mask));
}

TEST(InPlaceOverlap, SameElementsAndDisjointViewsRunOnThePool)
{
    FixedArray<int> a(n), other(n);
    FixedArray<V3i> vs(n);
    FixedArray<int> x = component(vs, 0), y = component(vs, 1), z = component(vs, 2);
    FixedArray<int> selected = selecting(a, {1, 0, 1, 1, 0, 1});
    const int outside = 3;

    EXPECT_FALSE(inPlaceCrossesIndices(a, a));
    EXPECT_FALSE(inPlaceCrossesIndices(a, FixedArray<int>(a)));  // a copy shares the elements
    EXPECT_FALSE(inPlaceCrossesIndices(a, other));
    EXPECT_FALSE(inPlaceCrossesIndices(selected, selected));
    EXPECT_FALSE(inPlaceCrossesIndices(x, y));
    EXPECT_FALSE(inPlaceCrossesIndices(z, x));
    EXPECT_FALSE(inPlaceCrossesIndices(vs, y));  // each index reads its own element's component
    EXPECT_FALSE(inPlaceCrossesIndices(a, outside, other));
    EXPECT_FALSE(selectionCrossesIndices(selected, a));
    EXPECT_FALSE(selectionCrossesIndices(selected, other));
}

TEST(InPlaceOverlap, OperandsReadingOtherIndicesRunInIndexOrder)
{
    FixedArray<int> a(n);
    FixedArray<V3i> vs(n);
    FixedArray<int> x = component(vs, 0);
    FixedArray<int> head = selecting(a, {1, 1, 1, 1, 1, 0}), tail = selecting(a, {0, 1, 1, 1, 1, 1});
    FixedArray<int> shifted(&a[1], n - 1, 1, a.handle()), start(&a[0], n - 1, 1, a.handle());
    FixedArray<int> xs = selecting(x, {1, 1, 1, 1, 1, 0}), xsTail = selecting(x, {0, 1, 1, 1, 1, 1});
    FixedArray<int> selected = selecting(a, {1, 0, 1, 1, 0, 0});
    FixedArray<int> everyOther(a.data(), n / 2, 2, a.handle());

    EXPECT_TRUE(inPlaceCrossesIndices(head, tail));
    EXPECT_TRUE(inPlaceCrossesIndices(tail, head));
    EXPECT_TRUE(inPlaceCrossesIndices(start, shifted));
    EXPECT_TRUE(inPlaceCrossesIndices(xs, xsTail));
    EXPECT_TRUE(inPlaceCrossesIndices(everyOther, FixedArray<int>(a.data(), n / 2, 1, a.handle())));
    EXPECT_TRUE(inPlaceCrossesIndices(a, a[4]));  // a scalar that index 4 writes
    EXPECT_TRUE(inPlaceCrossesIndices(vs, vs[2]));
    EXPECT_TRUE(selectionCrossesIndices(selected, FixedArray<int>(&a[1], n, 1, a.handle())));
}

TEST(InPlaceOverlap, NothingToCrossInAnEmptyOrSingleCall)
{
    FixedArray<int> a(n), empty(0);
    FixedArray<int> none = selecting(a, {0, 0, 0, 0, 0, 0});
    FixedArray<int> one(a.data(), 1, 1, a.handle());
    EXPECT_FALSE(inPlaceCrossesIndices(none, none));
    EXPECT_FALSE(inPlaceCrossesIndices(empty, empty));
    EXPECT_FALSE(inPlaceCrossesIndices(one, a[0]));
    EXPECT_FALSE(selectionCrossesIndices(none, FixedArray<int>(a.data(), n, 1, a.handle())));
}

} // namespace
