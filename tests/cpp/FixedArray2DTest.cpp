// FixedArray2D storage: lengths refused before allocation, element addressing
// through both strides, channel views over color grids.

#include <gtest/gtest.h>

#include <boost/python/errors.hpp>

#include <color/ColorChannelView.h>
#include <color/FixedArray2D.h>
#include <veriv/Color4.h>
#include <zid/ZidExc.h>

#include <cstdint>
#include <new>

using namespace Vexel;

namespace {

// Checks how a two-dimensional array sizes, addresses and shares its elements. Pairs of lengths
// from a table go to the constructor, which has to refuse each with the expected kind of
// exception. The storage tests then write through one object and read through another, so a wrong
// stride or a lost share shows up as a wrong value. The last test compares the lengths of whole
// grids and clears the Python error that a refusal leaves behind.
struct RefusedLengths
{
    Py_ssize_t x, y;
    bool logicError; // else an allocation failure
};

class FixedArray2DRefusedLengths : public ::testing::TestWithParam<RefusedLengths>
{
};

TEST_P(FixedArray2DRefusedLengths, RefuseBeforeAllocating)
{
    const RefusedLengths c = GetParam();
    if (c.logicError)
        EXPECT_THROW((FixedArray2D<Veriv::Color4<unsigned char>>(c.x, c.y)), Zid::LogicExc);
    else
        EXPECT_THROW((FixedArray2D<Veriv::Color4<unsigned char>>(c.x, c.y)), std::bad_alloc);
}

// The large rows overflow at different steps. 2^32 by 2^32 is 2^64 elements, which wraps to 0 in
// 64 bits, so an unchecked product would ask for an empty block. The row with 2^62 has a count
// that fits, but at 4 bytes per element its byte size is 2^64 and wraps as well, so both products
// need a check.
INSTANTIATE_TEST_SUITE_P(Table, FixedArray2DRefusedLengths,
                         ::testing::Values(RefusedLengths{-1, 2, true}, RefusedLengths{2, -1, true},
                                           RefusedLengths{Py_ssize_t(1) << 32, Py_ssize_t(1) << 32, false},
                                           RefusedLengths{PTRDIFF_MAX, 2, false},
                                           RefusedLengths{Py_ssize_t(1) << 62, 1, false}));

TEST(FixedArray2DStorage, OwnedStorageRunsXFastest)
{
    FixedArray2D<int> a(3, 2);
    EXPECT_EQ(a.len(), 6u);
    EXPECT_EQ(a.strideX(), 1u);
    EXPECT_EQ(a.strideY(), 3u);
    a(2, 1) = 7;
    // Element (2, 1) lies at 2 * 1 + 1 * 3 = 5, the last of the six.
    EXPECT_EQ(a.data()[5], 7);
    FixedArray2D<int> zeroRows(5, 0);
    EXPECT_EQ(zeroRows.len(), 0u);
}

TEST(FixedArray2DStorage, ChannelViewStepsOverFourChannelsAndSharesStorage)
{
    using C = Veriv::Color4<float>;
    FixedArray2D<C> grid(C(0.0f), 3, 2);
    grid(1, 1) = C(1.0f, 2.0f, 3.0f, 4.0f);
    for (int k = 0; k < 4; ++k)
    {
        FixedArray2D<float> view = k == 0   ? colorChannelView<float, 0>(grid)
                                   : k == 1 ? colorChannelView<float, 1>(grid)
                                   : k == 2 ? colorChannelView<float, 2>(grid)
                                            : colorChannelView<float, 3>(grid);
        EXPECT_EQ(view.strideX(), 4u);
        // The row stride counts steps of strideX, not floats: view(1, 1) is float 4 * (1 * 3 + 1)
        // = 16 past the first element of the channel.
        EXPECT_EQ(view.strideY(), 3u);
        EXPECT_EQ(view(1, 1), float(k + 1));
    }
    FixedArray2D<float> alpha = colorChannelView<float, 3>(grid);
    alpha(2, 0) = 9.0f;
    EXPECT_EQ(grid(2, 0).a, 9.0f);
}

TEST(FixedArray2DStorage, ChannelViewOfAnEmptyGridFormsNoElementAddress)
{
    using C = Veriv::Color4<unsigned char>;
    FixedArray2D<C> empty(0, 4);
    FixedArray2D<unsigned char> view = colorChannelView<unsigned char, 2>(empty);
    EXPECT_EQ(view.len(), 0u);
    // Channel 2 would normally start two bytes into the first element. With no element there, the
    // view has to keep the grid's own pointer, without that offset.
    EXPECT_EQ(static_cast<void*>(view.data()), static_cast<void*>(empty.data()));
}

TEST(FixedArray2DStorage, CommonLengthsRefusesOtherLengths)
{
    // Both grids hold six elements, so a comparison of total lengths alone would accept them.
    FixedArray2D<float> a(3, 2), b(2, 3);
    EXPECT_EQ(a.common_lengths(FixedArray2D<int>(3, 2)), (std::pair<size_t, size_t>(3, 2)));
    EXPECT_THROW(a.common_lengths(b), boost::python::error_already_set);
    // error_already_set means that the Python error indicator is set. Left in place, it would leak
    // into whatever uses the interpreter next.
    PyErr_Clear();
}

} // namespace
