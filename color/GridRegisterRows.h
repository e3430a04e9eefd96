#ifndef VEXEL_GRIDREGISTERROWS_H
#define VEXEL_GRIDREGISTERROWS_H

// The primitive grid classes, of masks (int) and of channel views (unsigned
// char, float): register_Grid<T>, instantiated once per primitive grid row
// of the color class table. They have the members every grid class has
// (FixedArray2DRegister.h, instantiated in GridTemplateRegister.cpp), and
// their docstring names the element type.

#include "ColorRegister.h"
#include "FixedArray2D.h"

namespace Vexel {

template <class T>
inline constexpr const char* gridDoc = nullptr;
template <>
inline constexpr const char* gridDoc<int> = "Fixed length 2d array of int";
template <>
inline constexpr const char* gridDoc<unsigned char> = "Fixed length 2d array of unsigned char";
template <>
inline constexpr const char* gridDoc<float> = "Fixed length 2d array of float";

template <class T>
boost::python::class_<FixedArray2D<T>> register_Grid()
{
    return FixedArray2D<T>::register_(gridDoc<T>);
}

} // namespace Vexel

#endif
