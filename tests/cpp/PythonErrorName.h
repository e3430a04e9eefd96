#ifndef VEXEL_TESTS_PYTHONERRORNAME_H
#define VEXEL_TESTS_PYTHONERRORNAME_H

#include <Python.h>

#include <string>

// The class name of the Python error a call left, which is cleared; empty
// when none.
inline std::string takePythonErrorName()
{
    if (!PyErr_Occurred())
        return "";
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    const std::string name = reinterpret_cast<PyTypeObject*>(type)->tp_name;
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return name;
}

#endif
