#ifndef VEXEL_PYLOCK_H
#define VEXEL_PYLOCK_H

// Scopes over the Python interpreter lock.
//
// A finalizing interpreter ends any other thread that asks it for the lock.
// A thread that would ask for it at a scope's end (PyReleaseLock) or start
// (PyAcquireLock) then never returns from there: it waits, without the lock,
// until the process exits.

#include <Python.h>

namespace Vexel {

// Gives the interpreter lock up for its lifetime when the calling thread
// holds it; passive otherwise. No Python object may be touched meanwhile.
class PyReleaseLock
{
  public:
    PyReleaseLock();
    ~PyReleaseLock();
    PyReleaseLock(const PyReleaseLock&) = delete;
    PyReleaseLock& operator=(const PyReleaseLock&) = delete;

  private:
    PyThreadState* m_savedState;
};

// Holds the interpreter lock for its lifetime.
class PyAcquireLock
{
  public:
    PyAcquireLock();
    ~PyAcquireLock();
    PyAcquireLock(const PyAcquireLock&) = delete;
    PyAcquireLock& operator=(const PyAcquireLock&) = delete;

  private:
    PyGILState_STATE m_gilState;
};

} // namespace Vexel

#endif
