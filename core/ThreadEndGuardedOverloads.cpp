#include "ThreadEndGuardedOverloads.h"

#include "BoundFunctionInternals.h"
#include "ThreadEndParking.h"

namespace Vexel {

namespace {

// Whether the calling thread has its handler: every call of an overload
// reads it, so it lies in this file, without the call into the one that
// gives the handler; in the static block of thread-locals, which the call
// reads without asking the dynamic linker.
thread_local bool t_handlerGiven __attribute__((tls_model("initial-exec"))) = false;

class ThreadEndGuard : public CallableInFront
{
  public:
    using CallableInFront::CallableInFront;

    PyObject* operator()(PyObject* args, PyObject* keywords) override
    {
        if (!t_handlerGiven)
        {
            parkThisThreadIfFinalizationEndsIt();
            t_handlerGiven = true;
        }
        return callBehind(args, keywords);
    }
};

} // namespace

bool guardOverloadsAgainstThreadEnd(PyObject* object)
{
    BoundFunction* function = asBoundFunction(object);
    for (BoundFunction* overload = function; overload != nullptr; overload = nextOverload(*overload))
        if (dynamic_cast<const ThreadEndGuard*>(callableOf(*overload).get()) == nullptr)
            putCallableInFront<ThreadEndGuard>(*overload);
    return function != nullptr;
}

} // namespace Vexel
