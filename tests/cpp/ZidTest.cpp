// The Zid layer: exception classes and their messages, the throw hook, and
// the floating-point trap scope.

#include <gtest/gtest.h>

#include "CaseName.h"

#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cmath>
#include <fenv.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Exception classes

// Each class with the class it derives from directly.
template <class E, class B>
struct ExcPair
{
    using Exc = E;
    using Base = B;
};

template <class P>
class ZidExcClass : public ::testing::Test
{
};

using ExcPairs = ::testing::Types<ExcPair<Zid::BaseExc, std::exception>, ExcPair<Zid::ArgExc, Zid::BaseExc>,
                                  ExcPair<Zid::LogicExc, Zid::BaseExc>, ExcPair<Zid::NoImplExc, Zid::BaseExc>,
                                  ExcPair<Zid::MathExc, Zid::BaseExc>, ExcPair<Zid::DivzeroExc, Zid::MathExc>,
                                  ExcPair<Zid::OverflowExc, Zid::MathExc>,
                                  ExcPair<Zid::InvalidFpOpExc, Zid::MathExc>>;
TYPED_TEST_SUITE(ZidExcClass, ExcPairs);

// Both constructors that take text must hand it back unchanged, with no class name or prefix
// added. The default constructor and a null pointer both give an empty string, so what() returns
// no null pointer for them.
TYPED_TEST(ZidExcClass, WhatIsTheExactMessageFromEitherConstructor)
{
    using Exc = typename TypeParam::Exc;
    const std::string message = "Dimensions of source do not match destination";
    EXPECT_EQ(std::string(Exc(message.c_str()).what()), message);
    EXPECT_EQ(std::string(Exc(message).what()), message);
    EXPECT_EQ(std::string(Exc().what()), "");
    EXPECT_EQ(std::string(Exc(static_cast<const char*>(nullptr)).what()), "");
}

TYPED_TEST(ZidExcClass, IsCaughtAsItsBaseWithItsMessage)
{
    using Exc = typename TypeParam::Exc;
    using Base = typename TypeParam::Base;
    const char* message = "Masking an already-masked FixedArray not supported yet (SQ27000)";
    try
    {
        Zid::throwExc<Exc>(message);
    }
    catch (const Base& e)
    {
        // typeid of a reference to a polymorphic class yields the dynamic type, so this fails if
        // the object was sliced to Base on its way here.
        EXPECT_EQ(typeid(e), typeid(Exc));
        EXPECT_STREQ(e.what(), message);
        return;
    }
    catch (...)
    {
    }
    // Reached when nothing was thrown or when catch (...) took an exception that is not a Base;
    // the success path has returned by now.
    FAIL() << "not caught as its base";
}

TEST(ZidExcHierarchy, SiblingsAreNotCaughtAsEachOther)
{
    // The inner handler must not match, so the exception leaves the block and EXPECT_THROW sees it
    // with its own type.
    EXPECT_THROW(
        {
            try
            {
                Zid::throwExc<Zid::ArgExc>("x");
            }
            catch (const Zid::MathExc&)
            {
                FAIL() << "ArgExc caught as MathExc";
            }
        },
        Zid::ArgExc);
    // Here the two are parent and child, in the direction that must not match: DivzeroExc derives
    // from MathExc, so a plain MathExc is not a DivzeroExc.
    EXPECT_THROW(
        {
            try
            {
                Zid::throwExc<Zid::MathExc>("x");
            }
            catch (const Zid::DivzeroExc&)
            {
                FAIL() << "MathExc caught as DivzeroExc";
            }
        },
        Zid::MathExc);
}

// ---------------------------------------------------------------------------
// Throw hook

std::vector<std::string> g_hookMessages;

// A hook is a plain function that receives only the message, so the calls are recorded in a
// global. The text is copied because the pointer need not stay valid after the call.
void recordingHook(const char* message) { g_hookMessages.emplace_back(message); }

struct HookRan : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void throwingHook(const char* message) { throw HookRan(message); }

