#ifndef VEXEL_VEC4ARRAYREGISTERPARTOPERATORS_H
#define VEXEL_VEC4ARRAYREGISTERPARTOPERATORS_H

// The arithmetic and equality operator rows of the Vec4 arrays (see
// Vec4ArrayRegisterRows.h).

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/EqualityOperators.h>
#include <veriv/Vec4.h>

#include "VecArray.h"

namespace Vexel {

template <class T>
void register_Vec4ArrayPartOperators(boost::python::class_<FixedArray<Veriv::Vec4<T>>>& cls)
{
    using V = Veriv::Vec4<T>;
    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);
}

} // namespace Vexel

#endif
