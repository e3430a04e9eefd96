#ifndef VEXEL_VEC3ARRAYSETITEM_H
#define VEXEL_VEC3ARRAYSETITEM_H

// a[index] = (x, y, z): assignment of one element from a tuple. Each check
// comes before anything is written: the length the tuple reports, then the
// conversion of its three items, then the index.

#include <boost/python/tuple.hpp>

#include <core/FixedArray.h>
#include <core/PythonIndex.h>
#include <veriv/Vec3.h>

#include "Vec3SequenceOperand.h"

namespace Vexel {

template <class T>
void vec3ArraySetItemTuple(FixedArray<Veriv::Vec3<T>>& a, PythonIndex index, const boost::python::tuple& t)
{
    const Veriv::Vec3<T> value = sequenceToVec3<T>(t, "tuple of length 3 expected");
    a[a.canonical_index(index.value())] = value;
}

} // namespace Vexel

#endif
