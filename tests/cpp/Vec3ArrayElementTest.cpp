// Fixed arrays of Vec3 elements of every base type: names, the zero default
// element, whole-element copies through masks and slices, conversion
// between base types, and the view over a component that follows a
// source's layout.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <vec/VecArray.h>
#include <veriv/Vec3.h>
#include <zid/ZidExc.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "VerivPrinters.h"

using namespace Vexel;
using namespace VexelTest;
using Veriv::Vec3;

namespace {

// Checks that a FixedArray treats a Vec3 as one element: filling, indexing, masking, selecting and
// converting move all three components together. The typed suite runs these checks for five base
// types and reads results back through a helper that copies an array into a std::vector for
// comparison. The layout tests use float alone and view one component of a vector array as a float
// array, which takes length, mask and storage handle from the array it is given.
template <class T>
std::vector<Vec3<T>> elements(const FixedArray<Vec3<T>>& a)
{
    std::vector<Vec3<T>> out;
    // For a masked reference len() and the index count selected elements only, so a mask of 0, 1,
    // 0, 1 yields two items.
    for (Py_ssize_t i = 0; i < a.len(); ++i)
        out.push_back(a[static_cast<size_t>(i)]);
    return out;
}

// The casts let one set of int literals serve every base type; the values must fit unsigned char,
// the narrowest of them.
template <class T>
Vec3<T> vec(int x, int y, int z)
{
    return Vec3<T>(static_cast<T>(x), static_cast<T>(y), static_cast<T>(z));
}

template <class T>
struct Vec3ElementTest : ::testing::Test
{
};

using BaseTypes = ::testing::Types<unsigned char, short, int, float, double>;
TYPED_TEST_SUITE(Vec3ElementTest, BaseTypes);

TYPED_TEST(Vec3ElementTest, LengthConstructorFillsWithTheZeroVector)
{
    using T = TypeParam;
    EXPECT_EQ(FixedArrayDefaultValue<Vec3<T>>::value(), vec<T>(0, 0, 0));
    FixedArray<Vec3<T>> a(3);
    EXPECT_EQ(elements(a), std::vector<Vec3<T>>(3, vec<T>(0, 0, 0)));
    FixedArray<Vec3<T>> filled(vec<T>(1, 2, 3), 2);
    EXPECT_EQ(elements(filled), std::vector<Vec3<T>>(2, vec<T>(1, 2, 3)));
}

TYPED_TEST(Vec3ElementTest, MaskedReferencesAndSelectionsMoveWholeElements)
{
    using T = TypeParam;
    FixedArray<Vec3<T>> a(4);
    // Element i is (i, i + 10, i + 20), so all twelve numbers differ and a swapped element or
    // component shows up.
    for (size_t i = 0; i < 4; ++i)
        a[i] = vec<T>(int(i), int(i) + 10, int(i) + 20);

    FixedArray<Vec3<T>> masked(a, intArray({0, 1, 0, 1}));
    EXPECT_EQ(elements(masked), (std::vector<Vec3<T>>{vec<T>(1, 11, 21), vec<T>(3, 13, 23)}));
    // Index 1 of the reference is the second selected element, position 3 of a, and the write
    // lands in the storage of a.
    masked[1] = vec<T>(7, 8, 9);
    EXPECT_EQ(a[3], vec<T>(7, 8, 9));

    // A mask entry of 1 keeps the element of a and 0 takes the scalar. The last element is (7, 8,
    // 9) because of the write through the masked reference above.
    const FixedArray<Vec3<T>> chosen = a.ifelse_scalar(intArray({1, 0, 0, 1}), vec<T>(5, 5, 5));
    EXPECT_EQ(elements(chosen),
              (std::vector<Vec3<T>>{vec<T>(0, 10, 20), vec<T>(5, 5, 5), vec<T>(5, 5, 5), vec<T>(7, 8, 9)}));
}

TYPED_TEST(Vec3ElementTest, ConvertingConstructorNarrowsEveryComponent)
{
    using T = TypeParam;
    using S = std::conditional_t<std::is_same_v<T, double>, float, double>;
    // S differs from T for every base type, so the construction below converts and is never a
    // plain copy.
    FixedArray<Vec3<S>> source(2);
    source[0] = Vec3<S>(S(1.75), S(-0.5), S(2));
    source[1] = Vec3<S>(S(3), S(4.25), S(5));
    // Selects only source[1], so the converted array has one element and index 0 there corresponds
    // to index 1 here.
    FixedArray<Vec3<S>> masked(source, intArray({0, 1}));
    const FixedArray<Vec3<T>> converted(masked);
    ASSERT_EQ(converted.len(), 1);
    EXPECT_FALSE(converted.isMaskedReference());
    EXPECT_EQ(converted[0], Vec3<T>(source[1]));
    // Conversion to an integer type truncates 4.25 to 4; float and double hold 4.25 exactly.
    EXPECT_EQ(converted[0].y, static_cast<T>(std::is_integral_v<T> ? 4 : 4.25));
}

// --- the view constructor that follows a layout --------------------------------

TEST(FixedArrayLayoutView, TakesLengthHandleAndMaskOfTheLayoutSource)
{
    FixedArray<Vec3<float>> a(4);
    for (size_t i = 0; i < 4; ++i)
        a[i] = Vec3<float>(float(i), 10.0f + float(i), 20.0f + float(i));
    FixedArray<Vec3<float>> masked(a, intArray({1, 0, 1, 1}));

    // The stride counts floats, three to a Vec3, so index 3 lies nine floats further on, at the y
    // of a[3], which is 13.
    float* ys = &a.direct_index(0).y;
    const FixedArray<float> plain(ys, 3, a);
    EXPECT_EQ(plain.len(), 4);
    EXPECT_FALSE(plain.isMaskedReference());
    EXPECT_EQ(plain[3], 13.0f);

    // The same pointer and stride, but the mask 1, 0, 1, 1 now maps indices 0, 1, 2 to positions
    // 0, 2, 3, hence 10, 12, 13.
    const FixedArray<float> following(ys, 3, masked);
    EXPECT_TRUE(following.isMaskedReference());
    EXPECT_EQ(following.len(), 3);
    EXPECT_EQ(following.unmaskedLength(), 4u);
    EXPECT_EQ((std::vector<float>{following[0], following[1], following[2]}),
              (std::vector<float>{10.0f, 12.0f, 13.0f}));
    EXPECT_EQ(following.raw_ptr_index(1), 2u);
}

TEST(FixedArrayLayoutView, KeepsTheStorageAliveAndRefusesBadStrides)
{
    // Declared outside the block so that the view outlives the array it was made from.
    std::optional<FixedArray<float>> view;
    {
        FixedArray<Vec3<float>> a(Vec3<float>(1.0f, 2.0f, 3.0f), 2);
        view.emplace(&a.direct_index(0).z, 3, a);
        // The stride is signed, so a negative one reaches the constructor's check as it is; zero
        // would put every index on the same float.
        for (Py_ssize_t stride : {Py_ssize_t(0), Py_ssize_t(-3)})
        {
            try
            {
                FixedArray<float> bad(&a.direct_index(0).x, stride, a);
                ADD_FAILURE() << "stride " << stride << " accepted";
            }
            catch (const Zid::LogicExc& e)
            {
                EXPECT_STREQ(e.what(), "Fixed array stride must be positive");
            }
        }
    }
    (*view)[1] = 9.0f;
    // The array is gone by now, so these reads depend on the handle the view took from it. Both z
    // components began as 3, and only element 1 was overwritten.
    EXPECT_EQ((*view)[0], 3.0f);
    EXPECT_EQ((*view)[1], 9.0f);
}

} // namespace
