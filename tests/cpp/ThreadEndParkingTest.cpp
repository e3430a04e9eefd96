// A thread that has called any overload of a guarded bound function and is
// then ended by the finalizing interpreter, inside Python code that call
// runs or later, parks before any of its frames unwinds; a thread ended for
// another reason unwinds as before.
//
// The parking rests on the C library running the handler before the first
// frame unwinds. Where it no longer does, these cases fail, and do not
// hang: the frames' marks record the unwinding, the bindings' catch-all
// handler or the thread's noexcept function aborts the process, and a
// child that still runs after its watchdog's time is killed by it.

#include <Python.h>
#include <gtest/gtest.h>

#include <core/PyLock.h>
#include <core/ThreadEndGuardedOverloads.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "BoundOverloads.h"

using namespace Vexel;
namespace bp = boost::python;

namespace {

std::atomic<bool> s_unwound{false};

// Stands for a Python reference of the library's frames: its destructor
// runs when the thread's unwinding passes the frame that holds it.
struct UnwindMark
{
    std::atomic<bool>& unwound;
    ~UnwindMark() { unwound = true; }
};

void runPythonForever() { PyRun_SimpleString("while True:\n    pass\n"); }

void runPythonForeverInside()
{
    UnwindMark inner{s_unwound};
    runPythonForever();
}

void runPythonForeverInsideIf(int forever)
{
    if (forever != 0)
        runPythonForeverInside();
}

// call(n) reaches the overload of one argument, tried first; call() only
// the one of none, tried after it.
const bp::object& guardedCall()
{
    static const bp::object* const call = [] {
        auto* made = new bp::object(VexelTest::boundOverloads(&runPythonForeverInside, &runPythonForeverInsideIf));
        guardOverloadsAgainstThreadEnd(made->ptr());
        return made;
    }();
    return *call;
}

void callGuarded(std::optional<int> argument)
{
    const bp::tuple args = argument ? bp::make_tuple(*argument) : bp::tuple();
    Py_XDECREF(VexelTest::callWith(guardedCall(), args));
    PyErr_Clear();
}

struct EndCase
{
    const char* name;
    std::optional<int> argument;
    // Whether the thread runs Python code after the call returned.
    bool thenRunsPython;
};

const EndCase endCases[] = {
    {"insidePythonCodeTheFirstOverloadRuns", 1, false},
    {"insidePythonCodeALaterOverloadRuns", std::nullopt, false},
    {"inPythonCodeAfterABoundCall", 0, true},
};

// Exits 0 when the thread neither unwound nor took the process down.
[[noreturn]] void finalizeWhileAThreadRunsPython(const EndCase& c)
{
    alarm(30);
    std::atomic<bool> started{false};
    PyThreadState* mainState = PyEval_SaveThread();
    std::thread([&started, c]() noexcept {
        PyAcquireLock hold;
        started = true;
        UnwindMark mark{s_unwound};
        callGuarded(c.argument);
        if (c.thenRunsPython)
            runPythonForever();
    }).detach();
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Long enough for the thread to be inside its loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PyEval_RestoreThread(mainState);
    Py_FinalizeEx();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    _exit(s_unwound ? 1 : 0);
}

class ThreadEndParkingDeathTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ThreadEndParkingDeathTest, ThreadParksAndTheProcessExits)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(finalizeWhileAThreadRunsPython(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Places, ThreadEndParkingDeathTest, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

void* exitAfterABoundCall(void*)
{
    {
        PyAcquireLock hold;
        callGuarded(0);
    }
    UnwindMark mark{s_unwound};
    pthread_exit(nullptr);
}

TEST(ThreadEndParking, AnEndOutsideFinalizationUnwindsAsBefore)
{
    s_unwound = false;
    PyReleaseLock release;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, &exitAfterABoundCall, nullptr), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    EXPECT_TRUE(s_unwound);
}

} // namespace
