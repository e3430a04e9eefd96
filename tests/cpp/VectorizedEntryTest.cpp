// The frame of the vectorized entries: the lock is released and the trap
// mask set before the length is checked, and both are undone, lock first,
// as an exception leaves. Also the in-place length rule and task choice.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <vectorize/OperationFunctors.h>
#include <vectorize/VectorizedMethodEntry.h>
#include <vectorize/VectorizedVoidMethodEntry.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vexel;
using namespace VexelTest;

namespace {

// What held at the moment a Zid exception was thrown.
struct ThrowState
{
    std::string message;
    // Starts as true, the opposite of what the tests expect inside an entry, so a hook that never
    // ran fails them.
    bool lockHeld = true;
    int trapMask = -1;
};

// The hook receives nothing but the message, so it passes what it saw to throwStateOf through this
// variable.
ThrowState s_thrown;

// Runs at the point of the throw, before unwinding gives the lock back or resets the mask.
// PyGILState_Check may be called without the lock, so asking here is allowed.
void recordThrow(const char* message)
{
    s_thrown.message = message;
    s_thrown.lockHeld = PyGILState_Check() != 0;
    s_thrown.trapMask = Zid::floatTrapMask();
}

// Runs f with the throw hook installed and a trap mask of 2 set, and checks
// that the exception left with the lock held again and the mask restored.
template <class Exc>
ThrowState throwStateOf(const std::function<void()>& f)
{
    // Clears what an earlier call recorded, so that old state cannot satisfy the new checks.
    s_thrown = ThrowState();
    const Zid::ThrowHook previousHook = Zid::throwHook();
    const int previousMask = Zid::floatTrapMask();
    Zid::setThrowHook(&recordThrow);
    // The entry has to hand back exactly this value, whatever mask it sets for its own work.
    Zid::setFloatTrapMask(2);
    bool caught = false;
    try
    {
        f();
    }
    catch (const Exc&)
    {
        caught = true;
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(PyGILState_Check());
    // Has to come before the restoring lines below, which would otherwise overwrite the mask that
    // the entry left.
    EXPECT_EQ(Zid::floatTrapMask(), 2);
    Zid::setThrowHook(previousHook);
    Zid::setFloatTrapMask(previousMask);
    // Returned as a copy, so a test can keep one state while its next call resets s_thrown.
    return s_thrown;
}

using Add = VectorizedMethodEntry1<op_add<int, int, int>, int, const FixedArray<int>&, int>;
using Divide = VectorizedMethodEntry1<op_div<int, int, int>, int, const int&, int>;
using AddInPlace = VectorizedMaskedVoidMethodEntry1<op_iadd<int, int>, int, int>;
using DivideInPlace = VectorizedMaskedVoidMethodEntry1<op_idiv<int, int>, int, int>;

TEST(VectorizedEntryFrame, LengthErrorIsThrownUnlockedAndLeavesLockedWithTheMaskRestored)
{
    // The entry releases the lock only if the caller holds it, so without this precondition the
    // checks on the lock would mean nothing.
    ASSERT_TRUE(PyGILState_Check());
    FixedArray<int> a = intArray({1, 2, 3}), b = intArray({1, 2});
    const ThrowState valueEntry = throwStateOf<Zid::ArgExc>([&] { Add::invoke(a, b); });
    EXPECT_EQ(valueEntry.message, "Array dimensions passed into function do not match");
    EXPECT_FALSE(valueEntry.lockHeld);
    EXPECT_EQ(valueEntry.trapMask, Zid::standardTrapMask);

    const ThrowState inPlace = throwStateOf<Zid::ArgExc>([&] { AddInPlace::invoke(a, b); });
    EXPECT_EQ(inPlace.message, "Dimensions of source do not match destination");
    EXPECT_FALSE(inPlace.lockHeld);
    EXPECT_EQ(inPlace.trapMask, Zid::standardTrapMask);
    // The shared prefix of two elements was not added either: the lengths are compared before the
    // first write.
    EXPECT_EQ(values(a), (std::vector<int>{1, 2, 3}));
}

TEST(VectorizedEntryFrame, ZeroDivisorIsRefusedInsideTheFrameBeforeAnyElementIsWritten)
{
    FixedArray<int> a = intArray({6, 8, 10});
    // A single divisor for the whole array, checked once; the array divisor further down needs
    // every one of its elements checked.
    const int zero = 0;
    const ThrowState value = throwStateOf<Zid::MathExc>([&] { Divide::invoke(a, zero); });
    EXPECT_EQ(value.message, "Division by zero");
    EXPECT_FALSE(value.lockHeld);

    // The zero is last on purpose. If divisors were tested one at a time during the work, a would
    // already hold 3 and 4 when the third failed.
    FixedArray<int> divisor = intArray({2, 2, 0});
    throwStateOf<Zid::MathExc>([&] { DivideInPlace::invoke(a, divisor); });
    EXPECT_EQ(values(a), (std::vector<int>{6, 8, 10}));
}

struct Failing
{
    static int evaluate(const int& a, const int&)
    {
        // The failure depends on the element, so no check made before the loop can catch it and
        // the exception has to start in the work itself.
        if (a < 0)
            Zid::throwExc<Zid::MathExc>("element failed");
        return a;
    }
};

TEST(VectorizedEntryFrame, ExceptionFromTheWorkLeavesTheSameWay)
{
    FixedArray<int> a = intArray({1, -1, 2});
    const int x = 0;
    const ThrowState work = throwStateOf<Zid::MathExc>(
        [&] { VectorizedMethodEntry1<Failing, int, const int&, int>::invoke(a, x); });
    // This message comes only from Failing, which shows that the call got past the length check
    // and into the loop.
    EXPECT_EQ(work.message, "element failed");
    EXPECT_FALSE(work.lockHeld);
}

TEST(VectorizedEntryFrame, WithoutTheLockNothingIsReleasedOrTakenBack)
{
    FixedArray<int> a = intArray({1, 2}), b = intArray({3, 4});
    // Gives up the lock by hand. The entry must notice that and not release it a second time,
    // which Python treats as a fatal error.
    PyThreadState* state = PyEval_SaveThread();
    FixedArray<int> sum = Add::invoke(a, b);
    // Takes the lock back with the state saved above, before the result is inspected and the
    // arrays are destroyed.
    PyEval_RestoreThread(state);
    EXPECT_EQ(values(sum), (std::vector<int>{4, 6}));
}

TEST(VectorizedEntryFrame, ResultIsNewUnmaskedAndDense)
{
    FixedArray<int> source = intArray({1, 2, 3, 4, 5, 6});
    // Starts at index 1 and takes 3 elements at a stride of 2, so it sees 2, 4 and 6, and adding
    // 10 gives 12, 14 and 16. The result must not inherit that stride.
    FixedArray<int> view(source.data() + 1, 3, 2, source.handle());
    FixedArray<int> b = intArray({10, 10, 10});
    FixedArray<int> sum = Add::invoke(view, b);
    EXPECT_EQ(values(sum), (std::vector<int>{12, 14, 16}));
    EXPECT_EQ(sum.stride(), 1u);
    EXPECT_FALSE(sum.isMaskedReference());
    EXPECT_NE(sum.data(), source.data() + 1);

    FixedArray<int> empty(0);
    // Two zero lengths match, so this is a valid call with an empty result and not a length error.
    EXPECT_EQ(Add::invoke(empty, empty).len(), 0);
}

// --- in-place length rule and task choice -----------------------------------

struct InPlaceCase
{
    // Also becomes part of the test name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* what;
    std::vector<int> mask;      // empty: self is the plain 5-element array
    std::vector<int> argument;
    std::vector<int> argumentMask;  // empty: the argument is plain
    std::vector<int> expected;  // empty: ArgExc, nothing changed
};

class InPlaceLengthRule : public ::testing::TestWithParam<InPlaceCase>
{
};

TEST_P(InPlaceLengthRule, AcceptsOwnOrUnmaskedLengthAndPicksTheTask)
{
    const InPlaceCase& c = GetParam();
    // Each element equals its index, so an expected value reads as index plus the addend it
    // received.
    const std::vector<int> start{0, 1, 2, 3, 4};
    FixedArray<int> whole = intArray(start);
    // Both forms of self share storage with whole, which is why the checks below read whole: it
    // shows the selected elements and also any stray write to the others.
    FixedArray<int> self = c.mask.empty() ? whole : FixedArray<int>(whole, intArray(c.mask));
    FixedArray<int> argSource = intArray(c.argument);
    FixedArray<int> arg =
        c.argumentMask.empty() ? argSource : FixedArray<int>(argSource, intArray(c.argumentMask));

    // An empty list stands for the exception, so a case that succeeds without changing anything
    // has to spell out 0, 1, 2, 3, 4.
    if (c.expected.empty())
    {
        try
        {
            AddInPlace::invoke(self, arg);
            ADD_FAILURE() << "no exception";
        }
        catch (const Zid::ArgExc& e)
        {
            EXPECT_STREQ(e.what(), "Dimensions of source do not match destination");
        }
        EXPECT_EQ(values(whole), start);
        return;
    }
    FixedArray<int>& returned = AddInPlace::invoke(self, arg);
    // The in-place entry returns the very object it was given, not a copy that shares its storage.
    EXPECT_EQ(&returned, &self);
    EXPECT_EQ(values(whole), c.expected);
}

// With mask 0, 1, 0, 1, 0 an argument of 5 is read at the selected positions: 1 + 20 = 21 and 3 +
// 40 = 43. An argument of 2 is read in order: 1 + 10 = 11 and 3 + 20 = 23. Lengths 3 and 4 fit
// neither rule. A masked argument counts by its selection: 5 chosen out of 8 act like a plain 5,
// and 2 chosen out of 5 are refused by a plain self. A mask that selects nothing accepts both
// length 0 and length 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaceLengthRule,
    ::testing::Values(
        InPlaceCase{"plain_same_length", {}, {10, 10, 10, 10, 10}, {}, {10, 11, 12, 13, 14}},
        InPlaceCase{"plain_longer", {}, {1, 1, 1, 1, 1, 1}, {}, {}},
        InPlaceCase{"plain_shorter", {}, {1, 1, 1, 1}, {}, {}},
        InPlaceCase{"masked_whole_length", {0, 1, 0, 1, 0}, {10, 20, 30, 40, 50}, {}, {0, 21, 2, 43, 4}},
        InPlaceCase{"masked_own_length", {0, 1, 0, 1, 0}, {10, 20}, {}, {0, 11, 2, 23, 4}},
        InPlaceCase{"masked_length_3", {0, 1, 0, 1, 0}, {1, 1, 1}, {}, {}},
        InPlaceCase{"masked_length_4", {0, 1, 0, 1, 0}, {1, 1, 1, 1}, {}, {}},
        InPlaceCase{"masked_argument_of_5",
                    {0, 1, 0, 1, 0},
                    {9, 10, 9, 20, 30, 40, 9, 50},
                    {0, 1, 0, 1, 1, 1, 0, 1},
                    {0, 21, 2, 43, 4}},
        InPlaceCase{"plain_with_masked_argument_of_2", {}, {1, 2, 3, 4, 5}, {0, 1, 0, 1, 0}, {}},
        InPlaceCase{"mask_selecting_all", {1, 1, 1, 1, 1}, {10, 20, 30, 40, 50}, {}, {10, 21, 32, 43, 54}},
        InPlaceCase{"mask_selecting_none_empty_argument", {0, 0, 0, 0, 0}, {}, {}, {0, 1, 2, 3, 4}},
        InPlaceCase{"mask_selecting_none_whole_argument", {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {}, {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
