#include "ConstructorShortcut.h"

#include <boost/python/object/class_detail.hpp>

#include <unordered_map>

namespace Vexel {

namespace {

// Written while the module is imported, read under the interpreter lock.
std::unordered_map<PyTypeObject*, ConstructorShortcut>& shortcuts()
{
    static std::unordered_map<PyTypeObject*, ConstructorShortcut> table;
    return table;
}

} // namespace

void setConstructorShortcut(PyTypeObject* cls, ConstructorShortcut shortcut) { shortcuts()[cls] = shortcut; }

ConstructorShortcut constructorShortcut(PyTypeObject* cls)
{
    const auto found = shortcuts().find(cls);
    return found == shortcuts().end() ? nullptr : found->second;
}

bool makesPlainInstances(PyTypeObject* cls)
{
    PyTypeObject* const instanceBase = boost::python::objects::class_type().get();
    if (cls->tp_new != instanceBase->tp_new)
        return false;
    PyObject* noArguments = PyTuple_New(0);
    if (noArguments == nullptr)
        return false;
    PyObject* probe = cls->tp_new(cls, noArguments, nullptr);
    Py_DECREF(noArguments);
    if (probe == nullptr)
    {
        PyErr_Clear();
        return false;
    }
    const bool plain = Py_SIZE(probe) == -static_cast<Py_ssize_t>(offsetof(boost::python::objects::instance<>, storage));
    Py_DECREF(probe);
    return plain;
}

} // namespace Vexel
