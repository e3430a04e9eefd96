#ifndef VEXEL_VEC4REGISTERPARTPRODUCTSANDQUOTIENTS_H
#define VEXEL_VEC4REGISTERPARTPRODUCTSANDQUOTIENTS_H

// The first operator rows of the Vec4 classes (see Vec4RegisterRows.h):
// negation, the products and quotients with vectors, numbers, sequences,
// arrays and matrices, the dot operator and the equality of two
// vectors. Division answers to the classic and the true-division names
// with the same overloads in the same order.

#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <veriv/Vec4.h>

#include "DivisionNames.h"
#include "Vec4MatrixProducts.h"
#include "Vec4Traits.h"
#include "VecArithmetic.h"
#include "VecDivision.h"
#include "VecGeometry.h"

namespace Vexel {

template <class T>
void register_Vec4PartProductsAndQuotients(boost::python::class_<Veriv::Vec4<T>>& cls)
{
    namespace bp = boost::python;
    using V = Veriv::Vec4<T>;

    cls.def("__neg__", &vecNeg<V>);
    cls.def("__mul__", &vecMul<V, int>);
    cls.def("__mul__", &vecMul<V, float>);
    cls.def("__mul__", &vecMul<V, double>);
    cls.def("__mul__", &vecMulScalar<V>);
    cls.def("__mul__", &vecMulArray<V>);
    cls.def("__rmul__", &vecMulScalar<V>);
    cls.def("__rmul__", &vecMulArray<V>);
    cls.def("__imul__", &vecIMul<V, int>);
    cls.def("__imul__", &vecIMul<V, float>);
    cls.def("__imul__", &vecIMul<V, double>);
    cls.def("__imul__", &vecIMulScalar<V>);
    defDiv(cls, &vecDiv<V, T>);
    cls.def("__mul__", &vec4MulMatrix44<T, float>);
    cls.def("__mul__", &vec4MulMatrix44<T, double>);
    cls.def("__mul__", &vecMul<V, T>);
    defDiv(cls, &vecDiv<V, int>);
    defDiv(cls, &vecDiv<V, float>);
    defDiv(cls, &vecDiv<V, double>);
    defDiv(cls, &vecDivSequence<V, bp::tuple>);
    defDiv(cls, &vecDivSequence<V, bp::list>);
    defDiv(cls, &vecDivScalar<V>);
    defRdiv(cls, &vecRdivSequence<V, bp::tuple>);
    defRdiv(cls, &vecRdivSequence<V, bp::list>);
    defRdiv(cls, &vecRdivScalar<V>);
    defIdiv(cls, &vecIDiv<V>);
    cls.def("__xor__", &vecDot<V>);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
}

} // namespace Vexel

#endif
