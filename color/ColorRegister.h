#ifndef VEXEL_COLORREGISTER_H
#define VEXEL_COLORREGISTER_H

// The registration functions of the color family, one instance per row of
// the color class table (C a Veriv color type, T a primitive element type),
// and what the color classes bind alike.
//   register_Color3<C>        the Color3 classes (after register_Vec<Vec3<T>>)
//   register_Color4<C>        the Color4 classes
//   register_ColorArray<C>    the arrays of both
//   register_Grid<T>          the primitive grids
//   register_Color4Array2D<C> the color grids

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Color3.h>
#include <veriv/Color4.h>
#include <veriv/Vec3.h>

#include "FixedArray2D.h"

namespace Vexel {

template <class C>
boost::python::class_<C, boost::python::bases<Veriv::Vec3<typename C::BaseType>>> register_Color3();
template <class C>
boost::python::class_<C> register_Color4();
template <class C>
boost::python::class_<FixedArray<C>> register_ColorArray();
template <class T>
boost::python::class_<FixedArray2D<T>> register_Grid();
template <class C>
boost::python::class_<FixedArray2D<C>> register_Color4Array2D();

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
