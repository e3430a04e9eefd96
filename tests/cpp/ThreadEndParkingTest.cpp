// A thread that has made a bound call and is then ended by the finalizing
// interpreter, inside Python code that call runs or later, parks before any
// of its frames unwinds; a thread ended for another reason unwinds as before.

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python/errors.hpp>

#include <core/PyLock.h>
#include <core/ThreadEndParking.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace Vexel;

namespace {

void installParkingOnce()
{
    static const bool installed = (parkThreadsEndedByFinalization(), true);
    (void)installed;
}

// Stands for a Python reference of the library's frames: its destructor
// runs when the thread's unwinding passes the frame that holds it.
struct UnwindMark
{
    std::atomic<bool>& unwound;
    ~UnwindMark() { unwound = true; }
};

void boundCall(void (*body)()) { boost::python::handle_exception(body); }

void runPythonForever() { PyRun_SimpleString("while True:\n    pass\n"); }

void nothing() {}

struct EndCase
{
    const char* name;
    // Where the thread runs Python code when the interpreter ends it.
    bool insideTheBoundCall;
};

const EndCase endCases[] = {
    {"insidePythonCodeABoundCallRuns", true},
    {"inPythonCodeAfterABoundCall", false},
};

// Exits 0 when the thread neither unwound nor took the process down.
[[noreturn]] void finalizeWhileAThreadRunsPython(const EndCase& c)
{
    installParkingOnce();
    static std::atomic<bool> unwound{false};
    std::atomic<bool> started{false};
    PyThreadState* mainState = PyEval_SaveThread();
    std::thread([&started, c]() noexcept {
        PyAcquireLock hold;
        started = true;
        UnwindMark mark{unwound};
        if (c.insideTheBoundCall)
            boundCall([] {
                UnwindMark inner{unwound};
                runPythonForever();
            });
        else
        {
            boundCall(&nothing);
            runPythonForever();
        }
    }).detach();
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Long enough for the thread to be inside its loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PyEval_RestoreThread(mainState);
    Py_FinalizeEx();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    _exit(unwound ? 1 : 0);
}

class ThreadEndParkingDeathTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ThreadEndParkingDeathTest, ThreadParksAndTheProcessExits)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(finalizeWhileAThreadRunsPython(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Places, ThreadEndParkingDeathTest, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::atomic<bool> s_exitUnwound{false};

void* exitAfterABoundCall(void*)
{
    {
        PyAcquireLock hold;
        boundCall(&nothing);
    }
    UnwindMark mark{s_exitUnwound};
    pthread_exit(nullptr);
}

TEST(ThreadEndParking, AnEndOutsideFinalizationUnwindsAsBefore)
{
    installParkingOnce();
    PyReleaseLock release;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, &exitAfterABoundCall, nullptr), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    EXPECT_TRUE(s_exitUnwound);
}

} // namespace
