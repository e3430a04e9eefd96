/*
 * Pairs a pending Python error with the C++ exception that unwinds to the binding library.
 */
#include "PyErrors.h"

#include <boost/python/errors.hpp>

namespace Vexel {

void throwPythonError(PyObject* type, const char* text)
{
    PyErr_SetString(type, text);
    boost::python::throw_error_already_set();
    // throw_error_already_set always throws.
    throw boost::python::error_already_set();
}

} // namespace Vexel
