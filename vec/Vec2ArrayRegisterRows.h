/*
 * Starts from the class that FixedArray<V>::register_ creates and adds the members that depend on
 * the element being a vector. The rows go onto that one class_ object, which is then returned. The
 * work itself is done by the functors and helpers of the included headers, chosen here by template
 * argument: V is the vector type, T its component type.
 */
#ifndef VEXEL_VEC2ARRAYREGISTERROWS_H
#define VEXEL_VEC2ARRAYREGISTERROWS_H

// The Python classes of the Vec2 arrays: register_Vec2Array<T>,
// instantiated once per array row of the vector class table. The integer
// arrays refuse a zero divisor before anything is written
// (vectorize/DivisorCheck.h).

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <core/FixedArrayRegister.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/EqualityOperators.h>
#include <vectorize/OperationFunctors.h>

#include "CopyMethods.h"
#include "Vec2ArrayRegister.h"
#include "Vec2Cross.h"
#include "Vec2Traits.h"
#include "VecArrayBaseTypeOperators.h"
#include "VecArrayComponent.h"
#include "VecArrayReductions.h"
#include "VecArraySetItem.h"
#include "VecOperationFunctors.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Vec2<T>>> register_Vec2Array()
{
    namespace bp = boost::python;
    using V = Veriv::Vec2<T>;
    auto cls = FixedArray<V>::register_(VecTraits<V>::arrayDoc);
    cls.add_property("x", &vecArrayComponent<V, 0>);
    cls.add_property("y", &vecArrayComponent<V, 1>);
    // Boost.Python tries the overload defined last first, so the list form goes before the tuple
    // form, and both before any __setitem__ that register_ defined.
    cls.def("__setitem__", &vecArraySetItemTuple<V, bp::tuple>);
    cls.def("__setitem__", &vecArraySetItemTuple<V, bp::list>);
    cls.def("min", &vecArrayMin<V>);
    cls.def("max", &vecArrayMax<V>);
    cls.def("bounds", &vecArrayBounds<V>);

    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);

    bindVectorizedMethod<op_vecLength<V>>(cls, "length", "");
    bindVectorizedMethod<op_vecLength2<V>>(cls, "length2", "");
    bindVectorizedMethod<op_vecNormalize<V>>(cls, "normalize", "");
    bindVectorizedMethod<op_vecNormalized<V>>(cls, "normalized", "");

    const auto x = bp::args("x");
    bindVectorizedMethod<op_vec2Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)", x);
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)", x);
    bindBaseTypeProduct<V>(cls);
    bindBaseTypeScaling<V>(cls);

    // The copied value is the array object, so __deepcopy__ too gives an array on the same
    // storage: a write through one shows in the other.
    bindCopyMethods<FixedArray<V>>(cls);
    return cls;
}

} // namespace Vexel

#endif
