#ifndef VEXEL_OVERLOADFRONT_H
#define VEXEL_OVERLOADFRONT_H

// A check put in front of the overloads of one name of a bound class. The
// binding library tries a name's overloads one by one, and each failed try
// costs a full argument conversion; a front sees the positional arguments
// before any of them and answers the calls whose answer it knows, which
// must be the answer the overloads would give, as the overloads would give
// it (their C++ exceptions pass on to the binding library the same way).
// Every call it does not answer goes to the overloads unchanged.
//
// The name keeps its one function object, its texts, its overloads and their
// order; only the first overload's call passes the front first.

#include <Python.h>

#include <boost/python/object_fwd.hpp>

#include <memory>

namespace Vexel {

class OverloadFront
{
  public:
    virtual ~OverloadFront() = default;

    // A new reference to the call's result, or nullptr with no Python error
    // set when the call is left to the overloads. args is the tuple of
    // positional arguments, self first; keyword calls never reach a front.
    virtual PyObject* answer(PyObject* args) const = 0;
};

// Puts front before the overloads of the function named name in the
// dictionary of the bound class cls. Raises (error_already_set) when cls
// holds no overloaded function of that name.
void putInFront(const boost::python::object& cls, const char* name, std::unique_ptr<OverloadFront> front);

// The same, later: for a class whose registration goes on after the call
// (a family's own overloads of the name, defined after the ones every class
// of its kind has). The fronts queued so far are put in place, in the
// order they came, by putQueuedFronts, once every class is complete; then,
// if given, then(cls) is called (for a slot of the class that defining
// the name would reset). The queue holds the class without a reference:
// bound classes live as long as the process.
void queueFront(const boost::python::object& cls, const char* name, std::unique_ptr<OverloadFront> front,
                void (*then)(PyTypeObject*) = nullptr);
void putQueuedFronts();

// While off, every front of a bound function (these and the dispatch
// fronts of OverloadDispatch.h) passes its calls to the overloads in their
// order, which the tests compare with the fronts' answers; on from the
// start.
void setOverloadFronts(bool on);
namespace detail {
extern bool overloadFrontsOn;
}
inline bool overloadFrontsOn() { return detail::overloadFrontsOn; }

} // namespace Vexel

#endif
