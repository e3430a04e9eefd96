#ifndef VEXEL_QUATARRAYREGISTERROWS_H
#define VEXEL_QUATARRAYREGISTERROWS_H

// The quaternion array classes QuatfArray and QuatdArray:
// register_QuatArray<Q>, instantiated once per row of the quaternion class
// table. The array template's members, then the component views, the
// rotation members, the construction from Euler angle arrays, == and !=
// element by element, and copies that share the storage. The later
// definitions of one name are tried first.

#include <boost/python/class.hpp>
#include <boost/python/make_constructor.hpp>

#include <core/FixedArrayRegister.h>
#include <vec/CopyMethods.h>
#include <vec/VecArray.h>
#include <vectorize/EqualityOperators.h>

#include "QuatArrayMembers.h"
#include "EulerClassTable.h"
#include "QuatClassName.h"
#include "RotationRegister.h"

namespace Vexel {

template <class Q>
boost::python::class_<FixedArray<Q>> register_QuatArray()
{
    namespace bp = boost::python;
    using T = typename Q::BaseType;

    auto cls = FixedArray<Q>::register_("Fixed length array of VERIV_NAMESPACE::Quat");
    cls.add_property("r", &quatArrayComponent<T, 0>);
    cls.add_property("x", &quatArrayComponent<T, 1>);
    cls.add_property("y", &quatArrayComponent<T, 2>);
    cls.add_property("z", &quatArrayComponent<T, 3>);
    cls.def("setRotation", &quatArraySetRotation<T>, "set rotation angles for each quat");
    cls.def("axis", &quatArrayAxis<T>, "get rotation axis for each quat");
    cls.def("angle", &quatArrayAngle<T>, "get rotation angle about the axis returned by axis() for each quat");
    cls.def("setAxisAngle", &quatArraySetAxisAngle<T>, "set the quaternion arrays from a given axis and angle");
    cls.def("__mul__", &quatArrayMul<T>);
    cls.def("__rmul__", &quatArrayRotateVec<T>);
    cls.def("__rmul__", &quatArrayRotateVecArray<T>);
    cls.def("__init__", bp::make_constructor(&quatArrayFromEulerArray<T>));
    bindEqualityOperators<Q>(cls);
    bindCopyMethods<FixedArray<Q>>(cls);
    return cls;
}

} // namespace Vexel

#endif
