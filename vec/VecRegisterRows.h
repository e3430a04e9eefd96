#ifndef VEXEL_VECREGISTERROWS_H
#define VEXEL_VECREGISTERROWS_H

// The Python value classes of every vector family: register_Vec<V>,
// instantiated once per value row of the vector class table. Boost.Python
// tries the overloads of one name from the last defined to the first and
// calls the first whose arguments convert, so the order of the definitions
// decides which form handles a call: an overload taking any object must come
// before the narrower ones it would otherwise hide. A class's whole order
// reads from the top of this file to its end: the methods, then the operator
// rows in two parts. The rows a family has of its own come from its
// VecRegisterTraits at their place (VecRegisterTraits.h, with the two orders
// of the operator rows). Each part is compiled in a translation unit of its
// own (the build declares it extern in the unit that makes the class). No
// operator has a docstring or keyword names; division answers to the
// classic and the true-division names with the same overloads in the same
// order.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/list.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonIndex.h>

#include "CopyMethods.h"
#include "DivisionNames.h"
#include "VecArithmetic.h"
#include "VecClassName.h"
#include "VecComparison.h"
#include "VecConstruction.h"
#include "VecConstructorShortcut.h"
#include "VecDivision.h"
#include "VecGeometry.h"
#include "VecIndexing.h"
#include "VecOperatorFronts.h"
#include "VecRegisterTraits.h"
#include "VecText.h"
#include "VecTupleArithmetic.h"
#include "VectorClassTable.h"

namespace Vexel {

// The operator rows, in this order after the methods (defined below).
template <class V>
void register_VecPartNegationToEquality(boost::python::class_<V>& cls);
template <class V>
void register_VecPartSumsToText(boost::python::class_<V>& cls);

namespace detail {

// The docstring of the constructor without arguments: "initialize to
// (0,0,0)" with one 0 per component.
template <int dimensions>
constexpr const char* zeroConstructorDoc()
{
    static_assert(dimensions >= 2 && dimensions <= 4);
    if constexpr (dimensions == 2)
        return "initialize to (0,0)";
    else if constexpr (dimensions == 3)
        return "initialize to (0,0,0)";
    else
        return "initialize to (0,0,0,0)";
}

} // namespace detail

template <class V>
VectorPythonClass<V> register_Vec()
{
    namespace bp = boost::python;
    using Own = VecRegisterTraits<V>;

    registerPythonIndexConverter();

    const char* name = pythonClassName<V>();
    bp::class_<V> cls(name, name, bp::init<const V&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&vecFromNothing<V>), detail::zeroConstructorDoc<V::dimensions()>());
    cls.def("__init__", bp::make_constructor(&vecFromObject<V>));
    cls.def("__init__", bp::make_constructor(Own::fromComponents));

    cls.def_readwrite("x", &V::x);
    cls.def_readwrite("y", &V::y);
    if constexpr (V::dimensions() > 2)
        cls.def_readwrite("z", &V::z);
    if constexpr (V::dimensions() > 3)
        cls.def_readwrite("w", &V::w);

    cls.def("baseTypeEpsilon", &V::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the vector");
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &V::baseTypeMax, "baseTypeMax() max value of the base type of the vector");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &V::baseTypeMin, "baseTypeMin() min value of the base type of the vector");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &V::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the vector");
    cls.staticmethod("baseTypeSmallest");

    Own::defCross(cls);
    cls.def("dimensions", Own::dimensions, "dimensions() number of dimensions in the vector");
    cls.staticmethod("dimensions");
    cls.def("dot", &vecDot<V>, "v1.dot(v2) inner product of the two vectors");
    cls.def("dot", &vecDotArray<V>, "v1.dot(v2) array inner product");

    cls.def("equalWithAbsError", &V::equalWithAbsError,
            "v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an absolute error of "
            "no more than e, i.e., abs(v1[i] - v2[i]) <= e");
    cls.def("equalWithAbsError", &vecEqualWithAbsError<V>);
    cls.def("equalWithRelError", &V::equalWithRelError,
            "v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an absolute error of "
            "no more than e, i.e., abs(v1[i] - v2[i]) <= e * abs(v1[i])");
    cls.def("equalWithRelError", &vecEqualWithRelError<V>);

    cls.def("length", &vecLength<V>, "length() magnitude of the vector");
    cls.def("length2", &vecLength2<V>, "length2() square magnitude of the vector");
    cls.def("normalize", &vecNormalize<V>,
            "v.normalize() destructively normalizes v and returns a reference to it");
    cls.def("normalizeExc", &vecNormalizeExc<V>,
            "v.normalizeExc() destructively normalizes V and returns a reference to it, throwing an exception if "
            "length() == 0");
    cls.def("normalizeNonNull", &vecNormalizeNonNull<V>,
            "v.normalizeNonNull() destructively normalizes V and returns a reference to it, faster if lngth() != 0");
    cls.def("normalized", &vecNormalized<V>, "v.normalized() returns a normalized copy of v");
    cls.def("normalizedExc", &vecNormalizedExc<V>,
            "v.normalizedExc() returns a normalized copy of v, throwing an exception if length() == 0");
    cls.def("normalizedNonNull", &vecNormalizedNonNull<V>,
            "v.normalizedNonNull() returns a normalized copy of v, faster if lngth() != 0");

    cls.def("__len__", &vecLen<V>);
    cls.def("__getitem__", &vecGetItem<V>);
    cls.def("__setitem__", &vecSetItem<V>);
    Own::defClosestVertex(cls);
    cls.def("negate", &vecNegate<V>);
    cls.def("orthogonal", &vecOrthogonal<V>);
    cls.def("project", &vecProject<V>);
    cls.def("reflect", &vecReflect<V>);
    cls.def("setValue", vecSetValue<V>);

    register_VecPartNegationToEquality<V>(cls);
    register_VecPartSumsToText<V>(cls);

    // The cheap paths of the operators and, where the family has it, of the
    // constructor from numbers: they answer as the rows above do
    // (VecOperatorFronts.h, VecConstructorShortcut.h).
    putVecOperatorFronts<V>(cls);
    if constexpr (Own::takesConstructorShortcut)
        setVecConstructorShortcut<V>(cls);

    bindCopyMethods<V>(cls);
    return cls;
}

