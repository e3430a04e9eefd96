// The forms of the Vec3 classes that combine one vector with every element
// of an array: the inner and cross products with a vector array and the
// product with an array of numbers, read through the operand's mask and
// stride into a new, compact array.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <core/FixedArray.h>
#include <vec/VecArithmetic.h>
#include <vec/Vec3Cross.h>

#include <vector>

namespace {

using Vexel::FixedArray;
using Veriv::Vec3;

// Checks the free functions that combine one vector with each element of an array: dot product,
// cross product and scaling by an array of numbers. Inputs are built from lists and results copied
// back into lists, so that masks and strides are resolved by indexing before the comparison. The
// operands vary in layout (plain, masked, strided, empty), while the result must be a new array
// with one element per operand entry and a layout of its own.
template <class T>
FixedArray<T> arrayOf(const std::vector<T>& items)
{
    // The fill is only a placeholder that the loop overwrites; an empty list gives an array of
    // length zero.
    FixedArray<T> a(T(), static_cast<Py_ssize_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        a[i] = items[i];
    return a;
}

template <class T>
std::vector<T> elements(const FixedArray<T>& a)
{
    std::vector<T> out;
    for (Py_ssize_t i = 0; i < a.len(); ++i)
        out.push_back(a[i]);
    return out;
}

// Compact means neighbouring elements with no mask, whatever the layout of the operand the result
// was computed from.
template <class T>
void expectCompact(const FixedArray<T>& a)
{
    EXPECT_FALSE(a.isMaskedReference());
    EXPECT_EQ(a.stride(), 1u);
}

TEST(Vec3ArrayOperand, DotAndCrossMatchTheVectorFormsElementByElement)
{
    using V = Vec3<float>;
    const V v(1.5f, -2, 0.25f);
    // The 1e30 swamps the terms it is added to, so the rounding of the sums is exercised as well
    // as small exact values.
    const FixedArray<V> a = arrayOf<V>({V(1, 2, 3), V(0.1f, 0.2f, 0.3f), V(-4, 1e30f, 7)});

    const FixedArray<float> dots = Vexel::vecDotArray(v, a);
    const FixedArray<V> crosses = Vexel::vec3CrossArray(v, a);
    ASSERT_EQ(dots.len(), 3);
    ASSERT_EQ(crosses.len(), 3);
    for (size_t i = 0; i < 3; ++i)
    {
        // Exact equality, without a tolerance: the array form must round just as the form for a
        // single vector does.
        EXPECT_EQ(dots[i], Vexel::vecDot(v, a[i])) << i;
        EXPECT_EQ(crosses[i], Vexel::vec3Cross(v, a[i])) << i;
    }
    expectCompact(dots);
    expectCompact(crosses);
}

TEST(Vec3ArrayOperand, IntegerProductsWrapInTheElementType)
{
    using V = Vec3<unsigned char>;
    const FixedArray<V> a = arrayOf<V>({V(2, 0, 0), V(0, 1, 0)});
    // 200 * 2 is 400, which leaves 144 modulo 256 in an unsigned char.
    EXPECT_EQ(elements(Vexel::vecDotArray(V(200, 0, 0), a)), (std::vector<unsigned char>{144, 0}));
    EXPECT_EQ(elements(Vexel::vec3CrossArray(V(1, 0, 0), a)), (std::vector<V>{V(0, 0, 0), V(0, 0, 1)}));

    using S = Vec3<short>;
    // 20000 * 2 is 40000, beyond the range of short, and wraps to 40000 - 65536 = -25536.
    EXPECT_EQ(elements(Vexel::vecMulArray(S(20000, 1, -1), arrayOf<short>({2, -1}))),
              (std::vector<S>{S(-25536, 2, -2), S(-20000, -1, 1)}));
}

TEST(Vec3ArrayOperand, ScalarArrayScalesTheVector)
{
    using V = Vec3<int>;
    EXPECT_EQ(elements(Vexel::vecMulArray(V(1, 2, 3), arrayOf<int>({1, 2}))),
              (std::vector<V>{V(1, 2, 3), V(2, 4, 6)}));
}

TEST(Vec3ArrayOperand, MaskedOperandGivesOneElementPerSelectedEntry)
{
    using V = Vec3<double>;
    FixedArray<V> a = arrayOf<V>({V(1, 0, 0), V(0, 1, 0), V(0, 0, 1), V(1, 1, 1)});
    const FixedArray<V> masked(a, arrayOf<int>({0, 1, 0, 1}));

    const FixedArray<double> dots = Vexel::vecDotArray(V(1, 2, 3), masked);
    // The selected elements are (0, 1, 0) and (1, 1, 1), so the products with (1, 2, 3) are 2 and
    // 1 + 2 + 3 = 6.
    EXPECT_EQ(elements(dots), (std::vector<double>{2, 6}));
    expectCompact(dots);

    FixedArray<int> numbers = arrayOf<int>({5, 6, 7});
    // Selects 5 and 7. Skipping the 6 must close the gap in the result, not leave an entry for it.
    const FixedArray<int> selected(numbers, arrayOf<int>({1, 0, 1}));
    const FixedArray<Vec3<int>> scaled = Vexel::vecMulArray(Vec3<int>(1, 0, -1), selected);
    EXPECT_EQ(elements(scaled), (std::vector<Vec3<int>>{Vec3<int>(5, 0, -5), Vec3<int>(7, 0, -7)}));
    expectCompact(scaled);
}

TEST(Vec3ArrayOperand, StridedOperandIsReadWithItsStride)
{
    // Every third float of the storage, as a component view of a vector
    // array lays it out.
    FixedArray<float> storage = arrayOf<float>({1, 9, 9, 2, 9, 9, 3, 9, 9});
    // Length 3 and stride 3 read floats 0, 3 and 6, which are 1, 2 and 3. Any 9 in the result
    // would mean that the stride was ignored.
    const FixedArray<float> xs(storage.data(), 3, 3, storage.handle());
    EXPECT_EQ(elements(Vexel::vecMulArray(Vec3<float>(1, 0, 2), xs)),
              (std::vector<Vec3<float>>{Vec3<float>(1, 0, 2), Vec3<float>(2, 0, 4), Vec3<float>(3, 0, 6)}));
}

TEST(Vec3ArrayOperand, EmptyOperandGivesEmptyResult)
{
    const FixedArray<Vec3<int>> none(Vec3<int>(0), 0);
    EXPECT_EQ(Vexel::vecDotArray(Vec3<int>(1, 2, 3), none).len(), 0);
    EXPECT_EQ(Vexel::vec3CrossArray(Vec3<int>(1, 2, 3), none).len(), 0);
    // The tag as second argument marks the zero as a length rather than a fill value; with no
    // element, nothing uninitialized is ever read.
    EXPECT_EQ(Vexel::vecMulArray(Vec3<int>(1, 2, 3), FixedArray<int>(Py_ssize_t(0), Vexel::LeaveUninitialized)).len(), 0);
}

TEST(Vec3ArrayOperand, ResultSharesNothingWithTheOperand)
{
    using V = Vec3<float>;
    FixedArray<float> numbers = arrayOf<float>({1, 2});
    FixedArray<V> scaled = Vexel::vecMulArray(V(1, 1, 1), numbers);
    // Writes go to both sides after the call, each at a different index, so sharing in either
    // direction would show: numbers[0] must stay 1 and scaled[1] must stay (2, 2, 2).
    scaled[0] = V(7);
    numbers[1] = 5;
    EXPECT_EQ(elements(numbers), (std::vector<float>{1, 5}));
    EXPECT_EQ(elements(scaled), (std::vector<V>{V(7), V(2)}));
}

} // namespace
