#ifndef VEXEL_COLOR4ARRAY2DREGISTERROWS_H
#define VEXEL_COLOR4ARRAY2DREGISTERROWS_H

// The Python classes Color4cArray2D and Color4fArray2D:
// register_Color4Array2D<C>, C a Color4. The grid template's members, then
// the channel views, the assignment of one element from a tuple, the
// element-wise operators and copies. Defined after the template's members,
// these are tried first; among themselves the last defined is tried first. Division answers to the classic and the
// true-division names; there is no reflected division.

#include <boost/python/class.hpp>
#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonIndex.h>
#include <core/PythonOperand.h>
#include <vec/CopyMethods.h>
#include <vec/DivisionNames.h>
#include <vec/VecSequenceOperand.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "Color4Array2DOperators.h"
#include "ColorChannelView.h"
#include "ColorRegister.h"
#include "FixedArray2DRegister.h"

namespace Vexel {

// grid[x, y] = (r, g, b, a): both lengths tested, the four values read,
// then y and x resolved (a negative one counts from the end); nothing is
// written unless every step succeeds.
template <class T>
void gridSetItemTuple(ColorGrid<T>& grid, const boost::python::tuple& index, const boost::python::tuple& value)
{
    if (!reportsLength(value, 4) || !reportsLength(index, 2))
        Zid::throwExc<Zid::LogicExc>("tuple of length 4 expected");
    const Veriv::Color4<T> color = firstItems<Veriv::Color4<T>>(value);
    const Py_ssize_t j = boost::python::extract<PythonIndex>(index[1])().value();
    const size_t y = grid.canonical_index(j, grid.lengthY());
    const Py_ssize_t i = boost::python::extract<PythonIndex>(index[0])().value();
    const size_t x = grid.canonical_index(i, grid.lengthX());
    grid(x, y) = color;
}

template <class C>
boost::python::class_<FixedArray2D<C>> register_Color4Array2D()
{
    using T = typename C::BaseType;
    using G = ColorGrid<T>;
    auto cls = G::register_("Fixed length 2d array of VERIV_NAMESPACE::Color4");

    cls.add_property("r", gridChannelView<T, 0>);
    cls.add_property("g", gridChannelView<T, 1>);
    cls.add_property("b", gridChannelView<T, 2>);
    cls.add_property("a", gridChannelView<T, 3>);
    cls.def("__setitem__", &gridSetItemTuple<T>);

    cls.def("__mul__", &gridMulValue<T>);
    cls.def("__rmul__", &gridMulValue<T>);
    cls.def("__mul__", &gridMulChannels<T>);
    cls.def("__rmul__", &gridMulChannels<T>);
    cls.def("__imul__", &gridIMulValue<T>);
    cls.def("__imul__", &gridIMulChannels<T>);
    defDiv(cls, &gridDivValue<T>);
    defDiv(cls, &gridDivChannels<T>);
    defIdiv(cls, &gridIDivValue<T>);
    defIdiv(cls, &gridIDivChannels<T>);
    cls.def("__add__", &gridAdd<T>);
    cls.def("__add__", &gridAddColor<T>);
    cls.def("__radd__", &gridAddColor<T>);
    cls.def("__sub__", &gridSub<T>);
    cls.def("__sub__", &gridSubColor<T>);
    cls.def("__rsub__", &gridRsubColor<T>);
    cls.def("__mul__", &gridMul<T>);
    cls.def("__mul__", &gridMulColor<T>);
    cls.def("__rmul__", &gridMulColor<T>);
    defDiv(cls, &gridDiv<T>);
    defDiv(cls, &gridDivColor<T>);
    cls.def("__neg__", &gridNeg<T>);
    cls.def("__iadd__", &gridIAdd<T>);
    cls.def("__iadd__", &gridIAddColor<T>);
    cls.def("__isub__", &gridISub<T>);
    cls.def("__isub__", &gridISubColor<T>);
    cls.def("__imul__", &gridIMul<T>);
    cls.def("__imul__", &gridIMulColor<T>);
    defIdiv(cls, &gridIDiv<T>);
    defIdiv(cls, &gridIDivColor<T>);
    cls.def("__eq__", &gridEq<T>);
    cls.def("__eq__", &gridEqColor<T>);
    cls.def("__ne__", &gridNe<T>);
    cls.def("__ne__", &gridNeColor<T>);

    bindCopyMethods<G>(cls);
    return cls;
}

} // namespace Vexel

#endif
