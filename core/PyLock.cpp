#include "PyLock.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace {

bool threadHoldsGil()
{
    if (!Py_IsInitialized())
        Zid::throwExc<Zid::LogicExc>("PyReleaseLock called without the interpreter initialized");
    PyThreadState* mine = PyGILState_GetThisThreadState();
    return mine && mine == _PyThreadState_UncheckedGet();
}

} // namespace

PyReleaseLock::PyReleaseLock() : m_savedState(nullptr)
{
    if (threadHoldsGil())
        m_savedState = PyEval_SaveThread();
}

PyReleaseLock::~PyReleaseLock()
{
    if (m_savedState)
        PyEval_RestoreThread(m_savedState);
}

PyReleaseLock& PyReleaseLock::operator=(const PyReleaseLock& other)
{
    m_savedState = other.m_savedState;
    return *this;
}

PyAcquireLock::PyAcquireLock() : m_gilState(PyGILState_Ensure()) {}

PyAcquireLock::~PyAcquireLock() { PyGILState_Release(m_gilState); }

PyAcquireLock& PyAcquireLock::operator=(const PyAcquireLock& other)
{
    m_gilState = other.m_gilState;
    return *this;
}

} // namespace Vexel
