/*
 * Defines the registration template that adds the Vec3 members to the class object returned by
 * FixedArray's registration, then returns that object. The helpers shared between vector families
 * receive the whole vector type V, while the cross product and the 4x4 matrix products are bound
 * here directly. Calls that bind the same Python name depend on their order, because Boost.Python
 * tries the newest overload first.
 */
#ifndef VEXEL_VEC3ARRAYREGISTERROWS_H
#define VEXEL_VEC3ARRAYREGISTERROWS_H

// The Python classes of the Vec3 arrays: register_Vec3Array<T>,
// instantiated once per array row of the vector class table.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>

#include <core/FixedArrayRegister.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/EqualityOperators.h>
#include <vectorize/OperationFunctors.h>
#include <veriv/Matrix44.h>

#include "CopyMethods.h"
#include "Vec3ArrayRegister.h"
#include "Vec3Traits.h"
#include "VecArrayBaseTypeOperators.h"
#include "VecArrayComponent.h"
#include "VecArrayReductions.h"
#include "VecArraySetItem.h"
#include "VecOperationFunctors.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec3<T>>> register_Vec3Array()
{
    using V = Veriv::Vec3<T>;
    auto cls = FixedArray<V>::register_(VecTraits<V>::arrayDoc);
    cls.add_property("x", &vecArrayComponent<V, 0>);
    cls.add_property("y", &vecArrayComponent<V, 1>);
    cls.add_property("z", &vecArrayComponent<V, 2>);
    // Bound after register_, so this overload is tried before any __setitem__ that register_ has
    // already added.
    cls.def("__setitem__", &vecArraySetItemTuple<V>);
    cls.def("min", &vecArrayMin<V>);
    cls.def("max", &vecArrayMax<V>);
    cls.def("bounds", &vecArrayBounds<V>);

    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);

    // These four methods take no operand besides self, so no variant list or keyword name is
    // passed.
    bindVectorizedMethod<op_vecLength<V>>(cls, "length", "");
    bindVectorizedMethod<op_vecLength2<V>>(cls, "length2", "");
    bindVectorizedMethod<op_vecNormalize<V>>(cls, "normalize", "");
    bindVectorizedMethod<op_vecNormalized<V>>(cls, "normalized", "");

    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_vec3Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)", x);
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)", x);
    bindBaseTypeProduct<V>(cls);
    // Both matrix overloads are tried before any __mul__ bound above, the double one first. Moving
    // these lines changes which overload gets an operand first.
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<float>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<double>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    bindBaseTypeScaling<V>(cls);

    bindCopyMethods<FixedArray<V>>(cls);
    return cls;
}

} // namespace Vexel

#endif
