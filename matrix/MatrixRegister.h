#ifndef VEXEL_MATRIXREGISTER_H
#define VEXEL_MATRIXREGISTER_H

// Registration of the matrix classes, the classes of their rows, their
// arrays and the shear classes, one instance per row of the matrix class
// table.

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Shear6.h>

#include "MatrixRow.h"

namespace Vexel {

// M is Veriv::Matrix33<T> or Veriv::Matrix44<T>, T float or double.
template <class M>
boost::python::class_<M> register_Matrix();

template <class M>
boost::python::class_<FixedArray<M>> register_MatrixArray();

template <class M>
boost::python::class_<MatrixRowOf<M>> register_MatrixRow();

template <class H>
boost::python::class_<H> register_Shear();

} // namespace Vexel

#endif
