// The element loops of the vectorized tasks: masked, direct strided and
// unit-stride operands, split ranges, and the masked in-place task.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <vectorize/OperationFunctors.h>
#include <vectorize/VectorizedOperation.h>
#include <vectorize/VectorizedVoidOperation.h>

#include <vector>

using namespace Vexel;
using namespace VexelTest;
using namespace Vexel::detail;

namespace {

// An operand of a case: plain, masked (a reference selecting the positions
// where mask is nonzero), or a stride-3 view of storage that holds the
// values at every third position.
struct Operand
{
    // Decides how build reads the other two fields.
    enum Kind { Plain, Masked, Strided } kind;
    // For Plain and Strided these are the elements the operand shows. For Masked they are the
    // whole storage, of which the mask shows a part.
    std::vector<int> items;
    // Read only for Masked, with one entry for each item. The other kinds leave it empty.
    std::vector<int> mask;
};

// Keeps the underlying array together with the operand made from it. Tests pass array to the task.
struct Built
{
    FixedArray<int> source;
    FixedArray<int> array;
};

// Turns the description of an operand into real arrays. The task sees only the resulting array, so
// the same test body serves all the kinds.
Built build(const Operand& op)
{
    switch (op.kind)
    {
    case Operand::Masked:
    {
        FixedArray<int> source = intArray(op.items);
        FixedArray<int> masked(source, intArray(op.mask));
        return {source, masked};
    }
    case Operand::Strided:
    {
        // The gaps hold -999, so a loop that ignored the stride would give a visibly wrong sum.
        // Items {1, 2, 3} become 1, -999, -999, 2, -999, -999, 3, -999, -999.
        std::vector<int> spread(op.items.size() * 3, -999);
        for (size_t i = 0; i < op.items.size(); ++i)
            spread[i * 3] = op.items[i];
        FixedArray<int> source = intArray(spread);
        // The length counts the elements shown, not the storage positions: 3 items over 9
        // positions give length 3 and stride 3.
        FixedArray<int> view(source.data(), static_cast<Py_ssize_t>(op.items.size()), 3, source.handle());
        return {source, view};
    }
    // Plain operands have no separate storage to describe, so both members are made from the same
    // array.
    default:
    {
        FixedArray<int> a = intArray(op.items);
        return {a, a};
    }
    }
}

// One row of the table: two operands and their sum. Both operands must show as many elements as
// sum holds, because its size sets the result length and the range to run.
struct BinaryCase
{
    // Also becomes the test's name, with spaces replaced, so it must be unique in the table and
    // otherwise hold only letters, digits and underscores.
    const char* what;
    Operand a;
    Operand b;
    std::vector<int> sum;
};

class VectorizedOperation2Loops : public ::testing::TestWithParam<BinaryCase>
{
};

using AddTask = VectorizedOperation2<op_add<int, int, int>, FixedArray<int>, FixedArray<int>&,
                                     const FixedArray<int>&>;

// Runs the whole range in one call. The operands' indices count shown elements, so the same index
// may mean different storage positions in a and b.
TEST_P(VectorizedOperation2Loops, ReadsEachOperandThroughItsOwnMaskAndStride)
{
    const BinaryCase& c = GetParam();
    Built a = build(c.a), b = build(c.b);
    // The result starts without defined contents, so the expected sums can come only from the task
    // writing each element.
    FixedArray<int> result(static_cast<Py_ssize_t>(c.sum.size()), LeaveUninitialized);
    AddTask task(result, a.array, b.array);
    task.execute(0, c.sum.size());
    EXPECT_EQ(values(result), c.sum);
}

// A task may be run in pieces. Trying each split point from 0 to n also covers an empty first or
// last piece.
TEST_P(VectorizedOperation2Loops, SplitRangesGiveTheWholeRangesResult)
{
    const BinaryCase& c = GetParam();
    Built a = build(c.a), b = build(c.b);
    const size_t n = c.sum.size();
    for (size_t k = 0; k <= n; ++k)
    {
        // Here the fill value comes first and the length second. No expected sum is -1, so an
        // element that was not written stands out.
        FixedArray<int> result(-1, static_cast<Py_ssize_t>(n));
        AddTask task(result, a.array, b.array);
        // An empty range must write nothing, even at k = n, one past the last element.
        task.execute(k, k);
        EXPECT_EQ(values(result), std::vector<int>(n, -1)) << "empty range " << k;
        task.execute(0, k);
        task.execute(k, n);
        EXPECT_EQ(values(result), c.sum) << "split at " << k;
    }
}

// In "masked self" the mask selects 11, 13 and 14, which meet 1, 2 and 3 to give 12, 15 and 17. In
// "two masks" the first operand shows 1 and 4 and the second 20 and 30, giving 21 and 34, though
// the selected positions differ.
INSTANTIATE_TEST_SUITE_P(
    Operands, VectorizedOperation2Loops,
    ::testing::Values(
        BinaryCase{"plain", {Operand::Plain, {1, 2, 3}, {}}, {Operand::Plain, {10, 20, 30}, {}}, {11, 22, 33}},
        BinaryCase{"masked self",
                   {Operand::Masked, {10, 11, 12, 13, 14, 15}, {0, 1, 0, 1, 1, 0}},
                   {Operand::Plain, {1, 2, 3}, {}},
                   {12, 15, 17}},
        BinaryCase{"two masks",
                   {Operand::Masked, {1, 2, 3, 4}, {1, 0, 0, 1}},
                   {Operand::Masked, {10, 20, 30, 40}, {0, 1, 1, 0}},
                   {21, 34}},
        BinaryCase{"stride 3", {Operand::Strided, {1, 2, 3, 4}, {}}, {Operand::Plain, {5, 5, 5, 5}, {}}, {6, 7, 8, 9}},
        BinaryCase{"stride 3 with a mask",
                   {Operand::Strided, {1, 2, 3}, {}},
                   {Operand::Masked, {100, 200, 300, 400}, {1, 1, 0, 1}},
                   {101, 202, 403}}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameter names, so "stride 3" becomes "stride_3".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

// op_rsub subtracts the element from the scalar. The mask shows 5, 7 and 8, so the results are 100
// - 5, 100 - 7 and 100 - 8.
TEST(VectorizedOperationScalars, ScalarSecondOperandMeetsEverySelectedElement)
{
    FixedArray<int> source = intArray({5, 6, 7, 8});
    FixedArray<int> masked(source, intArray({1, 0, 1, 1}));
    const int x = 100;
    FixedArray<int> result(Py_ssize_t(3), LeaveUninitialized);
    VectorizedOperation2<op_rsub<int, int, int>, FixedArray<int>, FixedArray<int>&, const int&> task(
        result, masked, x);
    task.execute(0, 3);
    EXPECT_EQ(values(result), (std::vector<int>{95, 93, 92}));
}

// The result is indexed by place in the selection, not in storage: the elements at positions 1 and
// 3 land at 0 and 1.
TEST(VectorizedOperationScalars, NegationOfAMaskedReferenceIsDense)
{
    FixedArray<int> source = intArray({1, 2, 3, 4});
    FixedArray<int> masked(source, intArray({0, 1, 0, 1}));
    FixedArray<int> result(Py_ssize_t(2), LeaveUninitialized);
    VectorizedOperation1<op_neg<int, int>, FixedArray<int>, FixedArray<int>&> task(result, masked);
    task.execute(0, 2);
    EXPECT_EQ(values(result), (std::vector<int>{-2, -4}));
}

TEST(VectorizedOperationScalars, ThreeOperandsWithAllScalarsComputeOneValue)
{
    // A static evaluate is all the task needs from an operation, so a local type will do.
    struct Sum3
    {
        static int evaluate(const int& a, const int& b, const int& c) { return a + b + c; }
    };
    // With scalar operands only, the result is a plain int that the task writes through, and the
    // range to run is the single index 0.
    int result = 0;
    VectorizedOperation3<Sum3, int, int, int, int> scalars(result, 1, 2, 3);
    scalars.execute(0, 1);
    EXPECT_EQ(result, 6);

    FixedArray<int> a = intArray({1, 2}), c = intArray({100, 200});
    FixedArray<int> source = intArray({10, 0, 20});
    // Shows 10 and 20. With the scalar 0 as third operand the sums are 1 + 10 and 2 + 20.
    FixedArray<int> b(source, intArray({1, 0, 1}));
    FixedArray<int> out(Py_ssize_t(2), LeaveUninitialized);
    VectorizedOperation3<Sum3, FixedArray<int>, const FixedArray<int>&, const FixedArray<int>&, int> mixed(
        out, a, b, 0);
    mixed.execute(0, 2);
    EXPECT_EQ(values(out), (std::vector<int>{11, 22}));
}

// --- in place ---------------------------------------------------------------

TEST(VectorizedVoidOperation, ArrayAndScalarFormsChangeOnlyTheSelectedElements)
{
    // The range given to the task counts selected elements, so (0, 2) covers the whole selection
    // of this five-element source. Checking source instead of masked shows both that the writes
    // reach the storage and that positions 0, 2 and 4 stay as they were.
    FixedArray<int> source = intArray({1, 2, 3, 4, 5});
    FixedArray<int> masked(source, intArray({0, 1, 0, 1, 0}));
    const int ten = 10;
    VectorizedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const int&> scalar(masked, ten);
    scalar.execute(0, 2);
    EXPECT_EQ(values(source), (std::vector<int>{1, 12, 3, 14, 5}));

    // In this task the argument is as long as the selection: its element 0 goes to storage
    // position 1 and its element 1 to position 3, giving 12 + 100 and 14 + 200.
    FixedArray<int> arg = intArray({100, 200});
    VectorizedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const FixedArray<int>&> array(masked, arg);
    array.execute(0, 2);
    EXPECT_EQ(values(source), (std::vector<int>{1, 112, 3, 214, 5}));
}

// Target and argument share storage. The result is right only if each element is read before its
// own write and no later element reads a changed one.
TEST(VectorizedVoidOperation, AddingAnArrayToItselfDoublesIt)
{
    FixedArray<int> a = intArray({1, 2, 3});
    VectorizedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const FixedArray<int>&> task(a, a);
    task.execute(0, 3);
    EXPECT_EQ(values(a), (std::vector<int>{2, 4, 6}));
}

// Unlike VectorizedVoidOperation1, the argument here is as long as the unmasked source and is
// indexed by storage position. Positions 1 and 3 receive 20 and 40, giving 21 and 43. Indexing by
// place in the selection would have added 10 and 20.
TEST(VectorizedMaskedVoidOperation, ReadsTheArgumentAtEachSelectedPosition)
{
    FixedArray<int> source = intArray({0, 1, 2, 3, 4});
    FixedArray<int> masked(source, intArray({0, 1, 0, 1, 0}));
    FixedArray<int> whole = intArray({10, 20, 30, 40, 50});
    VectorizedMaskedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const FixedArray<int>&> task(masked,
                                                                                                     whole);
    task.execute(0, 2);
    EXPECT_EQ(values(source), (std::vector<int>{0, 21, 2, 43, 4}));

    // An argument that is itself masked is read through its own mask: its
    // selected elements 1 and 3.
    FixedArray<int> longer = intArray({7, 100, 7, 200, 300, 400, 7, 500});
    // Shows 100, 200, 300, 400 and 500, one for each source position. The second run adds to the
    // results of the first: 21 + 200 and 43 + 400.
    FixedArray<int> maskedArg(longer, intArray({0, 1, 0, 1, 1, 1, 0, 1}));
    VectorizedMaskedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const FixedArray<int>&> again(masked,
                                                                                                      maskedArg);
    again.execute(0, 2);
    EXPECT_EQ(values(source), (std::vector<int>{0, 221, 2, 443, 4}));
}

// Self and argument overlap in storage. Positions 0 and 2 each meet their own old value, 1 + 1 and
// 3 + 3, and the unselected 2 and 4 stay.
TEST(VectorizedMaskedVoidOperation, WholeArrayAddedToAMaskOfItDoublesTheSelection)
{
    FixedArray<int> source = intArray({1, 2, 3, 4});
    FixedArray<int> masked(source, intArray({1, 0, 1, 0}));
    VectorizedMaskedVoidOperation1<op_iadd<int, int>, FixedArray<int>&, const FixedArray<int>&> task(masked,
                                                                                                     source);
    task.execute(0, 2);
    EXPECT_EQ(values(source), (std::vector<int>{2, 2, 6, 4}));
}

} // namespace
