/*
 * Puts a check before the first overload of a bound class's function, so that calls it can answer
 * skip the overloads' argument conversions. A front is installed at once or queued with its class
 * and name for later, by the same lookup in the class dictionary. Keyword calls bypass it, and a
 * null answer sends the call on to the overloads.
 */
#include "OverloadFront.h"

#include "BoundFunctionInternals.h"

#include <boost/python/errors.hpp>
#include <boost/python/object.hpp>

#include <utility>
#include <vector>

namespace bp = boost::python;

namespace Vexel {

bool detail::overloadFrontsOn = true;

namespace {

// The first overload's callable with the front before it.
class FrontedCallable : public CallableInFront
{
  public:
    FrontedCallable(std::unique_ptr<BoundCallable> overload, std::unique_ptr<OverloadFront> front)
        : CallableInFront(std::move(overload)), m_front(std::move(front))
    {
    }

    PyObject* operator()(PyObject* args, PyObject* keywords) override
    {
        if (overloadFrontsOn() && (keywords == nullptr || PyDict_GET_SIZE(keywords) == 0))
            if (PyObject* result = m_front->answer(args))
                return result;
        return callBehind(args, keywords);
    }

  private:
    std::unique_ptr<OverloadFront> m_front;
};

struct QueuedFront
{
    PyObject* cls;
    // Kept as a pointer, not copied, so the text must stay valid until putQueuedFronts has run.
    const char* name;
    std::unique_ptr<OverloadFront> front;
    void (*then)(PyTypeObject*);
};

std::vector<QueuedFront>& queuedFronts()
{
    static std::vector<QueuedFront> queue;
    return queue;
}

} // namespace

void setOverloadFronts(bool on) { detail::overloadFrontsOn = on; }

void queueFront(const bp::object& cls, const char* name, std::unique_ptr<OverloadFront> front,
                void (*then)(PyTypeObject*))
{
    queuedFronts().push_back({cls.ptr(), name, std::move(front), then});
}

// Has to run before putDispatchFronts seals the same overloads, because putting a callable before
// a sealed one throws std::logic_error.
void putQueuedFronts()
{
    // Taken out of the shared queue first, so a front queued by a then callback waits for the next
    // call and cannot grow the vector being walked.
    std::vector<QueuedFront> queue = std::move(queuedFronts());
    queuedFronts().clear();
    for (QueuedFront& queued : queue)
    {
        putInFront(bp::object(bp::handle<>(bp::borrowed(queued.cls))), queued.name, std::move(queued.front));
        if (queued.then != nullptr && PyType_Check(queued.cls))
            queued.then(reinterpret_cast<PyTypeObject*>(queued.cls));
    }
}

void putInFront(const bp::object& cls, const char* name, std::unique_ptr<OverloadFront> front)
{
    // tp_dict holds the class's own names, so a name it merely inherits is not found and raises
    // the TypeError below.
    PyObject* dict = PyType_Check(cls.ptr()) ? reinterpret_cast<PyTypeObject*>(cls.ptr())->tp_dict : nullptr;
    BoundFunction* function = asBoundFunction(dict ? PyDict_GetItemString(dict, name) : nullptr);
    if (function == nullptr)
    {
        PyErr_Format(PyExc_TypeError, "no overloaded function '%s' to put a front before", name);
        bp::throw_error_already_set();
    }
    putCallableInFront<FrontedCallable>(*function, std::move(front));
}

} // namespace Vexel
