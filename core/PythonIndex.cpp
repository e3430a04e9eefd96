/*
 * Lets bound functions take a Python int as a PythonIndex, which just wraps the object; the number
 * is read later, and one too large becomes an IndexError.
 */
#include "PythonIndex.h"

#include "PyErrors.h"
#include "TypeDecidedConversions.h"

#include <boost/python/converter/rvalue_from_python_data.hpp>

namespace Vexel {

Py_ssize_t pythonIndexValue(PyObject* index)
{
    const Py_ssize_t value = PyLong_AsSsize_t(index);
    // -1 is also a valid index, so the pending error is what tells a failed read from it.
    if (value == -1 && PyErr_Occurred())
    {
        PyErr_Clear();
        throwIndexError("Index out of range");
    }
    return value;
}

namespace {

void* convertible(PyObject* object) { return PyLong_Check(object) ? object : nullptr; }

void construct(PyObject* object, boost::python::converter::rvalue_from_python_stage1_data* data)
{
    void* storage =
        reinterpret_cast<boost::python::converter::rvalue_from_python_storage<PythonIndex>*>(data)
            ->storage.bytes;
    // The argument tuple keeps the object alive for the whole call.
    new (storage) PythonIndex{object};
    // Pointing convertible at the storage tells the library that the value was built there.
    data->convertible = storage;
}

} // namespace

void registerPythonIndexConverter()
{
    static bool registered = false;
    if (registered)
        return;
    registerFromPython<PythonIndex>(&convertible, &construct);
    registered = true;
}

} // namespace Vexel
