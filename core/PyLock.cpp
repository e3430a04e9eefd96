#include "PyLock.h"

#include "PythonInternals.h"
#include "ThreadEndParking.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace {

// True when the calling thread holds the interpreter lock.
bool holdsGil()
{
    PyThreadState* current = currentThreadStateOrNull();
    return current && PyGILState_GetThisThreadState() == current;
}

// A scope that gave the lock up in a finalizing interpreter could not take
// it back (takeLockOrPark would park its thread). Py_IsInitialized() turns
// false as finalization begins; the second test keeps the refusal from
// resting on that.
bool threadHoldsGil()
{
    if (!Py_IsInitialized())
        Zid::throwExc<Zid::LogicExc>("PyReleaseLock called without the interpreter initialized");
    if (interpreterIsFinalizing())
        Zid::throwExc<Zid::LogicExc>("PyReleaseLock called with the interpreter finalizing");
    return holdsGil();
}

// Asks for the lock through take() unless the interpreter is finalizing.
// Finalization may also begin while take() waits for the lock: the thread
// is then ended inside it, and the unwinding stops here (a thread that has
// made a bound call parks before it unwinds at all; a pool worker has not).
// take() calls the interpreter's C functions only, whose one exception is
// that unwinding (abi::__forced_unwind, with no object to bind a reference to).
template <class Take>
auto takeLockOrPark(Take take) noexcept
{
    if (interpreterIsFinalizing())
        parkUntilProcessExit();
    try
    {
        return take();
    }
    catch (...)
    {
        parkUntilProcessExit();
    }
}

} // namespace

PyReleaseLock::PyReleaseLock() : m_savedState(nullptr)
{
    if (threadHoldsGil())
        m_savedState = PyEval_SaveThread();
}

// A scope that gave the lock up began before finalization (the constructor
// refuses a finalizing interpreter), so its thread is not the finalizing one.
PyReleaseLock::~PyReleaseLock()
{
    if (m_savedState)
        takeLockOrPark([this] { PyEval_RestoreThread(m_savedState); });
}

// The finalizing thread holds the lock already and takes it again as usual.
PyAcquireLock::PyAcquireLock()
    : m_gilState(holdsGil() ? PyGILState_Ensure() : takeLockOrPark([] { return PyGILState_Ensure(); }))
{
}

PyAcquireLock::~PyAcquireLock() { PyGILState_Release(m_gilState); }

} // namespace Vexel
