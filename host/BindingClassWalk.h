#ifndef VEXELHOST_BINDINGCLASSWALK_H
#define VEXELHOST_BINDINGCLASSWALK_H

#include <Python.h>

#include <functional>

namespace VexelHost {

// Calls visit(cls) for every class the binding library made among the
// values of namespaceDict (a module's or a class's dict), each once, then
// for the classes nested in it, before the next value.
void forEachBindingClass(PyObject* namespaceDict, const std::function<void(PyTypeObject*)>& visit);

// Calls visit(callable) for every object a call of the module may reach a
// bound function through: each value of the module's dict and of the dict
// of every class it holds (nested classes included), the function a static
// or class method holds, the accessors of a property (the binding library's
// static properties are properties too). visit tells the bound functions
// from the rest; one function may be visited more than once. Raises
// (error_already_set) where an attribute read fails.
void forEachCallable(PyObject* moduleDict, const std::function<void(PyObject*)>& visit);

} // namespace VexelHost

#endif