// The hook stays set after a test ends, so the fixture saves the one in force and puts it back
// even after a failed assertion.
class ZidThrowHook : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_saved = Zid::throwHook();
        g_hookMessages.clear();
    }
    void TearDown() override { Zid::setThrowHook(m_saved); }

    Zid::ThrowHook m_saved = nullptr;
};

TEST_F(ZidThrowHook, IsCalledWithTheMessageOncePerThrow)
{
    Zid::setThrowHook(&recordingHook);
    EXPECT_THROW(Zid::throwExc<Zid::ArgExc>("first"), Zid::ArgExc);
    EXPECT_THROW(Zid::throwExc<Zid::MathExc>(std::string("Division by zero")), Zid::MathExc);
    // Comparing the whole vector checks count and order at once: a second call for either throw
    // would give three entries. The two throws cover the const char* and the std::string argument.
    EXPECT_EQ(g_hookMessages, (std::vector<std::string>{"first", "Division by zero"}));
}

TEST_F(ZidThrowHook, RunsBeforeTheExceptionIsThrown)
{
    // A hook that throws pre-empts the Zid exception: it ran first.
    Zid::setThrowHook(&throwingHook);
    try
    {
        Zid::throwExc<Zid::LogicExc>("from the library");
    }
    catch (const HookRan& e)
    {
        EXPECT_STREQ(e.what(), "from the library");
        return;
    }
    catch (...)
    {
    }
    FAIL() << "the hook did not run before the throw";
}

TEST_F(ZidThrowHook, DefaultDoesNothingAndNullRestoresIt)
{
    Zid::setThrowHook(nullptr);
    const Zid::ThrowHook defaultHook = Zid::throwHook();
    ASSERT_NE(defaultHook, nullptr);
    defaultHook("ignored");
    Zid::callThrowHook("ignored");

    Zid::setThrowHook(&recordingHook);
    EXPECT_EQ(Zid::throwHook(), &recordingHook);
    Zid::setThrowHook(nullptr);
    EXPECT_EQ(Zid::throwHook(), defaultHook);

    EXPECT_THROW(Zid::throwExc<Zid::ArgExc>("still thrown"), Zid::ArgExc);
    // recordingHook was replaced before the throw, so an entry here would mean that null had not
    // taken it out.
    EXPECT_TRUE(g_hookMessages.empty());
}

// ---------------------------------------------------------------------------
// Floating-point trap scope

class FloatTrapGuardTest : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override { m_saved = Zid::floatTrapMask(); }
    void TearDown() override { Zid::setFloatTrapMask(m_saved); }

    int m_saved = 0;
};

TEST(FloatTrapMask, StandardMaskIsOverflowDivzeroInvalid)
{
    // 21 is 16 + 4 + 1. The first line pins the constant, the second the flags that make it up, so
    // neither can change alone unnoticed.
    EXPECT_EQ(Zid::standardTrapMask, 21);
    EXPECT_EQ(Zid::FloatTrapOverflow | Zid::FloatTrapDivzero | Zid::FloatTrapInvalid, 21);
}

TEST_P(FloatTrapGuardTest, SetsTheStandardMaskAndRestoresTheOuterOne)
{
    const int outer = GetParam();
    Zid::setFloatTrapMask(outer);
    {
        Zid::FloatTrapGuard guard;
        EXPECT_EQ(Zid::floatTrapMask(), Zid::standardTrapMask);
        {
            Zid::FloatTrapGuard inner;
            EXPECT_EQ(Zid::floatTrapMask(), Zid::standardTrapMask);
            // 7 (4 + 2 + 1) differs from 21 (16 + 4 + 1), so a guard that failed to restore would
            // show. With an outer mask of 5 the mask goes 5, 21, 21, 7, 21, 5.
            Zid::setFloatTrapMask(7);
        }
        // The inner scope restores what the outer one set, not its own change.
        EXPECT_EQ(Zid::floatTrapMask(), Zid::standardTrapMask);
    }
    EXPECT_EQ(Zid::floatTrapMask(), outer);
}

