#include "BindingClassWalk.h"

#include <boost/python/object/class_detail.hpp>

#include <unordered_set>

namespace VexelHost {

namespace {

// Classes made by the binding library: their instances carry its instance
// layout (enumerations, also made by it, derive from int instead).
bool isBindingClass(PyObject* object)
{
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
        if (!isBindingClass(value) || !seen.insert(value).second)
            continue;
        PyTypeObject* cls = reinterpret_cast<PyTypeObject*>(value);
        visit(cls);
        walk(cls->tp_dict, visit, seen);
    }
}

} // namespace

void forEachBindingClass(PyObject* namespaceDict, const std::function<void(PyTypeObject*)>& visit)
{
    std::unordered_set<PyObject*> seen;
    walk(namespaceDict, visit, seen);
}

} // namespace VexelHost
