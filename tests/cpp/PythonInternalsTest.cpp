// The interpreter queries of PythonInternals.h, which Python before 3.13
// gives only under private names: the thread state they report is the one
// the public interface reports, on a thread with the lock, after it gives
// the lock up, and on a thread the interpreter has never seen; and a running
// interpreter is not finalizing. (That a finalizing one is seen as such is
// shown by the thread-end tests, whose threads park only then.)

#include <Python.h>
#include <gtest/gtest.h>

#include <core/PythonInternals.h>

#include <thread>

using namespace Vexel;

TEST(PythonInternals, CurrentThreadStateIsThePublicOne)
{
    ASSERT_EQ(PyGILState_Check(), 1);
    PyThreadState* state = PyThreadState_Get();
    EXPECT_EQ(currentThreadStateOrNull(), state);
    PyThreadState* saved = PyEval_SaveThread();
    EXPECT_EQ(saved, state);
    EXPECT_EQ(currentThreadStateOrNull(), nullptr);
    PyEval_RestoreThread(saved);
    EXPECT_EQ(currentThreadStateOrNull(), state);
}

TEST(PythonInternals, AThreadWithoutAStateHasNone)
{
    // Started once the lock is given up: before 3.13 the query reports the
    // state of whichever thread holds the lock.
    PyThreadState* seen = reinterpret_cast<PyThreadState*>(1);
    Py_BEGIN_ALLOW_THREADS
    std::thread other([&] { seen = currentThreadStateOrNull(); });
    other.join();
    Py_END_ALLOW_THREADS
    EXPECT_EQ(seen, nullptr);
}

TEST(PythonInternals, ARunningInterpreterIsNotFinalizing)
{
    EXPECT_FALSE(interpreterIsFinalizing());
}
