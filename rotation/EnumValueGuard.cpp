#include "EnumValueGuard.h"

#include <Python.h>

#include <boost/python/errors.hpp>
#include <boost/python/object.hpp>

#include <climits>

namespace Vexel {

namespace {

// The int of the arguments, as int() reads them, then the object of type
// made from it when it is in the C int range.
PyObject* checkedEnumNew(PyTypeObject* type, PyObject* args, PyObject* kwds)
{
    PyObject* value = PyLong_Type.tp_new(&PyLong_Type, args, kwds);
    if (!value)
        return nullptr;
    int overflow = 0;
    const long v = PyLong_AsLongAndOverflow(value, &overflow);
    if (v == -1 && PyErr_Occurred())
    {
        Py_DECREF(value);
        return nullptr;
    }
    if (overflow || v < INT_MIN || v > INT_MAX)
    {
        Py_DECREF(value);
        PyErr_SetString(PyExc_OverflowError, "enumeration value out of range");
        return nullptr;
    }
    PyObject* single = PyTuple_Pack(1, value);
    Py_DECREF(value);
    if (!single)
        return nullptr;
    PyObject* made = PyLong_Type.tp_new(type, single, nullptr);
    Py_DECREF(single);
    return made;
}

// cls.__new__(subtype, ...): the entry Python code (and the copy module)
// uses, bound to the enumeration class it is found on.
PyObject* enumNewEntry(PyObject* self, PyObject* args, PyObject* kwds)
{
    const Py_ssize_t n = PyTuple_GET_SIZE(args);
    if (n < 1)
    {
        PyErr_SetString(PyExc_TypeError, "__new__(): not enough arguments");
        return nullptr;
    }
    PyObject* first = PyTuple_GET_ITEM(args, 0);
    if (!PyType_Check(first) || !PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(first),
                                                  reinterpret_cast<PyTypeObject*>(self)))
    {
        PyErr_SetString(PyExc_TypeError, "__new__(X): X is not a subtype of the enumeration");
        return nullptr;
    }
    PyObject* rest = PyTuple_GetSlice(args, 1, n);
    if (!rest)
        return nullptr;
    PyObject* made = checkedEnumNew(reinterpret_cast<PyTypeObject*>(first), rest, kwds);
    Py_DECREF(rest);
    return made;
}

PyMethodDef enumNewDef = {"__new__", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&enumNewEntry)),
                          METH_VARARGS | METH_KEYWORDS, nullptr};

void guardType(PyTypeObject* type)
{
    if (type->tp_new == &checkedEnumNew)
        return;
    type->tp_new = &checkedEnumNew;
    PyObject* entry = PyCFunction_NewEx(&enumNewDef, reinterpret_cast<PyObject*>(type), nullptr);
    if (!entry)
        boost::python::throw_error_already_set();
    PyObject* dict = type->tp_dict;
    const int failed = dict ? PyDict_SetItemString(dict, "__new__", entry) : -1;
    Py_DECREF(entry);
    if (failed)
        boost::python::throw_error_already_set();
    PyType_Modified(type);
}

// The allocation of an object of the library's enumeration base itself, a
// static type. Its objects have no name, so that their text ends the
// process, and a large number writes its digits over the name's place; no
// module makes one. Every class derived from the base, other modules' and
// Python's, is a heap type with an allocation of its own.
PyObject* refuseBaseObject(PyTypeObject* type, Py_ssize_t)
{
    PyErr_Format(PyExc_TypeError, "cannot create '%.100s' instances", type->tp_name);
    return nullptr;
}

void refuseBaseObjects(PyTypeObject* base)
{
    if (base == nullptr || base == &PyLong_Type || (base->tp_flags & Py_TPFLAGS_HEAPTYPE) != 0
        || base->tp_alloc == &refuseBaseObject)
        return;
    base->tp_alloc = &refuseBaseObject;
    PyType_Modified(base);
}

} // namespace

void guardEnumValues(const boost::python::object& enumClass)
{
    if (!PyType_Check(enumClass.ptr()))
        return;
    PyTypeObject* type = reinterpret_cast<PyTypeObject*>(enumClass.ptr());
    guardType(type);
    refuseBaseObjects(type->tp_base);
}

} // namespace Vexel
