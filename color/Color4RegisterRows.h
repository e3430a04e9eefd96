/*
 * Binds a four-channel color type to a Python class, building one class object from top to bottom
 * and returning it. The work is done by wrapper templates from the included headers; here they are
 * only attached to Python names. Since Boost.Python picks among the overloads of a name by their
 * order, moving a line among its namesakes can change how an argument is converted.
 */
#ifndef VEXEL_COLOR4REGISTERROWS_H
#define VEXEL_COLOR4REGISTERROWS_H

// The Python classes Color4c and Color4f: register_Color4<C>. They derive
// from no other class: length, indexing (-4 to 3, -1 is alpha) and getValue
// are their own. The order of the definitions decides which overload a
// call reaches (the last defined is tried first). Division answers to the
// classic and the true-division names.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/list.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <vec/CopyMethods.h>
#include <vec/DivisionNames.h>
#include <vec/VecArithmetic.h>
#include <vec/VecGeometry.h>
#include <vec/VecIndexing.h>
#include <vec/VecText.h>
#include <vec/VecTupleArithmetic.h>

#include "ColorArithmetic.h"
#include "ColorOperatorRows.h"
#include "ColorConstruction.h"
#include "ColorMembers.h"
#include "ColorRegister.h"

namespace Vexel {

template <class C>
boost::python::class_<C> register_Color4()
{
    namespace bp = boost::python;
    using T = typename C::BaseType;

    registerPythonIndexConverter();

    const char* name = pythonClassName<C>();
    // The second argument is the class's docstring. Naming an init here replaces the no-argument
    // constructor that class_ would otherwise add, so colorFromNothing supplies that form.
    bp::class_<C> cls(name, name, bp::init<const C&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&colorFromNothing<C>), "initialize to (0,0,0,0)");
    cls.def("__init__", bp::make_constructor(&colorFromTuple<C>), "initialize to (r,g,b,a) with a python tuple");
    cls.def("__init__", bp::make_constructor(&colorFromList<C>), "initialize to (r,g,b,a) with a python list");
    cls.def("__init__", bp::make_constructor(colorFromChannels<C, double>));
    cls.def("__init__", bp::make_constructor(colorFromChannels<C, int>));
    cls.def("__init__", bp::make_constructor(&colorFromNumber<C, double>));
    // Must follow the double form, because Boost.Python's double conversion also accepts Python
    // ints. An int thus narrows directly, 300 giving a byte channel 44, while 300.7 fails the int
    // form and falls back to double, truncating to 300 and then 44.
    cls.def("__init__", bp::make_constructor(&colorFromNumber<C, int>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color4<float>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color4<int>>));
    cls.def("__init__", bp::make_constructor(&colorFromValue<C, Veriv::Color4<unsigned char>>));

    // Assignment uses the library's own conversion, not the constructors' narrowing: 300 is
    // refused for a byte channel instead of becoming 44.
    cls.def_readwrite("r", &C::r);
    cls.def_readwrite("g", &C::g);
    cls.def_readwrite("b", &C::b);
    cls.def_readwrite("a", &C::a);

    cls.def("__str__", &vecStr<C>);
    cls.def("__repr__", &vecRepr<C>);
    defColorOperators<C>(cls);

    cls.def("__len__", &vecLen<C>);
    cls.def("__getitem__", &vecGetItem<C>);
    cls.def("__setitem__", &vecSetItem<C>);

    defColorLimits<C>(cls);
    cls.def("__repr__", &vecRepr<C>);

    cls.def("hsv2rgb", &colorHsv2rgb<C>, "C.hsv2rgb() -- returns a new color which is C converted from RGB to HSV");
    cls.def("hsv2rgb", &colorHsv2rgbTuple<C>);
    cls.def("rgb2hsv", &colorRgb2hsv<C>, "C.rgb2hsv() -- returns a new color which is C converted from HSV to RGB");
    cls.def("rgb2hsv", &colorRgb2hsvTuple<C>);
    // The cast selects one signature, as the address of an overloaded member is ambiguous by
    // itself.
    cls.def("setValue", static_cast<void (C::*)(T, T, T, T)>(&C::setValue),
            "C1.setValue(C2)\nC1.setValue(a,b,c) -- set C1's  elements");
    cls.def("setValue", &colorSetValue<C>);
    cls.def("setValue", &colorSetValueTuple<C>);
    cls.def("getValue", &colorGetValue<C>, "getValue()");
    cls.def("getValue", static_cast<void (C::*)(T&, T&, T&, T&) const>(&C::getValue));

    bindCopyMethods<C>(cls);
    // Overloads the caller adds to the returned class are tried before those bound here.
    return cls;
}

} // namespace Vexel

#endif
