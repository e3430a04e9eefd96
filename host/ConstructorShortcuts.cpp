/*
 * Lets a class call skip argument tuples and overload resolution when a shortcut can build the
 * instance. takeConstructorShortcut installs callWithShortcut in the class's vectorcall slot; that
 * function tries the shortcut and otherwise hands the same arguments to ordinaryCall.
 */
#include "ConstructorShortcuts.h"

#include "InitGuard.h"

#include <boost/python/object/class_detail.hpp>

#include <core/ConstructorShortcut.h>

#include <cstddef>

namespace VexelHost {

namespace {

PyObject* initName()
{
    static PyObject* const name = PyUnicode_InternFromString("__init__");
    return name;
}

// The ordinary call of the class, as the interpreter makes it for a
// callable without a vector call: a tuple of the positional arguments and
// a dict of the keyword ones.
PyObject* ordinaryCall(PyObject* cls, PyObject* const* args, Py_ssize_t count, PyObject* keywordNames)
{
    PyObject* positional = PyTuple_New(count);
    if (positional == nullptr)
        return nullptr;
    // PyTuple_SET_ITEM steals a reference while args are borrowed, hence the new one.
    for (Py_ssize_t i = 0; i < count; ++i)
        PyTuple_SET_ITEM(positional, i, Py_NewRef(args[i]));
    PyObject* keywords = nullptr;
    if (keywordNames != nullptr && PyTuple_GET_SIZE(keywordNames) > 0)
    {
        keywords = PyDict_New();
        // Keyword values follow the positional ones in args: with count 2, the first name's value
        // is args[2]. A failure clears keywords, which also ends the loop.
        for (Py_ssize_t i = 0; keywords != nullptr && i < PyTuple_GET_SIZE(keywordNames); ++i)
            if (PyDict_SetItem(keywords, PyTuple_GET_ITEM(keywordNames, i), args[count + i]) != 0)
                Py_CLEAR(keywords);
        if (keywords == nullptr)
        {
            Py_DECREF(positional);
            return nullptr;
        }
    }
    PyObject* result = nullptr;
    if (Py_EnterRecursiveCall(" while calling a Python object") == 0)
    {
        // tp_call is used directly because PyObject_Call would pick the vectorcall slot and come
        // back here. That is also why the recursion check is made by hand.
        result = Py_TYPE(cls)->tp_call(cls, positional, keywords);
        Py_LeaveRecursiveCall();
    }
    Py_DECREF(positional);
    Py_XDECREF(keywords);
    return result;
}

PyObject* callWithShortcut(PyObject* callable, PyObject* const* args, size_t countAndFlags, PyObject* keywordNames)
{
    PyTypeObject* cls = reinterpret_cast<PyTypeObject*>(callable);
    const Py_ssize_t count = PyVectorcall_NARGS(countAndFlags);
    if ((keywordNames == nullptr || PyTuple_GET_SIZE(keywordNames) == 0) && initName() != nullptr)
    {
        PyObject* init = PyDict_GetItemWithError(cls->tp_dict, initName());
        if (init == nullptr && PyErr_Occurred())
            return nullptr;
        static const newfunc plainNew = boost::python::objects::class_type().get()->tp_new;
        const Vexel::ConstructorShortcut shortcut = Vexel::constructorShortcut(cls);
        // Tested on every call, since Python code can replace `__init__` or `__new__` on the class
        // at any time.
        if (shortcut != nullptr && cls->tp_new == plainNew && isInitGuardOf(init, cls))
        {
            if (PyObject* instance = shortcut(cls, args, count))
                return instance;
            // Null with an error set is a failure to pass on; null without one means the shortcut
            // declined, and the ordinary call decides.
            if (PyErr_Occurred())
                return nullptr;
        }
    }
    return ordinaryCall(callable, args, count, keywordNames);
}

} // namespace

void takeConstructorShortcut(PyTypeObject* cls)
{
    if (Vexel::constructorShortcut(cls) == nullptr || cls->tp_vectorcall != nullptr)
        return;
    PyTypeObject* meta = Py_TYPE(cls);
    // The interpreter finds the slot through the metaclass's flag and offset, so both must lead to
    // tp_vectorcall; ordinaryCall needs the metaclass's tp_call.
    if (!PyType_HasFeature(meta, Py_TPFLAGS_HAVE_VECTORCALL) ||
        meta->tp_vectorcall_offset != static_cast<Py_ssize_t>(offsetof(PyTypeObject, tp_vectorcall)) ||
        meta->tp_call == nullptr)
        return;
    if (!Vexel::makesPlainInstances(cls))
        return;
    cls->tp_vectorcall = callWithShortcut;
}

} // namespace VexelHost
