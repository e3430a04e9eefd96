// FixedArray construction, sharing, views, masks and conversions: the parts
// that Python reaches only indirectly.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/ArraySum.h>
#include <core/FixedArray.h>
#include <core/StringArray.h>
#include <core/StringTableIndex.h>
#include <zid/ZidExc.h>

#include <cmath>
#include <functional>
#include <string>
#include <limits>
#include <vector>

using namespace Vexel;
using namespace VexelTest;

namespace {

} // namespace

// Exercises one-dimensional arrays through small cases whose elements are known in advance. Most
// tests build an array, derive a copy, view, masked reference or conversion from it, write through
// one of the two and read the other, which tells shared storage from new storage. Refusals are
// checked by exception type and often by message, since the message reveals which check ran first.
// The last tests cover the rule for matching lengths and the sum, both of which work on the
// visible elements of a masked array.
TEST(FixedArrayConstruction, OwningConstructorsFillAsTheyShould)
{
    FixedArray<int> empty(0);
    EXPECT_EQ(empty.len(), 0);
    // Even an array of length zero that owns its storage carries a handle, unlike a view over
    // plain memory, whose handle is empty.
    EXPECT_FALSE(empty.handle().empty());

    EXPECT_EQ(values(FixedArray<int>(3)), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(values(FixedArray<bool>(2)), (std::vector<bool>{false, false}));
    EXPECT_EQ(values(FixedArray<float>(5.5f, 2)), (std::vector<float>{5.5f, 5.5f}));
    EXPECT_EQ(FixedArrayDefaultValue<StringTableIndex>::value(), StringTableIndex(0));

    // Only the shape is checked here, because reading the elements before they are written would
    // be undefined.
    FixedArray<double> uninitialized(4, LeaveUninitialized);
    EXPECT_EQ(uninitialized.len(), 4);
    EXPECT_EQ(uninitialized.stride(), 1u);
    EXPECT_FALSE(uninitialized.isMaskedReference());
}

TEST(FixedArrayConstruction, UnallocatableLengthsThrowBadAlloc)
{
    // Element counts whose byte size overflows never wrap to a small block.
    EXPECT_THROW(FixedArray<int>(Py_ssize_t(1) << 62), std::bad_alloc);
    EXPECT_THROW(FixedArray<double>(-1), std::bad_alloc);
    EXPECT_THROW(FixedArray<int>(3, Py_ssize_t(-5)), std::bad_alloc);
}

// The names of the module's array classes are their rows' (ClassTableRowsTest);
// the string-index array, which no row makes, has its own.
TEST(FixedArrayConstruction, NameOfTheStringIndexArray)
{
    EXPECT_STREQ(FixedArray<StringTableIndex>::name(), "StringTableArray");
}

TEST(FixedArraySharing, CopiesAndAssignmentShareStorage)
{
    FixedArray<int> a = intArray({1, 2, 3});
    FixedArray<int> copy(a);
    copy[0] = 10;
    EXPECT_EQ(a[0], 10);

    FixedArray<int> b = intArray({7});
    b = a;
    EXPECT_EQ(b.len(), 3);
    b[2] = 30;
    EXPECT_EQ(a[2], 30);

    const FixedArray<int>& self = a;
    // Assigning an array to itself must not release the storage before taking it again. The
    // expected values include the two writes made through the sharing arrays above.
    a = self;
    EXPECT_EQ(values(a), (std::vector<int>{10, 2, 30}));
}

TEST(FixedArraySharing, StorageOutlivesTheArrayThatAllocatedIt)
{
    auto* owner = new FixedArray<int>(intArray({4, 5, 6}));
    FixedArray<int> survivor(*owner);
    // The view gets a bare pointer, so the handle passed with it is what keeps the block alive
    // once the owner is deleted.
    FixedArray<int> view(owner->data(), 3, 1, owner->handle());
    delete owner;
    EXPECT_EQ(values(survivor), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(values(view), (std::vector<int>{4, 5, 6}));
}

TEST(FixedArrayViews, StridedViewAddressesEveryStrideElement)
{
    int storage[6] = {0, 1, 2, 3, 4, 5};
    // Index i addresses storage[2 * i], so index 2 reads storage[4]. Without a handle the view
    // owns nothing, and the storage has to outlive it.
    FixedArray<int> view(storage, 3, 2);
    EXPECT_EQ(values(view), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(view.direct_index(2), 4);
    EXPECT_TRUE(view.handle().empty());
}

TEST(FixedArrayViews, RefuseBadLengthsAndStrides)
{
    int storage[3] = {};
    // The first case breaks both rules, a length of -1 and a stride of 0, and expects the message
    // about the length, which fixes the order of the two checks.
    struct Case
    {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[&] { FixedArray<int>(storage, -1, 0); }, "Fixed array length must be non-negative"},
        {[&] { FixedArray<int>(storage, 3, 0); }, "Fixed array stride must be positive"},
        {[&] { FixedArray<int>(storage, 3, -2, boost::any()); }, "Fixed array stride must be positive"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf<Zid::LogicExc>(c.make), c.message);
    // The handle form leaves the length to its caller.
    EXPECT_NO_THROW(FixedArray<int>(storage, 0, 1, boost::any()));
}

TEST(FixedArrayMask, SelectsNonzeroEntriesAndWritesThrough)
{
    FixedArray<int> source = intArray({10, 11, 12, 13, 14});
    // Any nonzero entry selects, negative ones included, so entries 1, 3 and 4 of the source
    // become elements 0, 1 and 2.
    FixedArray<int> masked(source, intArray({0, 2, 0, -1, 1}));
    ASSERT_TRUE(masked.isMaskedReference());
    EXPECT_EQ(masked.len(), 3);
    EXPECT_EQ(masked.unmaskedLength(), 5u);
    EXPECT_EQ(masked.raw_ptr_index(0), 1u);
    EXPECT_EQ(masked.raw_ptr_index(1), 3u);
    EXPECT_EQ(masked.raw_ptr_index(2), 4u);
    masked[0] = 99;
    EXPECT_EQ(source[1], 99);
    // direct_index bypasses the mask: it reads source[0], which is 10, while masked[0] is
    // source[1].
    EXPECT_EQ(masked.direct_index(0), 10);

    FixedArray<int> copy(masked);
    EXPECT_TRUE(copy.isMaskedReference());
    EXPECT_EQ(copy.len(), 3);
    EXPECT_EQ(copy.unmaskedLength(), 5u);
    copy[2] = -7;
    EXPECT_EQ(source[4], -7);

    FixedArray<int> none(source, intArray({0, 0, 0, 0, 0}));
    EXPECT_EQ(none.len(), 0);
    // A mask that selects nothing still records the source's length of 5. An unmasked array
    // reports 0 instead, so len() == 0 alone does not tell the two apart.
    EXPECT_EQ(none.unmaskedLength(), 5u);
    EXPECT_FALSE(FixedArray<int>(source).isMaskedReference());
    EXPECT_EQ(source.unmaskedLength(), 0u);
}

TEST(FixedArrayMask, ReadsTheMaskThroughItsOwnLayout)
{
    FixedArray<int> source = intArray({1, 2, 3});
    int maskStorage[6] = {1, 9, 0, 9, 1, 9};
    // The mask is read as 1, 0, 1. Ignoring its stride would read 1, 9, 0 and select the first two
    // elements instead.
    FixedArray<int> stridedMask(maskStorage, 3, 2);
    EXPECT_EQ(values(FixedArray<int>(source, stridedMask)), (std::vector<int>{1, 3}));

    FixedArray<int> wide = intArray({5, 0, 5, 1, 0});
    FixedArray<int> maskedMask(wide, intArray({0, 1, 1, 1, 0})); // 0, 5, 1
    // Reading the underlying 5, 0, 5 instead of the visible 0, 5, 1 would give 1 and 3.
    EXPECT_EQ(values(FixedArray<int>(source, maskedMask)), (std::vector<int>{2, 3}));
}

TEST(FixedArrayMask, RefusesMaskedSourcesBeforeLengths)
{
    FixedArray<int> source = intArray({1, 2, 3, 4, 5});
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { FixedArray<int>(source, intArray({1, 1, 1, 1})); }),
              "Dimensions of source do not match destination");
    // The mask in the next check has length 1, which matches neither the 3 visible elements nor
    // the 5 underlying ones. Expecting NoImplExc shows that the masked source is refused before
    // any lengths are compared.
    FixedArray<int> masked(source, intArray({1, 0, 1, 0, 1}));
    EXPECT_EQ(messageOf<Zid::NoImplExc>([&] { FixedArray<int>(masked, intArray({1})); }),
              "Masking an already-masked FixedArray not supported yet (SQ27000)");
}

TEST(FixedArrayConversion, ConvertsVisibleElementsIntoNewStorage)
{
    FixedArray<int> source = intArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    FixedArray<int> masked(source, intArray({0, 0, 1, 0, 0, 1, 0, 0, 0, 1}));
    FixedArray<float> converted(masked);
    EXPECT_FALSE(converted.isMaskedReference());
    EXPECT_EQ(values(converted), (std::vector<float>{2.0f, 5.0f, 9.0f}));
    converted[0] = 100.0f;
    EXPECT_EQ(source[2], 2);

    FixedArray<float> floats(2);
    floats[0] = 2.7f;
    floats[1] = -2.7f;
    // Conversion truncates towards zero; rounding down would turn -2.7 into -3.
    EXPECT_EQ(values(FixedArray<int>(floats)), (std::vector<int>{2, -2}));
}

TEST(FixedArrayConversion, FloatsTheTargetCannotHoldNarrowWithoutUndefinedBehaviour)
{
    const double inf = std::numeric_limits<double>::infinity();
    const int intMin = std::numeric_limits<int>::min();
    FixedArray<double> d(6);
    double items[6] = {std::nan(""), 1e300, -1e300, inf, 4294967295.5, -1.5};
    for (size_t i = 0; i < 6; ++i)
        d[i] = items[i];
    // 4294967295.5 truncates to 2^32 - 1, which is beyond int and gives the lowest int, but fits
    // unsigned int. -1.5 becomes -1 and wraps to 2^32 - 1 as unsigned. Values that even 64 bits
    // cannot hold become -2^63, whose low 32 bits are 0.
    EXPECT_EQ(values(FixedArray<int>(d)), (std::vector<int>{intMin, intMin, intMin, intMin, intMin, -1}));
    // Through a 64-bit intermediate, reduced modulo 2^32.
    EXPECT_EQ(values(FixedArray<unsigned int>(d)),
              (std::vector<unsigned int>{0u, 0u, 0u, 0u, 4294967295u, 4294967295u}));
}

TEST(FixedArrayLengthRule, NonStrictRuleAcceptsTheUnmaskedLength)
{
    FixedArray<int> source(10);
    FixedArray<int> masked(source, intArray({1, 0, 0, 1, 0, 0, 1, 0, 0, 0}));
    FixedArray<float> three(3), ten(10), four(4);
    EXPECT_EQ(masked.common_length(three, true), 3u);
    // The non-strict rule also accepts an operand as long as the unmasked source, 10 here, but the
    // common length stays at the 3 visible elements. An array without a mask gets no such leeway,
    // as the last check shows.
    EXPECT_EQ(masked.common_length(ten, false), 3u);
    EXPECT_THROW(masked.common_length(ten, true), Zid::ArgExc);
    EXPECT_THROW(masked.common_length(four, false), Zid::ArgExc);
    EXPECT_THROW(source.common_length(three, false), Zid::ArgExc);
}

TEST(ArraySum, SumsVisibleElementsInTheElementType)
{
    FixedArray<unsigned char> uc(2);
    uc[0] = 200;
    uc[1] = 100;
    // The total stays in the element type and wraps: 300 - 256 = 44 here, 200 - 256 = -56 for
    // signed char, and twice 2^31 - 1 is 2^32 - 2, which reads as -2 in an int.
    EXPECT_EQ(arraySum(uc), 44);

    FixedArray<signed char> sc(static_cast<signed char>(100), 2);
    EXPECT_EQ(arraySum(sc), -56);

    FixedArray<int> big(std::numeric_limits<int>::max(), 2);
    EXPECT_EQ(arraySum(big), -2);

    EXPECT_EQ(arraySum(FixedArray<double>(0)), 0.0);

    FixedArray<int> source = intArray({1, 2, 3, 4});
    // Only the selected 2 and 4 are added.
    EXPECT_EQ(arraySum(FixedArray<int>(source, intArray({0, 1, 0, 1}))), 6);

    // Single precision, strictly in order: 2^24 + 1 + 1 stays 2^24.
    FixedArray<float> f(3);
    f[0] = 16777216.0f;
    f[1] = 1.0f;
    f[2] = 1.0f;
    EXPECT_EQ(arraySum(f), 16777216.0f);
}
