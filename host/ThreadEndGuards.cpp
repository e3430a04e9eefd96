#include "ThreadEndGuards.h"

#include "BindingClassWalk.h"

#include <boost/python/errors.hpp>
#include <boost/python/handle.hpp>
#include <boost/python/object_core.hpp>

#include <core/ThreadEndGuardedOverloads.h>

namespace bp = boost::python;

namespace VexelHost {

namespace {

void guardAttribute(PyObject* holder, const char* name)
{
    bp::handle<> held(bp::allow_null(PyObject_GetAttrString(holder, name)));
    if (!held)
        bp::throw_error_already_set();
    Vexel::guardOverloadsAgainstThreadEnd(held.get());
}

// value itself, the function a static or class method holds, or the
// accessors of a property (the binding library's static properties are
// properties too).
void guardValue(PyObject* value)
{
    if (Vexel::guardOverloadsAgainstThreadEnd(value))
        return;
    if (PyObject_TypeCheck(value, &PyStaticMethod_Type) || PyObject_TypeCheck(value, &PyClassMethod_Type))
        guardAttribute(value, "__func__");
    else if (PyObject_TypeCheck(value, &PyProperty_Type))
        for (const char* accessor : {"fget", "fset", "fdel"})
            guardAttribute(value, accessor);
}

void guardNamespace(PyObject* namespaceDict)
{
    Py_ssize_t position = 0;
    PyObject* key = nullptr;
    PyObject* value = nullptr;
    while (PyDict_Next(namespaceDict, &position, &key, &value))
        guardValue(value);
}

} // namespace

void guardCallsAgainstThreadEnd(const bp::object& module)
{
    PyObject* moduleDict = PyModule_GetDict(module.ptr());
    guardNamespace(moduleDict);
    forEachBindingClass(moduleDict, [](PyTypeObject* cls) { guardNamespace(cls->tp_dict); });
}

} // namespace VexelHost