// The first operator rows: negation, the products and quotients with
// vectors, numbers, sequences, arrays and matrices, the dot operator and the
// family's other product operators, then the equality of two vectors (and,
// in Vec2's order, the equality with a tuple).
template <class V>
void register_VecPartNegationToEquality(boost::python::class_<V>& cls)
{
    namespace bp = boost::python;
    using T = typename V::BaseType;
    using Own = VecRegisterTraits<V>;
    constexpr bool vec2Order = Own::operatorOrder == VecOperatorOrder::vec2;

    cls.def("__neg__", &vecNeg<V>);
    cls.def("__mul__", &vecMul<V, int>);
    cls.def("__mul__", &vecMul<V, float>);
    cls.def("__mul__", &vecMul<V, double>);
    cls.def("__mul__", &vecMulScalar<V>);
    cls.def("__mul__", &vecMulArray<V>);
    if constexpr (vec2Order)
    {
        cls.def("__mul__", &vecMulTuple<V, bp::tuple>);
        cls.def("__mul__", &vecMulTuple<V, bp::list>);
    }
    cls.def("__rmul__", &vecMulScalar<V>);
    cls.def("__rmul__", &vecMulArray<V>);
    if constexpr (vec2Order)
    {
        cls.def("__rmul__", &vecMulTuple<V, bp::tuple>);
        cls.def("__rmul__", &vecMulTuple<V, bp::list>);
    }
    cls.def("__imul__", &vecIMul<V, int>);
    cls.def("__imul__", &vecIMul<V, float>);
    cls.def("__imul__", &vecIMul<V, double>);
    cls.def("__imul__", &vecIMulScalar<V>);
    if constexpr (vec2Order)
    {
        cls.def("__mul__", &vecMul<V, T>);
        Own::defMatrixProducts(cls);
        Own::defInPlaceMatrixProducts(cls);
    }
    defDiv(cls, &vecDiv<V, T>);
    if constexpr (!vec2Order)
    {
        Own::defMatrixProducts(cls);
        cls.def("__mul__", &vecMul<V, T>);
    }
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
    Own::defProductOperators(cls);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    if constexpr (vec2Order)
    {
        cls.def("__eq__", &vecEqTuple<V>);
        cls.def("__ne__", &vecNeTuple<V>);
    }
}

// The last operator rows: the sums and differences with vectors, numbers
// and sequences, (in the common order) the products with a tuple and the
// in-place products with matrices, the comparisons with any object, (in the
// common order) the equality with a tuple, and the text forms.
template <class V>
void register_VecPartSumsToText(boost::python::class_<V>& cls)
{
    namespace bp = boost::python;
    using T = typename V::BaseType;
    using Own = VecRegisterTraits<V>;
    constexpr bool vec2Order = Own::operatorOrder == VecOperatorOrder::vec2;

    cls.def("__add__", &vecAdd<V, T>);
    cls.def("__add__", &vecAdd<V, int>);
    cls.def("__add__", &vecAdd<V, float>);
    cls.def("__add__", &vecAdd<V, double>);
    cls.def("__add__", &vecAddScalar<V>);
    cls.def("__add__", &vecAddSequence<V, bp::tuple>);
    cls.def("__add__", &vecAddSequence<V, bp::list>);
    if constexpr (vec2Order)
        cls.def("__radd__", &vecAdd<V, T>);
    cls.def("__radd__", &vecAddScalar<V>);
    cls.def("__radd__", &vecAddSequence<V, bp::tuple>);
    cls.def("__radd__", &vecAddSequence<V, bp::list>);
    if constexpr (!vec2Order)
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
    if constexpr (!vec2Order)
    {
        cls.def("__mul__", &vecMulTuple<V>);
        cls.def("__rmul__", &vecMulTuple<V>);
        Own::defInPlaceMatrixProducts(cls);
    }
    cls.def("__lt__", &vecLt<V>);
    cls.def("__gt__", &vecGt<V>);
    cls.def("__le__", &vecLe<V>);
    cls.def("__ge__", &vecGe<V>);
    if constexpr (!vec2Order)
    {
        cls.def("__eq__", &vecEqTuple<V>);
        cls.def("__ne__", &vecNeTuple<V>);
    }
    cls.def("__str__", &vecStr<V>);
    cls.def("__repr__", &vecRepr<V>);
}

} // namespace Vexel

#endif
