#ifndef VEXEL_MATRIXCLASSNAME_H
#define VEXEL_MATRIXCLASSNAME_H

// Python class names of the matrix, row and shear types: each class is
// registered under it, it is the class docstring, and the text forms print
// it whatever the Python type of the object.

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Shear6.h>
#include <vec/VecClassName.h>

namespace Vexel {

template <>
const char* pythonClassName<Veriv::Matrix33<float>>();
template <>
const char* pythonClassName<Veriv::Matrix33<double>>();
template <>
const char* pythonClassName<Veriv::Matrix44<float>>();
template <>
const char* pythonClassName<Veriv::Matrix44<double>>();
template <>
const char* pythonClassName<Veriv::Shear6<float>>();
template <>
const char* pythonClassName<Veriv::Shear6<double>>();

// "M33fRow" and so on.
template <class M>
const char* matrixRowClassName();

} // namespace Vexel

#endif
