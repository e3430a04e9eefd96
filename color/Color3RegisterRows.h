#ifndef VEXEL_COLOR3REGISTERROWS_H
#define VEXEL_COLOR3REGISTERROWS_H

// The Python classes Color3c and Color3f: register_Color3<C>, run after
// register_Vec<Vec3<T>> (the class derives from V3c or V3f and inherits what it
// does not define). Boost.Python tries the overloads of one name from the
// last defined to the first, so the order below decides which form handles
// a call: Python ints reach the int forms, any float the float forms.
// Division answers to the classic and the true-division names.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/list.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <vec/CopyMethods.h>
#include <vec/DivisionNames.h>
#include <vec/VecArithmetic.h>
#include <vec/VecConstruction.h>
#include <vec/VecGeometry.h>
#include <vec/VecText.h>
#include <vec/VecTupleArithmetic.h>

#include "ColorArithmetic.h"
#include "ColorOperatorRows.h"
#include "ColorConstruction.h"
#include "ColorMembers.h"
#include "ColorRegister.h"

namespace Vexel {

template <class C>
boost::python::class_<C, boost::python::bases<Veriv::Vec3<typename C::BaseType>>> register_Color3()
{
    namespace bp = boost::python;
    using T = typename C::BaseType;

    const char* name = pythonClassName<C>();
    bp::class_<C, bp::bases<Veriv::Vec3<T>>> cls(name, name, bp::init<const C&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&colorFromNothing<C>), "initialize to (0,0,0)");
    cls.def("__init__", bp::make_constructor(&colorFromTuple<C>), "initialize to (r,g,b) with a python tuple");
    cls.def("__init__", bp::make_constructor(&colorFromList<C>), "initialize to (r,g,b) with a python list");
    cls.def("__init__", bp::make_constructor(colorFromChannels<C, double>));
    cls.def("__init__", bp::make_constructor(colorFromChannels<C, int>));
    cls.def("__init__", bp::make_constructor(&colorFromNumber<C, double>));
    cls.def("__init__", bp::make_constructor(&colorFromNumber<C, int>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color3<float>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color3<int>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color3<unsigned char>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Vec3<float>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Vec3<double>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Vec3<int>>));

    cls.def_readwrite("r", &Veriv::Vec3<T>::x);
    cls.def_readwrite("g", &Veriv::Vec3<T>::y);
    cls.def_readwrite("b", &Veriv::Vec3<T>::z);

    cls.def("__str__", &vecStr<C>);
    cls.def("__repr__", &vecRepr<C>);
    defColorOperators<C>(cls);

    defColorLimits<C>(cls);

    cls.def("hsv2rgb", &colorHsv2rgb<C>, "C.hsv2rgb() -- returns a new color which is C converted from RGB to HSV");
    cls.def("hsv2rgb", &colorHsv2rgbTuple<C>);
    cls.def("rgb2hsv", &colorRgb2hsv<C>, "C.rgb2hsv() -- returns a new color which is C converted from HSV to RGB");
    cls.def("rgb2hsv", &colorRgb2hsvTuple<C>);
    cls.def("setValue", vecSetValue<C>, "C1.setValue(C2)\nC1.setValue(a,b,c) -- set C1's  elements");
    cls.def("setValue", &colorSetValue<C>);
    cls.def("setValue", &colorSetValueTuple<C>);

    bindCopyMethods<C>(cls);
    return cls;
}

} // namespace Vexel

#endif
