#ifndef VEXEL_EULERARRAYREGISTERROWS_H
#define VEXEL_EULERARRAYREGISTERROWS_H

// The Euler angle array classes EulerfArray and EulerdArray:
// register_EulerArray<E>, instantiated once per row of the Euler class
// table. The array template's members, then the construction from a
// quaternion array, == and != element by element (the angles only, as
// vectors: the order takes no part), and the conversions from 3x3 and 4x4
// matrix arrays (every element in order XYZ).

#include <boost/python/class.hpp>
#include <boost/python/make_constructor.hpp>

#include <core/FixedArrayRegister.h>
#include <vec/VecArray.h>
#include <vectorize/ConversionConstructor.h>
#include <vectorize/EqualityOperators.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

#include "EulerArrayConversions.h"
#include "EulerClassTable.h"
#include "QuatClassName.h"

namespace Vexel {

template <class E>
boost::python::class_<FixedArray<E>> register_EulerArray()
{
    namespace bp = boost::python;
    using T = typename E::BaseType;

    auto cls = FixedArray<E>::register_("Fixed length array of VERIV_NAMESPACE::Euler");
    cls.def("__init__", bp::make_constructor(&eulerArrayFromQuatArray<T>));
    bindEqualityOperators<E>(cls);
    bindConversionConstructor<E, Veriv::Matrix33<T>>(cls);
    bindConversionConstructor<E, Veriv::Matrix44<T>>(cls);
    return cls;
}

} // namespace Vexel

#endif
