#ifndef VEXEL_VEC4REGISTERPARTSUMSANDCOMPARISONS_H
#define VEXEL_VEC4REGISTERPARTSUMSANDCOMPARISONS_H

// The last operator rows of the Vec4 classes (see Vec4RegisterRows.h): the
// sums and differences with vectors, numbers and sequences, the products
// with a tuple, the in-place products with the 4x4 matrices, the comparisons with any
// object and the text forms.

#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <veriv/Vec4.h>

#include "Vec4MatrixProducts.h"
#include "Vec4Traits.h"
#include "VecArithmetic.h"
#include "VecComparison.h"
#include "VecText.h"
#include "VecTupleArithmetic.h"

namespace Vexel {

template <class T>
void register_Vec4PartSumsAndComparisons(boost::python::class_<Veriv::Vec4<T>>& cls)
{
    namespace bp = boost::python;
    using V = Veriv::Vec4<T>;

    cls.def("__add__", &vecAdd<V, T>);
    cls.def("__add__", &vecAdd<V, int>);
    cls.def("__add__", &vecAdd<V, float>);
    cls.def("__add__", &vecAdd<V, double>);
    cls.def("__add__", &vecAddScalar<V>);
    cls.def("__add__", &vecAddSequence<V, bp::tuple>);
    cls.def("__add__", &vecAddSequence<V, bp::list>);
    cls.def("__radd__", &vecAddScalar<V>);
    cls.def("__radd__", &vecAddSequence<V, bp::tuple>);
    cls.def("__radd__", &vecAddSequence<V, bp::list>);
    cls.def("__radd__", &vecAdd<V, T>);
    cls.def("__iadd__", &vecIAdd<V, int>);
    cls.def("__iadd__", &vecIAdd<V, float>);
    cls.def("__iadd__", &vecIAdd<V, double>);
    cls.def("__sub__", &vecSub<V, T>);
    cls.def("__sub__", &vecSub<V, int>);
    cls.def("__sub__", &vecSub<V, float>);
    cls.def("__sub__", &vecSub<V, double>);
    cls.def("__sub__", &vecSubScalar<V>);
    cls.def("__sub__", &vecSubSequence<V, bp::tuple>);
    cls.def("__sub__", &vecSubSequence<V, bp::list>);
    cls.def("__rsub__", &vecRsubScalar<V>);
    cls.def("__rsub__", &vecRsubSequence<V, bp::tuple>);
    cls.def("__rsub__", &vecRsubSequence<V, bp::list>);
    cls.def("__isub__", &vecISub<V, int>);
    cls.def("__isub__", &vecISub<V, float>);
    cls.def("__isub__", &vecISub<V, double>);
    cls.def("__mul__", &vecMulTuple<V>);
    cls.def("__rmul__", &vecMulTuple<V>);
    cls.def("__imul__", &vec4IMulMatrix44<T, float>);
    cls.def("__imul__", &vec4IMulMatrix44<T, double>);
    cls.def("__lt__", &vecLt<V>);
    cls.def("__gt__", &vecGt<V>);
    cls.def("__le__", &vecLe<V>);
    cls.def("__ge__", &vecGe<V>);
    cls.def("__eq__", &vecEqTuple<V>);
    cls.def("__ne__", &vecNeTuple<V>);
    cls.def("__str__", &vecStr<V>);
    cls.def("__repr__", &vecRepr<V>);
}

} // namespace Vexel

#endif
