#ifndef VEXEL_PYTHONINDEX_H
#define VEXEL_PYTHONINDEX_H

// Integer indexes from Python. Any Python int is an index; one too large for
// a machine word is out of range like any other, never an overflow error.

#include <Python.h>

namespace Vexel {

// Reads an int object; raises IndexError "Index out of range" when it does
// not fit in a Py_ssize_t.
Py_ssize_t pythonIndexValue(PyObject* index);

// Parameter type of the bound integer-index overloads: converts from every
// Python int (bool included) and from nothing else. The value is read when
// the overload runs, so an oversized index raises IndexError there.
struct PythonIndex
{
    PyObject* object;
    Py_ssize_t value() const { return pythonIndexValue(object); }
};

// Registers the from-Python conversion of PythonIndex; idempotent.
void registerPythonIndexConverter();

} // namespace Vexel

#endif
