#ifndef VEXEL_VEC4ARRAYREGISTERROWS_H
#define VEXEL_VEC4ARRAYREGISTERROWS_H

// The Python classes of the Vec4 arrays: register_Vec4Array<T>,
// instantiated once per array row of the vector class table. The operator
// rows and the product rows are parts of their own
// (Vec4ArrayRegisterPart*.h), each compiled in a translation unit of its
// own, called at their place. No bounds and no cross.

#include <boost/python/class.hpp>

#include <core/FixedArrayRegister.h>
#include <vectorize/BindVectorizedMethod.h>

#include "CopyMethods.h"
#include "Vec4ArrayRegister.h"
#include "Vec4Traits.h"
#include "VecArrayComponent.h"
#include "VecArrayReductions.h"
#include "VecArraySetItem.h"
#include "VecOperationFunctors.h"

namespace Vexel {

// The parts, in this order among the rows.
template <class T>
void register_Vec4ArrayPartOperators(boost::python::class_<FixedArray<Veriv::Vec4<T>>>& cls);
template <class T>
void register_Vec4ArrayPartProducts(boost::python::class_<FixedArray<Veriv::Vec4<T>>>& cls);

template <class T>
boost::python::class_<FixedArray<Veriv::Vec4<T>>> register_Vec4Array()
{
    using V = Veriv::Vec4<T>;

    auto cls = FixedArray<V>::register_(VecTraits<V>::arrayDoc);
    cls.add_property("x", &vecArrayComponent<V, 0>);
    cls.add_property("y", &vecArrayComponent<V, 1>);
    cls.add_property("z", &vecArrayComponent<V, 2>);
    cls.add_property("w", &vecArrayComponent<V, 3>);
    cls.def("__setitem__", &vecArraySetItemTuple<V>);
    cls.def("min", &vecArrayMin<V>);
    cls.def("max", &vecArrayMax<V>);

    register_Vec4ArrayPartOperators<T>(cls);

    bindVectorizedMethod<op_vecLength<V>>(cls, "length", "");
    bindVectorizedMethod<op_vecLength2<V>>(cls, "length2", "");
    bindVectorizedMethod<op_vecNormalize<V>>(cls, "normalize", "");
    bindVectorizedMethod<op_vecNormalized<V>>(cls, "normalized", "");

    register_Vec4ArrayPartProducts<T>(cls);

    bindCopyMethods<FixedArray<V>>(cls);
    return cls;
}

} // namespace Vexel

#endif
