/*
 * Adds to the Boost.Python classes of Vec3 and of Vec3 arrays the methods that the shared
 * registration leaves to each vector family. The code that builds a class calls these functions at
 * fixed places among its own rows, and each one appends overloads to the class it is handed. In
 * the array product rows, the cross product comes first and the matrix products sit between the
 * base type's product and its scaling.
 */
#ifndef VEXEL_VEC3REGISTERTRAITS_H
#define VEXEL_VEC3REGISTERTRAITS_H

// The rows the Vec3 classes and arrays have of their own (see
// VecRegisterTraits.h): the cross products, closestVertex, the products with
// the 3x3 and 4x4 matrices and the cross product as `%`.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/OperationFunctors.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>

#include "Vec3Cross.h"
#include "Vec3MatrixProducts.h"
#include "Vec3Traits.h"
#include "VecArray.h"
#include "VecGeometry.h"
#include "VecRegisterTraits.h"

namespace Vexel {

// Calls reach these functions by name, not virtually: one defined here hides the default of the
// same name, and one left out falls back to VecRegisterDefaults.
template <class T>
struct VecRegisterTraits<Veriv::Vec3<T>> : VecRegisterDefaults<Veriv::Vec3<T>>
{
    using V = Veriv::Vec3<T>;

    static void defCross(boost::python::class_<V>& cls)
    {
        cls.def("cross", &vec3Cross<T>, "v1.cross(v2) right handed cross product");
        cls.def("cross", &vec3CrossArray<T>, "v1.cross(v2) right handed array cross product");
    }

    static void defClosestVertex(boost::python::class_<V>& cls) { cls.def("closestVertex", &vecClosestVertex<V>); }

    static void defMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__mul__", &vec3MulMatrix33<T, float>);
        cls.def("__mul__", &vec3MulMatrix33<T, double>);
        cls.def("__mul__", &vec3MulMatrix44<T, float>);
        cls.def("__mul__", &vec3MulMatrix44<T, double>);
    }

    static void defInPlaceMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__imul__", &vec3IMulMatrix44<T, float>);
        cls.def("__imul__", &vec3IMulMatrix44<T, double>);
    }

    // Binds the same function as cross(v2), so (1,0,0) % (0,1,0) gives (0,0,1).
    static void defProductOperators(boost::python::class_<V>& cls) { cls.def("__mod__", &vec3Cross<T>); }

    static void defArrayCross(boost::python::class_<FixedArray<V>>& cls)
    {
        bindVectorizedMethod<op_vec3Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)",
                                                                     boost::python::args("x"));
    }

    // Runs after the base type product has bound its own `__mul__`. Boost.Python tries the latest
    // overload first, so these matrix forms are tried before the number forms.
    static void defArrayMatrixProducts(boost::python::class_<FixedArray<V>>& cls)
    {
        const auto x = boost::python::args("x");
        bindVectorizedMethod<op_mul<V, Veriv::Matrix44<float>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
        bindVectorizedMethod<op_mul<V, Veriv::Matrix44<double>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    }
};

} // namespace Vexel

#endif
