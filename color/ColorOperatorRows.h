#ifndef VEXEL_COLOROPERATORROWS_H
#define VEXEL_COLOROPERATORROWS_H

// The operator rows Color3 and Color4 share, in the order Python must see
// them: equality of two colors, sums, differences, negation (`-c` and
// `negate`), products and quotients with colors, numbers and tuples, and
// the ordering. Division answers to the classic and the true-division
// names.

#include <boost/python/class.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <vec/DivisionNames.h>
#include <vec/VecArithmetic.h>
#include <vec/VecGeometry.h>
#include <vec/VecTupleArithmetic.h>

#include "ColorArithmetic.h"
#include "ColorMembers.h"

namespace Vexel {

template <class C, class Class>
void defColorOperators(Class& cls)
{
    namespace bp = boost::python;
    using T = typename C::BaseType;

    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);

    cls.def("__iadd__", &vecIAdd<C, T>);
    cls.def("__add__", &vecAdd<C, T>);
    cls.def("__add__", &vecAddSequence<C, bp::tuple>);
    cls.def("__add__", &vecAddScalar<C>);
    cls.def("__radd__", &vecAddSequence<C, bp::tuple>);
    cls.def("__radd__", &vecAddScalar<C>);
    cls.def("__isub__", &vecISub<C, T>);
    cls.def("__sub__", &vecSub<C, T>);
    cls.def("__sub__", &vecSubSequence<C, bp::tuple>);
    cls.def("__sub__", &vecSubScalar<C>);
    cls.def("__rsub__", &vecRsubSequence<C, bp::tuple>);
    cls.def("__rsub__", &vecRsubScalar<C>);
    cls.def("__neg__", &vecNeg<C>);
    cls.def("negate", &vecNegate<C>, "component-wise multiplication by -1");
    cls.def("__imul__", &vecIMul<C, T>);
    cls.def("__imul__", &vecIMulScalar<C>);
    cls.def("__mul__", &vecMul<C, T>);
    cls.def("__mul__", &vecMulScalar<C>);
    cls.def("__rmul__", &vecMulScalar<C>);
    cls.def("__mul__", &colorMulTuple<C>);
    cls.def("__rmul__", &colorMulTuple<C>);
    defIdiv(cls, &colorIDiv<C>);
    defIdiv(cls, &colorIDivScalar<C>);
    defDiv(cls, &colorDiv<C>);
    defDiv(cls, &colorDivScalar<C>);
    defDiv(cls, &colorDivTuple<C>);
    defRdiv(cls, &colorRdivTuple<C>);
    defRdiv(cls, &colorRdivScalar<C>);
    cls.def("__lt__", &colorLt<C>);
    cls.def("__gt__", &colorGt<C>);
    cls.def("__le__", &colorLe<C>);
    cls.def("__ge__", &colorGe<C>);
}

} // namespace Vexel

#endif
