// The interpreter-lock scopes on threads that hold the lock and on threads
// that don't.

#include <Python.h>
#include <gtest/gtest.h>

#include <core/PyLock.h>
#include <zid/ZidExc.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace Vexel;

namespace {

// True once another thread has taken and given back the lock.
bool anotherThreadCanTakeTheLock()
{
    std::atomic<bool> ran{false};
    std::thread other([&] {
        PyAcquireLock lock;
        ran = PyGILState_Check() == 1;
    });
    other.join();
    return ran;
}

} // namespace

TEST(PyReleaseLock, FreesTheLockForItsLifetimeAndTakesItBack)
{
    ASSERT_EQ(PyGILState_Check(), 1);
    {
        PyReleaseLock release;
        EXPECT_EQ(PyGILState_Check(), 0);
        EXPECT_TRUE(anotherThreadCanTakeTheLock());
    }
    EXPECT_EQ(PyGILState_Check(), 1);
}

TEST(PyReleaseLock, NestedScopeReleasesNothing)
{
    {
        PyReleaseLock outer;
        {
            PyReleaseLock inner;
            EXPECT_EQ(PyGILState_Check(), 0);
        }
        // The inner scope did not take the lock back.
        EXPECT_EQ(PyGILState_Check(), 0);
    }
    EXPECT_EQ(PyGILState_Check(), 1);
}

TEST(PyReleaseLock, IsPassiveOnAThreadWithoutTheLock)
{
    PyReleaseLock release; // frees the lock of the main thread
    std::atomic<bool> stillWithoutLock{false};
    std::thread other([&] {
        {
            PyReleaseLock passive;
        }
        stillWithoutLock = true;
    });
    other.join();
    EXPECT_TRUE(stillWithoutLock);
    EXPECT_TRUE(anotherThreadCanTakeTheLock());
}

TEST(PyReleaseLock, TakesTheLockBackWhenAnExceptionPasses)
{
    try
    {
        PyReleaseLock release;
        throw Zid::ArgExc("leaving");
    }
    catch (const Zid::ArgExc&)
    {
    }
    EXPECT_EQ(PyGILState_Check(), 1);
}

TEST(PyAcquireLock, HoldsTheLockOnAnyThread)
{
    PyReleaseLock release;
    std::atomic<int> held{0};
    std::thread other([&] {
        PyAcquireLock lock;
        held = PyGILState_Check();
    });
    other.join();
    EXPECT_EQ(held.load(), 1);
}

TEST(PyReleaseLockDeathTest, RefusesAnUninitializedInterpreter)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            Py_FinalizeEx();
            try
            {
                PyReleaseLock release;
            }
            catch (const Zid::LogicExc& e)
            {
                _exit(std::strcmp(e.what(), "PyReleaseLock called without the interpreter initialized") == 0
                          ? 0
                          : 2);
            }
            _exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}
