#ifndef VEXEL_VEC3ARRAYREGISTERPARTPRODUCTS_H
#define VEXEL_VEC3ARRAYREGISTERPARTPRODUCTS_H

// The product rows of the Vec3 arrays (see Vec3ArrayRegisterRows.h): the
// cross and inner products, then the products and quotients with the base
// type and the point transforms by the 4x4 matrices.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/OperationFunctors.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>

#include "Vec3Cross.h"
#include "VecArray.h"
#include "VecArrayBaseTypeOperators.h"
#include "VecOperationFunctors.h"

namespace Vexel {

template <class T>
void register_Vec3ArrayPartProducts(boost::python::class_<FixedArray<Veriv::Vec3<T>>>& cls)
{
    using V = Veriv::Vec3<T>;
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_vec3Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)", x);
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)", x);
    bindBaseTypeProduct<V>(cls);
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<float>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<double>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    bindBaseTypeScaling<V>(cls);
}

} // namespace Vexel

#endif
