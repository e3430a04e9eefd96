#ifndef VEXEL_VECOPERATORROWS_H
#define VEXEL_VECOPERATORROWS_H

// The operator rows the Vec3 and Vec4 value classes share, in the order
// Python must see them, with the rows of the family's own given as
// functions that define them at their place:
//
//   defVecProductsAndQuotients<V>(cls, matrixProducts, productOperators)
//       negation, the products and quotients with vectors, numbers,
//       sequences and arrays, the family's products with matrices (after
//       the first quotient), the dot operator and the family's other product
//       operators, then the equality of two vectors. Division answers to the
//       classic and the true-division names with the same overloads in the
//       same order.
//   defVecSumsAndComparisons<V>(cls, inPlaceMatrixProducts)
//       the sums and differences with vectors, numbers and sequences, the
//       products with a tuple, the family's in-place products with matrices,
//       the comparisons with any object and the text forms.

#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include "DivisionNames.h"
#include "VecArithmetic.h"
#include "VecComparison.h"
#include "VecDivision.h"
#include "VecGeometry.h"
#include "VecText.h"
#include "VecTupleArithmetic.h"

namespace Vexel {

template <class V, class MatrixProducts, class ProductOperators>
void defVecProductsAndQuotients(boost::python::class_<V>& cls, MatrixProducts matrixProducts,
                                ProductOperators productOperators)
{
    namespace bp = boost::python;
    using BaseType = typename V::BaseType;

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
    defDiv(cls, &vecDiv<V, BaseType>);
    matrixProducts(cls);
    cls.def("__mul__", &vecMul<V, BaseType>);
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
    productOperators(cls);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
}

template <class V, class InPlaceMatrixProducts>
void defVecSumsAndComparisons(boost::python::class_<V>& cls, InPlaceMatrixProducts inPlaceMatrixProducts)
{
    namespace bp = boost::python;
    using BaseType = typename V::BaseType;

    cls.def("__add__", &vecAdd<V, BaseType>);
    cls.def("__add__", &vecAdd<V, int>);
    cls.def("__add__", &vecAdd<V, float>);
    cls.def("__add__", &vecAdd<V, double>);
    cls.def("__add__", &vecAddScalar<V>);
    cls.def("__add__", &vecAddSequence<V, bp::tuple>);
    cls.def("__add__", &vecAddSequence<V, bp::list>);
    cls.def("__radd__", &vecAddScalar<V>);
    cls.def("__radd__", &vecAddSequence<V, bp::tuple>);
    cls.def("__radd__", &vecAddSequence<V, bp::list>);
    cls.def("__radd__", &vecAdd<V, BaseType>);
    cls.def("__iadd__", &vecIAdd<V, int>);
    cls.def("__iadd__", &vecIAdd<V, float>);
    cls.def("__iadd__", &vecIAdd<V, double>);
    cls.def("__sub__", &vecSub<V, BaseType>);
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
    inPlaceMatrixProducts(cls);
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
