#ifndef VEXEL_MATRIXREGISTER_H
#define VEXEL_MATRIXREGISTER_H

// Registration of the matrix classes M33f, M33d, M44f, M44d (each with its
// row class first), their arrays and the shear classes Shear6f, Shear6d;
// instances for float and double.

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Shear6.h>

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Matrix33<T>> register_Matrix33();

template <class T>
boost::python::class_<Veriv::Matrix44<T>> register_Matrix44();

template <class T>
boost::python::class_<FixedArray<Veriv::Matrix33<T>>> register_M33Array();

template <class T>
boost::python::class_<FixedArray<Veriv::Matrix44<T>>> register_M44Array();

template <class T>
boost::python::class_<Veriv::Shear6<T>> register_Shear();

} // namespace Vexel

#endif
