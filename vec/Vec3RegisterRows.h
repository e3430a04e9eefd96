#ifndef VEXEL_VEC3REGISTERROWS_H
#define VEXEL_VEC3REGISTERROWS_H

// The Python classes of the Vec3 types: register_Vec3<T>, instantiated once
// per row of the vector class table. Boost.Python tries the overloads of
// one name from the last defined to the first and calls the first whose
// arguments convert, so the order of the definitions decides which form
// handles a call: an overload taking any object must come before the
// narrower ones it would otherwise hide. The operator rows follow the
// methods in two parts of their own (Vec3RegisterPart*.h), each compiled in
// a translation unit of its own; no operator has a docstring or keyword
// names.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>
#include <boost/python/make_constructor.hpp>

#include <core/PythonIndex.h>

#include "CopyMethods.h"
#include "Vec3Cross.h"
#include "Vec3Register.h"
#include "Vec3Traits.h"
#include "VecClassName.h"
#include "VecComparison.h"
#include "VecConstruction.h"
#include "VecConstructorShortcut.h"
#include "VecGeometry.h"
#include "VecIndexing.h"
#include "VecOperatorFronts.h"

namespace Vexel {

// The operator rows, in this order after the methods.
template <class T>
void register_Vec3PartProductsAndQuotients(boost::python::class_<Veriv::Vec3<T>>& cls);
template <class T>
void register_Vec3PartSumsAndComparisons(boost::python::class_<Veriv::Vec3<T>>& cls);

template <class T>
VectorPythonClass<Veriv::Vec3<T>> register_Vec3()
{
    namespace bp = boost::python;
    using V = Veriv::Vec3<T>;

    registerPythonIndexConverter();

    const char* name = pythonClassName<V>();
    bp::class_<V> cls(name, name, bp::init<const V&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&vecFromNothing<V>), "initialize to (0,0,0)");
    cls.def("__init__", bp::make_constructor(&vecFromObject<V>));
    cls.def("__init__", bp::make_constructor(vecFromComponents<V>));

    cls.def_readwrite("x", &V::x);
    cls.def_readwrite("y", &V::y);
    cls.def_readwrite("z", &V::z);

    cls.def("baseTypeEpsilon", &V::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the vector");
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &V::baseTypeMax, "baseTypeMax() max value of the base type of the vector");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &V::baseTypeMin, "baseTypeMin() min value of the base type of the vector");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &V::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the vector");
    cls.staticmethod("baseTypeSmallest");

    cls.def("cross", &vec3Cross<T>, "v1.cross(v2) right handed cross product");
    cls.def("cross", &vec3CrossArray<T>, "v1.cross(v2) right handed array cross product");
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

    register_Vec3PartProductsAndQuotients<T>(cls);
    register_Vec3PartSumsAndComparisons<T>(cls);

    // The cheap paths of the operators and of the constructor from numbers:
    // they answer as the rows above do (VecOperatorFronts.h,
    // VecConstructorShortcut.h).
    putVecOperatorFronts<V>(cls);
    setVecConstructorShortcut<V>(cls);

    bindCopyMethods<V>(cls);
    return cls;
}

} // namespace Vexel

#endif
