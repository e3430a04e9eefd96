/*
 * Builds one Boost.Python class and returns it, each row tying a Python name to a C++ function or
 * member of the vector type. The rows run from the constructors through fields, limits, geometry
 * and indexing to the operators. The operator fronts go on after the operator rows they answer
 * for, and the copy methods come last.
 */
#ifndef VEXEL_VEC2REGISTERROWS_H
#define VEXEL_VEC2REGISTERROWS_H

// The Python classes of the Vec2 types: register_Vec2<T>, instantiated once
// per row of the vector class table. Boost.Python tries the overloads of
// one name from the last defined to the first and calls the first whose
// arguments convert, so the order of the definitions below decides which
// form handles a call. No operator has a docstring or keyword names.
// Division answers to the classic and the true-division names with the same
// overloads in the same order; the quotient of two vectors of the class is
// a function of its own, so both names have it at its place.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/list.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>
#include <boost/python/tuple.hpp>

#include <core/FixedArray.h>
#include <core/PythonIndex.h>

#include "CopyMethods.h"
#include "DivisionNames.h"
#include "Vec2Construction.h"
#include "Vec2Cross.h"
#include "Vec2MatrixProducts.h"
#include "Vec2Register.h"
#include "Vec2Traits.h"
#include "VecArithmetic.h"
#include "VecClassName.h"
#include "VecComparison.h"
#include "VecConstruction.h"
#include "VecDivision.h"
#include "VecGeometry.h"
#include "VecIndexing.h"
#include "VecOperatorFronts.h"
#include "VecText.h"
#include "VecTupleArithmetic.h"

namespace Vexel {

template <class T>
VectorPythonClass<Veriv::Vec2<T>> register_Vec2()
{
    namespace bp = boost::python;
    using V = Veriv::Vec2<T>;

    registerPythonIndexConverter();

    const char* name = pythonClassName<V>();
    // The second argument is the docstring, here the class name again. Passing an init keeps
    // class_ from adding a default constructor of its own; the form without arguments comes from
    // the row below.
    bp::class_<V> cls(name, name, bp::init<const V&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&vecFromNothing<V>), "initialize to (0,0)");
    cls.def("__init__", bp::make_constructor(&vecFromObject<V>));
    // make_constructor gives the Python object ownership of the returned pointer. For short the
    // limits are -32769 and 32768, both excluded: 32767.5 is accepted and becomes 32767, while
    // 32768 raises positive_overflow.
    cls.def("__init__", bp::make_constructor(&vec2FromNumbers<V>));

    // Assignment to a component goes through Boost.Python's own conversion to T, not through the
    // range test of the two-number constructor.
    cls.def_readwrite("x", &V::x);
    cls.def_readwrite("y", &V::y);