TEST_P(FloatTrapGuardTest, RestoresTheMaskWhenAnExceptionPasses)
{
    const int outer = GetParam();
    Zid::setFloatTrapMask(outer);
    // Stack unwinding destroys the guard before the exception leaves the block, so the mask is
    // back by the time EXPECT_THROW catches it.
    EXPECT_THROW(
        {
            Zid::FloatTrapGuard guard;
            Zid::throwExc<Zid::MathExc>("Division by zero");
        },
        Zid::MathExc);
    EXPECT_EQ(Zid::floatTrapMask(), outer);
}

TEST_P(FloatTrapGuardTest, ReportPendingReportsNothing)
{
    Zid::setFloatTrapMask(GetParam());
    Zid::FloatTrapGuard guard;
    // volatile keeps the compiler from folding the operations, so the division by zero, the
    // overflow and 0/0 really happen while the guard is active.
    volatile double zero = 0.0;
    volatile double big = std::numeric_limits<double>::max();
    volatile double r1 = 1.0 / zero;
    volatile double r2 = big * big;
    volatile double r3 = zero / zero;
    (void)r1;
    (void)r2;
    (void)r3;
    EXPECT_NO_THROW(guard.reportPending());
    EXPECT_EQ(Zid::floatTrapMask(), Zid::standardTrapMask);
}

// 0: all off; 21: already the standard mask; others: some bits differ.
INSTANTIATE_TEST_SUITE_P(OuterMasks, FloatTrapGuardTest, ::testing::Values(0, 21, 5, 31, 2), VexelTest::CaseName());

TEST(FloatTrapGuardThreads, TheMaskBelongsToTheThread)
{
    const int saved = Zid::floatTrapMask();
    // With 0 set outside the guard, a mask shared between threads would show 21 on the other
    // thread.
    Zid::setFloatTrapMask(0);
    {
        Zid::FloatTrapGuard guard;
        int seenOnOtherThread = -1;
        std::thread([&] { seenOnOtherThread = Zid::floatTrapMask(); }).join();
        EXPECT_EQ(seenOnOtherThread, 0);
        EXPECT_EQ(Zid::floatTrapMask(), Zid::standardTrapMask);
    }
    Zid::setFloatTrapMask(saved);
}

TEST(FloatTrapGuardIeee, NoProcessorTrapIsEnabledAndResultsAreIeee)
{
    // fegetexcept is a glibc extension that returns the enabled traps. With one enabled, the
    // operations below could end the process with SIGFPE, so the test stops here.
    ASSERT_EQ(fegetexcept(), 0);
    // The flags are sticky, so earlier ones are cleared; otherwise the checks at the end could
    // pass without these operations.
    feclearexcept(FE_ALL_EXCEPT);
    volatile double zero = 0.0;
    volatile double big = std::numeric_limits<double>::max();
    volatile float bigf = std::numeric_limits<float>::max();
    double quotient, product, invalid;
    float productf;
    {
        Zid::FloatTrapGuard guard;
        EXPECT_EQ(fegetexcept(), 0);
        quotient = 1.0 / zero;
        product = big * big;
        productf = bigf * bigf;
        invalid = zero / zero;
        guard.reportPending();
        EXPECT_EQ(fegetexcept(), 0);
    }
    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_TRUE(std::isinf(quotient) && quotient > 0);
    EXPECT_TRUE(std::isinf(product) && product > 0);
    EXPECT_TRUE(std::isinf(productf) && productf > 0);
    EXPECT_TRUE(std::isnan(invalid));
    // The flags are raised as IEEE says and left for the caller.
    EXPECT_TRUE(fetestexcept(FE_DIVBYZERO));
    EXPECT_TRUE(fetestexcept(FE_OVERFLOW));
    EXPECT_TRUE(fetestexcept(FE_INVALID));
    feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
