#ifndef VEXEL_COLORREGISTER_H
#define VEXEL_COLORREGISTER_H

// The registration functions of the color family, instantiated for
// unsigned char and float (the color/*Register.cpp files), and what the
// color classes bind alike.
//   register_Color3<T>       Color3c, Color3f (after register_Vec<Vec3<T>>)
//   register_Color4<T>       Color4c, Color4f
//   register_Color3Array<T>  C3cArray, C3fArray
//   register_Color4Array<T>  C4cArray, C4fArray
//   register_Color4Array2D<T> Color4cArray2D, Color4fArray2D

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Color3.h>
#include <veriv/Color4.h>
#include <veriv/Vec3.h>

#include "FixedArray2D.h"

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Color3<T>, boost::python::bases<Veriv::Vec3<T>>> register_Color3();
template <class T>
boost::python::class_<Veriv::Color4<T>> register_Color4();
template <class T>
boost::python::class_<FixedArray<Veriv::Color3<T>>> register_Color3Array();
template <class T>
boost::python::class_<FixedArray<Veriv::Color4<T>>> register_Color4Array();
template <class T>
boost::python::class_<FixedArray2D<Veriv::Color4<T>>> register_Color4Array2D();

// The static limits of a color class, in this order.
template <class C, class Cls>
void defColorLimits(Cls& cls)
{
    cls.def("dimensions", &C::dimensions, "dimensions() number of dimensions in the color");
    cls.staticmethod("dimensions");
    cls.def("baseTypeEpsilon", &C::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the color");
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &C::baseTypeMax, "baseTypeMax() max value of the base type of the color");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &C::baseTypeMin, "baseTypeMin() min value of the base type of the color");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &C::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the color");
    cls.staticmethod("baseTypeSmallest");
}

} // namespace Vexel

#endif
