#ifndef VEXEL_PYERRORS_H
#define VEXEL_PYERRORS_H

// Python errors that the library raises itself: set on the interpreter, then
// raised through the binding library.

#include <Python.h>

namespace Vexel {

[[noreturn]] void throwPythonError(PyObject* type, const char* text);

[[noreturn]] inline void throwIndexError(const char* text) { throwPythonError(PyExc_IndexError, text); }
[[noreturn]] inline void throwTypeError(const char* text) { throwPythonError(PyExc_TypeError, text); }

} // namespace Vexel

#endif
