#ifndef VEXEL_VECARRAYSETITEM_H
#define VEXEL_VECARRAYSETITEM_H

// a[index] = (x, y, ...): assignment of one element from a tuple. Each
// check comes before anything is written: the length the tuple reports
// (arraySetItemMessage), then the conversion of its items, then the index.

#include <boost/python/tuple.hpp>

#include <core/FixedArray.h>
#include <core/PythonIndex.h>

#include "VecSequenceOperand.h"
#include "VecTraits.h"

namespace Vexel {

// Sequence is boost::python::tuple (or list, with the same steps).
template <class V, class Sequence = boost::python::tuple>
void vecArraySetItemTuple(FixedArray<V>& a, PythonIndex index, const Sequence& t)
{
    const V value = sequenceToVec<V>(t, VecTraits<V>::arraySetItemMessage);
    a[a.canonical_index(index.value())] = value;
}

} // namespace Vexel

#endif
