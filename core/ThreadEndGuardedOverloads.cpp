#include "ThreadEndGuardedOverloads.h"

#include "ThreadEndParking.h"

namespace Vexel {

// Every call of an overload reads it, so it lies in this file, without the
// call into the one that gives the handler.
__thread bool t_threadEndHandlerGiven __attribute__((tls_model("initial-exec"))) = false;

void giveThreadEndHandlerFirstTime()
{
    parkThisThreadIfFinalizationEndsIt();
    t_threadEndHandlerGiven = true;
}

namespace {

class ThreadEndGuard : public CallableInFront
{
  public:
    using CallableInFront::CallableInFront;

    PyObject* operator()(PyObject* args, PyObject* keywords) override
    {
        giveThreadEndHandler();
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

BoundCallable* unguarded(BoundCallable* callable)
{
    const ThreadEndGuard* guard = dynamic_cast<const ThreadEndGuard*>(callable);
    return guard != nullptr ? &guard->behind() : callable;
}

} // namespace Vexel
