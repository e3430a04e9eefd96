/*
 * Builds the Python class for one shear type H and returns it. Constructors come first, then the
 * operators between shears and numbers, the value and limit methods, the tuple operators, and
 * finally ordering and element access. The order of the def calls is part of the behaviour,
 * because it sets which overload gets the first chance at an argument.
 */
#ifndef VEXEL_SHEARREGISTERROWS_H
#define VEXEL_SHEARREGISTERROWS_H

// The Python classes Shear6f and Shear6d (register_Shear<H>), in the
// definition order of their members. Boost.Python tries the overloads of one name from the last
// defined to the first; division answers to the classic and the
// true-division names with the same overloads in the same order.

#include <boost/python.hpp>

#include <vec/CopyMethods.h>
#include <veriv/Shear6.h>
#include <veriv/Vec3.h>

#include "MatrixClassName.h"
#include "MatrixRegister.h"
#include "ShearOperators.h"

namespace Vexel {

namespace detail {

// Python 2 looks up the classic name for the / operator and Python 3 the modern one, so both must
// receive the same function.
template <class Cls, class F>
void defShearDivision(Cls& cls, const char* classic, const char* modern, F f)
{
    cls.def(classic, f);
    cls.def(modern, f);
}

} // namespace detail

template <class H>
boost::python::class_<H> register_Shear()
{
    namespace bp = boost::python;
    using T = typename H::BaseType;
    const char* name = pythonClassName<H>();
    // The class name doubles as its docstring. Copy construction is defined first and so is the
    // last constructor tried.
    bp::class_<H> cls(name, name, bp::init<const H&>("copy construction"));
    cls.def(bp::init<>("default construction: (0 0 0 0 0 0)"));
    cls.def(bp::init<T, T, T>("Shear(XY,XZ,YZ) construction: (XY XZ YZ 0 0 0)"));
    cls.def(bp::init<const Veriv::Vec3<float>&>("Shear(v) construction: (v.x v.y v.z 0 0 0)"));
    cls.def(bp::init<const Veriv::Vec3<double>&>("Shear(v) construction: (v.x v.y v.z 0 0 0)"));
    cls.def(bp::init<const Veriv::Vec3<int>&>("Shear(v) construction: (v.x v.y v.z 0 0 0)"));
    cls.def(bp::init<T, T, T, T, T, T>("Shear(XY, XZ, YZ, YX, ZX, ZY) construction"));
    // make_constructor takes ownership of the raw pointer the function returns and installs it in
    // the new instance.
    cls.def("__init__", bp::make_constructor(&shearFromScalar<T>));
    cls.def("__init__", bp::make_constructor(&shearFromTuple<T>), "Construction from tuple");
    // For H's own element type this overload is tried before the copy constructor above and gives
    // the same values.
    cls.def("__init__", bp::make_constructor(&shearFromShear<T, float>));
    cls.def("__init__", bp::make_constructor(&shearFromShear<T, double>));
    cls.def("__init__", bp::make_constructor(&shearFromShear<T, int>));

    cls.def("__iadd__", &shearIAdd<T>);
    cls.def("__add__", &shearAdd<T>);
    cls.def("__isub__", &shearISub<T>);
    cls.def("__sub__", &shearSub<T>);
    cls.def("__neg__", &shearNeg<T>);
    cls.def("__imul__", &shearIMul<T>);
    cls.def("__imul__", &shearIMulScalar<T>);
    cls.def("__mul__", &shearMul<T>);
    cls.def("__mul__", &shearMulScalar<T>);
    // Serves 2 * s with the function for s * 2, as the product does not depend on operand order.
    cls.def("__rmul__", &shearMulScalar<T>);
    detail::defShearDivision(cls, "__idiv__", "__itruediv__", &shearIDiv<T>);
    detail::defShearDivision(cls, "__idiv__", "__itruediv__", &shearIDivScalar<T>);
    detail::defShearDivision(cls, "__div__", "__truediv__", &shearDiv<T>);
    detail::defShearDivision(cls, "__div__", "__truediv__", &shearDivScalar<T>);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    cls.def("__str__", &shearStr<T>);
    cls.def("__repr__", &shearRepr<T>);
    cls.def("setValue", &shearSetComponents<T>);
    cls.def("setValue", &shearSetValue<T>);
    cls.def("getValue", &shearGetValue<T>);
    cls.def("negate", &shearNegate<T>);
    cls.def("baseTypeMin", &H::baseTypeMin);
    // staticmethod wraps a function already in the class, so it must follow the def of that name.
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeMax", &H::baseTypeMax);
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeSmallest", &H::baseTypeSmallest);
    cls.staticmethod("baseTypeSmallest");
    cls.def("baseTypeEpsilon", &H::baseTypeEpsilon);
    cls.staticmethod("baseTypeEpsilon");
    cls.def("equalWithAbsError", &H::equalWithAbsError);
    cls.def("equalWithRelError", &H::equalWithRelError);
    cls.def("__sub__", &shearSubTuple<T>);
    // For s - x the number form is tried first, then the tuple form, then the shear form defined
    // further up.
    cls.def("__sub__", &shearSubScalar<T>);
    cls.def("__rsub__", &shearRsubTuple<T>);
    cls.def("__rsub__", &shearRsubScalar<T>);
    cls.def("__add__", &shearAddTuple<T>);
    cls.def("__add__", &shearAddScalar<T>);
    // Addition reuses its functions for the reflected name; subtraction cannot, since x - s and s
    // - x differ.
    cls.def("__radd__", &shearAddTuple<T>);
    cls.def("__radd__", &shearAddScalar<T>);
    cls.def("__mul__", &shearMulTuple<T>);
    cls.def("__rmul__", &shearMulTuple<T>);
    // Defined after the shear and number forms, so a tuple divisor is tried before them.
    detail::defShearDivision(cls, "__div__", "__truediv__", &shearDivTuple<T>);
    detail::defShearDivision(cls, "__rdiv__", "__rtruediv__", &shearRdivScalar<T>);
    detail::defShearDivision(cls, "__rdiv__", "__rtruediv__", &shearRdivTuple<T>);
    cls.def("__lt__", &shearLt<T>);
    cls.def("__gt__", &shearGt<T>);
    cls.def("__le__", &shearLe<T>);
    cls.def("__ge__", &shearGe<T>);
    cls.def("__getitem__", &shearGetItem<T>);
    cls.def("__setitem__", &shearSetItem<T>);
    cls.def("__len__", &shearLen<T>);
    bindCopyMethods<H>(cls);
    // The returned class_ is a handle to the same Python class, so a caller can still add members
    // through it.
    return cls;
}

} // namespace Vexel

#endif
