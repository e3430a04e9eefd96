#ifndef VEXEL_PYTHONINTERNALS_H
#define VEXEL_PYTHONINTERNALS_H

// The two interpreter queries the lock scopes and the thread-end parking
// need. Python 3.13 made them public; 3.11 and 3.12 export the same
// functions under their older, underscored names, which are read only here.

#include <Python.h>

namespace Vexel {

// Whether the interpreter has begun to finalize (and ends other threads
// that ask it for the lock).
inline bool interpreterIsFinalizing()
{
#if PY_VERSION_HEX >= 0x030D0000
    return Py_IsFinalizing() != 0;
#else
    return _Py_IsFinalizing() != 0;
#endif
}

// The calling thread's current thread state, or null, without the fatal
// error PyThreadState_Get raises for none. Before 3.13 it is the state of
// the thread that holds the lock, whichever that is: on a thread without
// the lock compare it with PyGILState_GetThisThreadState().
inline PyThreadState* currentThreadStateOrNull()
{
#if PY_VERSION_HEX >= 0x030D0000
    return PyThreadState_GetUnchecked();
#else
    return _PyThreadState_UncheckedGet();
#endif
}

} // namespace Vexel

#endif
