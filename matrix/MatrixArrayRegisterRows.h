#ifndef VEXEL_MATRIXARRAYREGISTERROWS_H
#define VEXEL_MATRIXARRAYREGISTERROWS_H

// The matrix array classes (M33fArray, ...): register_MatrixArray<M>, the
// members every array class has, then a[i] = m for an integer index.

#include <boost/python.hpp>

#include <core/FixedArrayRegister.h>
#include <core/PyErrors.h>
#include <core/PythonIndex.h>

#include "MatrixClassName.h"
#include "MatrixDocstrings.h"
#include "MatrixRegister.h"

namespace Vexel {

// Element index (counted from the end when negative) of a masked or plain
// array; IndexError "Index out of range" outside it, nothing written.
template <class M>
void setMatrixArrayItem(FixedArray<M>& array, PythonIndex index, const M& value)
{
    Py_ssize_t i = index.value();
    if (i < 0)
        i += array.len();
    if (i < 0 || i >= array.len())
        throwIndexError("Index out of range");
    array[static_cast<size_t>(i)] = value;
}

template <class M>
boost::python::class_<FixedArray<M>> register_MatrixArray()
{
    auto cls = FixedArray<M>::register_(matrixArrayDoc<M>);
    cls.def("__setitem__", &setMatrixArrayItem<M>);
    return cls;
}

} // namespace Vexel

#endif
