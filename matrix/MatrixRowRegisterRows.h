#ifndef VEXEL_MATRIXROWREGISTERROWS_H
#define VEXEL_MATRIXROWREGISTERROWS_H

// The row classes of the matrices (what m[i] returns): register_MatrixRow<M>,
// instantiated once per matrixRow row of the matrix class table, each of
// which stands before the row of its matrix.

#include <boost/python.hpp>

#include <core/PythonIndex.h>

#include "MatrixClassTable.h"
#include "MatrixRow.h"

namespace Vexel {

template <class M>
boost::python::class_<MatrixRowOf<M>> register_MatrixRow()
{
    namespace bp = boost::python;
    using Row = MatrixRowOf<M>;
    registerPythonIndexConverter();
    bp::class_<Row> cls(matrixRowClassName<M>(), bp::no_init);
    cls.def("__len__", &Row::len)
        .def("__getitem__", &Row::getitem, bp::return_value_policy<bp::copy_non_const_reference>())
        .def("__setitem__", &Row::setitem);
    return cls;
}

} // namespace Vexel

#endif
