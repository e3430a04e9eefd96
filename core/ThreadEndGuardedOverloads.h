#ifndef VEXEL_THREADENDGUARDEDOVERLOADS_H
#define VEXEL_THREADENDGUARDEDOVERLOADS_H

// The module's own bound calls give their thread the thread-end handler
// (ThreadEndParking.h) before anything else of the call: each callable of
// the overloads of the module's function objects is put behind one that
// checks a thread-local flag first and, the thread's first time, makes
// parkThisThreadIfFinalizationEndsIt(). The binding library's
// other modules pass the same code of the library, so the handler cannot
// be given there without reaching their threads too.

#include <Python.h>

#include "BoundFunctionInternals.h"

namespace Vexel {

// Guards every overload of object, a bound function object (its own and
// each one tried after it: a call reaches only the overloads whose arity it
// matches); an overload already guarded stays as it is. False, with nothing
// done, for an object that is no bound function.
bool guardOverloadsAgainstThreadEnd(PyObject* object);

// What a guard does first, for a front that calls the callables behind the
// guards itself (unguarded): gives the calling thread its handler the
// first time. The flag lies in the static block of thread-locals, which a
// call reads without asking the dynamic linker.
extern __thread bool t_threadEndHandlerGiven __attribute__((tls_model("initial-exec")));
void giveThreadEndHandlerFirstTime();
inline void giveThreadEndHandler()
{
    if (!t_threadEndHandlerGiven)
        giveThreadEndHandlerFirstTime();
}

// The callable behind callable's thread-end guard, or callable itself
// where it has none.
BoundCallable* unguarded(BoundCallable* callable);

} // namespace Vexel

#endif