    cls.def("baseTypeEpsilon", &V::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the vector");
    // staticmethod wraps the function already stored under the name, so it must follow the def and
    // any overloads of it.
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &V::baseTypeMax, "baseTypeMax() max value of the base type of the vector");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &V::baseTypeMin, "baseTypeMin() min value of the base type of the vector");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &V::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the vector");
    cls.staticmethod("baseTypeSmallest");

    cls.def("cross", &vec2Cross<T>, "v1.cross(v2) right handed cross product");
    // Tried before the vector form; an argument that is not an array falls through to that one.
    // For vectors, (1,2) and (3,4) give 1*4 - 2*3 = -2.
    cls.def("cross", &vec2CrossArray<T>, "v1.cross(v2) right handed array cross product");
    cls.def("dimensions", &V::dimensions, "dimensions() number of dimensions in the vector");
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
    cls.def("closestVertex", &vecClosestVertex<V>);
    cls.def("negate", &vecNegate<V>);
    cls.def("orthogonal", &vecOrthogonal<V>);
    cls.def("project", &vecProject<V>);
    cls.def("reflect", &vecReflect<V>);
    cls.def("setValue", vecSetValue<V>);

    cls.def("__neg__", &vecNeg<V>);
    cls.def("__mul__", &vecMul<V, int>);
    cls.def("__mul__", &vecMul<V, float>);
    cls.def("__mul__", &vecMul<V, double>);
    cls.def("__mul__", &vecMulScalar<V>);
    cls.def("__mul__", &vecMulArray<V>);
    cls.def("__mul__", &vecMulTuple<V, bp::tuple>);
    cls.def("__mul__", &vecMulTuple<V, bp::list>);
    // Python passes the vector as the first argument here too, and the product does not depend on
    // the order of its factors, so 2 * v can use the functions of v * 2.
    cls.def("__rmul__", &vecMulScalar<V>);
    cls.def("__rmul__", &vecMulArray<V>);
    cls.def("__rmul__", &vecMulTuple<V, bp::tuple>);
    cls.def("__rmul__", &vecMulTuple<V, bp::list>);
    cls.def("__imul__", &vecIMul<V, int>);
    cls.def("__imul__", &vecIMul<V, float>);
    cls.def("__imul__", &vecIMul<V, double>);
    cls.def("__imul__", &vecIMulScalar<V>);
    // For the int, float and double classes this repeats one of the first three __mul__ rows and
    // puts it ahead of the number, array and sequence forms; for short it is the only __mul__ row
    // that instantiates vecMul with short.
    cls.def("__mul__", &vecMul<V, T>);
    cls.def("__mul__", &vec2MulMatrix33<T, float>);
    cls.def("__mul__", &vec2MulMatrix33<T, double>);
    // Python rebinds the left-hand name to what __imul__ returns, so this must return the receiver
    // for v *= m to keep the same object.
    cls.def("__imul__", &vec2IMulMatrix33<T, float>);
    cls.def("__imul__", &vec2IMulMatrix33<T, double>);
    // Unlike in __mul__, the T form comes first and is tried last. The order of trial is number,
    // list, tuple, then the double, float, int and T forms.
    defDiv(cls, &vecDiv<V, T>);
    defDiv(cls, &vecDiv<V, int>);
    defDiv(cls, &vecDiv<V, float>);
    defDiv(cls, &vecDiv<V, double>);
    defDiv(cls, &vecDivSequence<V, bp::tuple>);
    defDiv(cls, &vecDivSequence<V, bp::list>);
    defDiv(cls, &vecDivScalar<V>);
    // Division is not symmetric, so the reflected forms have functions of their own: with v =
    // (1,2), 4 / v is (4,2), while v / 4 divides the components by 4.
    defRdiv(cls, &vecRdivSequence<V, bp::tuple>);
    defRdiv(cls, &vecRdivSequence<V, bp::list>);
    defRdiv(cls, &vecRdivScalar<V>);
    defIdiv(cls, &vecIDiv<V>);
    // ^ is the dot product and % the cross product: (1,2) ^ (3,4) is 3 + 8 = 11. In Python ^ binds
    // more loosely than +, so a ^ b + c means a ^ (b + c).
    cls.def("__xor__", &vecDot<V>);
    cls.def("__mod__", &vec2Cross<T>);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    cls.def("__eq__", &vecEqTuple<V>);
    cls.def("__ne__", &vecNeTuple<V>);
    cls.def("__add__", &vecAdd<V, T>);
    cls.def("__add__", &vecAdd<V, int>);
    cls.def("__add__", &vecAdd<V, float>);
    cls.def("__add__", &vecAdd<V, double>);
    cls.def("__add__", &vecAddScalar<V>);
    cls.def("__add__", &vecAddSequence<V, bp::tuple>);
    cls.def("__add__", &vecAddSequence<V, bp::list>);
    cls.def("__radd__", &vecAdd<V, T>);
    cls.def("__radd__", &vecAddScalar<V>);
    cls.def("__radd__", &vecAddSequence<V, bp::tuple>);
    cls.def("__radd__", &vecAddSequence<V, bp::list>);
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
    // The order of the operands matters here as in division: with v = (1,2), 5 - v is (4,3) but v
    // - 5 is (-4,-3).
    cls.def("__rsub__", &vecRsubScalar<V>);
    cls.def("__rsub__", &vecRsubSequence<V, bp::tuple>);
    cls.def("__rsub__", &vecRsubSequence<V, bp::list>);
    cls.def("__isub__", &vecISub<V, int>);
    cls.def("__isub__", &vecISub<V, float>);
    cls.def("__isub__", &vecISub<V, double>);
    cls.def("__lt__", &vecLt<V>);
    cls.def("__gt__", &vecGt<V>);
    cls.def("__le__", &vecLe<V>);
    cls.def("__ge__", &vecGe<V>);
    cls.def("__str__", &vecStr<V>);
    cls.def("__repr__", &vecRepr<V>);

    // The cheap paths of the operators: they answer as the rows above do
    // (VecOperatorFronts.h).
    putVecOperatorFronts<V>(cls);

    // A vector holds its components itself, so unlike the copy of an array this one is independent
    // of the original.
    bindCopyMethods<V>(cls);
    return cls;
}

} // namespace Vexel

#endif
