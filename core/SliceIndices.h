#ifndef VEXEL_SLICEINDICES_H
#define VEXEL_SLICEINDICES_H

// The index and slice reading of the arrays (FixedArray) and grids
// (FixedArray2D) along one axis of length elements.

#include <Python.h>

#include <boost/python/errors.hpp>

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>

#include "PyErrors.h"
#include "PythonIndex.h"

namespace Vexel {

// index counted from the end when negative; IndexError "Index out of range"
// outside the axis.
inline size_t canonicalIndex(Py_ssize_t index, size_t length)
{
    const Py_ssize_t n = static_cast<Py_ssize_t>(length);
    if (index < 0)
        index += n;
    if (index < 0 || index >= n)
        throwIndexError("Index out of range");
    return static_cast<size_t>(index);
}

// A slice, or a Python int as the slice of that one element. A computed end
// below lowestEnd is a LogicExc: the arrays take -1 (a reverse slice through
// element 0 ends there), the grids 0.
inline void extractSliceIndices(PyObject* index, size_t length, Py_ssize_t lowestEnd, size_t& start, size_t& end,
                                Py_ssize_t& step, size_t& slicelength)
{
    if (Py_TYPE(index) == &PySlice_Type)
    {
        Py_ssize_t s = 0, e = 0;
        if (PySlice_Unpack(index, &s, &e, &step) < 0)
            boost::python::throw_error_already_set();
        const Py_ssize_t sl = PySlice_AdjustIndices(static_cast<Py_ssize_t>(length), &s, &e, step);
        if (s < 0 || e < lowestEnd || sl < 0)
            Zid::throwExc<Zid::LogicExc>("Slice extraction produced invalid start, end, or length indices");
        start = static_cast<size_t>(s);
        end = static_cast<size_t>(e);
        slicelength = static_cast<size_t>(sl);
    }
    else if (PyLong_Check(index))
    {
        const size_t i = canonicalIndex(pythonIndexValue(index), length);
        start = i;
        end = i + 1;
        step = 1;
        slicelength = 1;
    }
    else
    {
        throwTypeError("Object is not a slice");
    }
}

} // namespace Vexel

#endif
