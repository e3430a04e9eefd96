#ifndef VEXEL_VEC3ARRAYREGISTERPARTOPERATORS_H
#define VEXEL_VEC3ARRAYREGISTERPARTOPERATORS_H

// The arithmetic and equality operator rows of the Vec3 arrays (see
// Vec3ArrayRegisterRows.h).

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/EqualityOperators.h>
#include <veriv/Vec3.h>

#include "VecArray.h"

namespace Vexel {

template <class T>
void register_Vec3ArrayPartOperators(boost::python::class_<FixedArray<Veriv::Vec3<T>>>& cls)
{
    using V = Veriv::Vec3<T>;
    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);
}

} // namespace Vexel

#endif
