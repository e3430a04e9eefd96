// The interpreter-lock scopes on threads that hold the lock and on threads
// that don't, on a thread that asks for the lock as the interpreter
// finalizes, and on the finalizing thread itself.

#include <Python.h>
#include <gtest/gtest.h>

#include <core/PyLock.h>
#include <zid/ZidExc.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>

using namespace Vexel;

// A copy would give the lock up or take it back a second time.
static_assert(!std::is_copy_constructible_v<PyReleaseLock> && !std::is_copy_assignable_v<PyReleaseLock>);
static_assert(!std::is_copy_constructible_v<PyAcquireLock> && !std::is_copy_assignable_v<PyAcquireLock>);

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

namespace {

bool s_refused = false;

PyObject* tryReleaseScope(PyObject*, PyObject*)
{
    try
    {
        PyReleaseLock release;
        _exit(1); // gave the lock up: its end would park the finalizing thread
    }
    catch (const Zid::LogicExc&)
    {
        s_refused = true;
    }
    Py_RETURN_NONE;
}

PyMethodDef tryReleaseScopeDef = {"tryReleaseScope", tryReleaseScope, METH_NOARGS, nullptr};

} // namespace

// Module teardown runs __del__ on the finalizing thread, which holds the lock.
TEST(PyReleaseLockDeathTest, RefusesToGiveTheLockUpOnTheFinalizingThread)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            PyObject* main = PyImport_AddModule("__main__");
            PyObject* f = PyCFunction_New(&tryReleaseScopeDef, nullptr);
            if (!main || !f || PyObject_SetAttrString(main, "tryReleaseScope", f) != 0)
                _exit(4);
            Py_DECREF(f);
            if (PyRun_SimpleString("class Late:\n"
                                   "    def __del__(self, f=tryReleaseScope):\n"
                                   "        f()\n"
                                   "late = Late()\n") != 0)
                _exit(5);
            Py_FinalizeEx();
            _exit(s_refused ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

namespace {

// A thread asks for the lock back (the end of a release scope) or for the
// first time (an acquire scope) either after the interpreter finalized or
// while the main thread holds the lock and then finalizes it. The thread
// never runs its caller's code again, and the process goes on and exits
// with its own status. The thread's body is noexcept: the unwinding that
// ends a thread could not pass it.
struct FinalizationCase
{
    const char* name;
    bool releaseScope;
    bool finalizeFirst;
};

const FinalizationCase finalizationCases[] = {
    {"releaseScopeEndsAfterFinalization", true, true},
    {"releaseScopeWaitsForTheLockAsFinalizationBegins", true, false},
    {"acquireAfterFinalization", false, true},
    {"acquireWaitsForTheLockAsFinalizationBegins", false, false},
};

void waitForStage(const std::atomic<int>& stage, int wanted)
{
    while (stage.load() < wanted)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Exits 0 when the thread stayed out of its caller, 1 when it came back.
[[noreturn]] void finalizeWithAThreadAskingForTheLock(const FinalizationCase& c)
{
    std::atomic<int> stage{0};
    std::atomic<bool> cameBack{false};
    PyThreadState* mainState = PyEval_SaveThread();
    std::thread([&, c]() noexcept {
        if (c.releaseScope)
        {
            PyAcquireLock hold;
            {
                PyReleaseLock release;
                stage = 1;
                waitForStage(stage, 2);
            }
            cameBack = true;
        }
        else
        {
            stage = 1;
            waitForStage(stage, 2);
            PyAcquireLock hold;
            cameBack = true;
        }
    }).detach();
    waitForStage(stage, 1);
    PyEval_RestoreThread(mainState);
    if (c.finalizeFirst)
        Py_FinalizeEx();
    stage = 2;
    if (!c.finalizeFirst)
    {
        // Long enough for the thread to be waiting for the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Py_FinalizeEx();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    _exit(cameBack ? 1 : 0);
}

class PyLockFinalizationDeathTest : public ::testing::TestWithParam<FinalizationCase> {};

TEST_P(PyLockFinalizationDeathTest, ThreadStaysOutAndTheProcessExits)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(finalizeWithAThreadAskingForTheLock(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Scopes, PyLockFinalizationDeathTest, ::testing::ValuesIn(finalizationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
