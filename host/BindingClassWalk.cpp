/*
 * Finds the classes and callables reachable from a module's dict. walk goes depth first through
 * nested classes, with one set of seen classes shared by the whole recursion; forEachCallable runs
 * visitNamespace on the module's dict and then on the dict of each class found that way. The
 * objects passed to visit are borrowed.
 */
#include "BindingClassWalk.h"

#include <boost/python/errors.hpp>
#include <boost/python/handle.hpp>
#include <boost/python/object/class_detail.hpp>

#include <unordered_set>

namespace VexelHost {

namespace {

// Classes made by the binding library: their instances carry its instance
// layout (enumerations, also made by it, derive from int instead).
bool isBindingClass(PyObject* object)
{
    // The base type lives as long as the process, so the bare pointer can be kept. It is excluded
    // below because PyType_IsSubtype counts a type as its own subtype.
    static PyTypeObject* const instanceBase = boost::python::objects::class_type().get();
    return PyType_Check(object) && object != reinterpret_cast<PyObject*>(instanceBase)
           && PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(object), instanceBase);
}

void walk(PyObject* namespaceDict, const std::function<void(PyTypeObject*)>& visit,
          std::unordered_set<PyObject*>& seen)
{
    Py_ssize_t position = 0;
    PyObject* key = nullptr;
    PyObject* value = nullptr;
    while (PyDict_Next(namespaceDict, &position, &key, &value))
    {
        // insert reports false for a class already seen, which skips aliases and also ends the
        // recursion when classes hold each other.
        if (!isBindingClass(value) || !seen.insert(value).second)
            continue;
        PyTypeObject* cls = reinterpret_cast<PyTypeObject*>(value);
        // Visiting before descending lets visit add entries to cls's dict. It must not add or
        // remove keys in namespaceDict, which PyDict_Next is still iterating.
        visit(cls);
        walk(cls->tp_dict, visit, seen);
    }
}

void visitAttribute(PyObject* holder, const char* name, const std::function<void(PyObject*)>& visit)
{
    // The handle owns the new reference and drops it on return, so visit must take its own to keep
    // the object.
    boost::python::handle<> held(boost::python::allow_null(PyObject_GetAttrString(holder, name)));
    if (!held)
        boost::python::throw_error_already_set();
    visit(held.get());
}

void visitNamespace(PyObject* namespaceDict, const std::function<void(PyObject*)>& visit)
{
    Py_ssize_t position = 0;
    PyObject* key = nullptr;
    PyObject* value = nullptr;
    while (PyDict_Next(namespaceDict, &position, &key, &value))
    {
        visit(value);
        // Only the wrapper's contents are extra visits. A property without a setter or deleter
        // passes None for it.
        if (PyObject_TypeCheck(value, &PyStaticMethod_Type) || PyObject_TypeCheck(value, &PyClassMethod_Type))
            visitAttribute(value, "__func__", visit);
        else if (PyObject_TypeCheck(value, &PyProperty_Type))
            for (const char* accessor : {"fget", "fset", "fdel"})
                visitAttribute(value, accessor, visit);
    }
}

} // namespace

void forEachCallable(PyObject* moduleDict, const std::function<void(PyObject*)>& visit)
{
    visitNamespace(moduleDict, visit);
    forEachBindingClass(moduleDict, [&visit](PyTypeObject* cls) { visitNamespace(cls->tp_dict, visit); });
}

void forEachBindingClass(PyObject* namespaceDict, const std::function<void(PyTypeObject*)>& visit)
{
    std::unordered_set<PyObject*> seen;
    walk(namespaceDict, visit, seen);
}

} // namespace VexelHost
