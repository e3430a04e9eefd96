#ifndef VEXELHOST_BINDINGCLASSWALK_H
#define VEXELHOST_BINDINGCLASSWALK_H

#include <Python.h>

#include <functional>

namespace VexelHost {

// Calls visit(cls) for every class the binding library made among the
// values of namespaceDict (a module's or a class's dict), each once, then
// for the classes nested in it, before the next value.
void forEachBindingClass(PyObject* namespaceDict, const std::function<void(PyTypeObject*)>& visit);

} // namespace VexelHost

#endif
