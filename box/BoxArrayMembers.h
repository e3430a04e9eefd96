#ifndef VEXEL_BOXARRAYMEMBERS_H
#define VEXEL_BOXARRAYMEMBERS_H

// What the box arrays have beyond every FixedArray: the min and max corner
// views, assignment of a (min, max) tuple to one box, and the copies.
//
// A corner view is a vector array over one corner of every box, sharing the
// boxes' storage (twice the box stride, counted in vectors) and laid out as
// the box array is: a view of a masked reference shares its mask, so view
// element i is a corner of the i-th selected box.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <cstddef>
#include <type_traits>

#include <core/FixedArray.h>
#include <core/PythonOperand.h>
#include <veriv/Box.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace detail {

// The box is exactly its two corners, min first.
template <class V>
inline constexpr bool hasPackedCorners = sizeof(Veriv::Box<V>) == 2 * sizeof(V) &&
                                         std::is_standard_layout_v<Veriv::Box<V>>;

template <class V, int Corner>
FixedArray<V> boxArrayCornerView(FixedArray<Veriv::Box<V>>& a)
{
    static_assert(hasPackedCorners<V>);
    // No box and no mask entry is read: storage positions count from the
    // array's first stored box, also for a masked reference.
    const size_t stored = a.isMaskedReference() ? a.unmaskedLength() : static_cast<size_t>(a.len());
    V* corners = reinterpret_cast<V*>(a.data());
    if (stored > 0)
        corners += Corner;
    return FixedArray<V>(corners, static_cast<Py_ssize_t>(2 * a.stride()), a);
}

} // namespace detail

template <class V>
FixedArray<V> boxArrayMinView(FixedArray<Veriv::Box<V>>& a)
{
    return detail::boxArrayCornerView<V, 0>(a);
}

template <class V>
FixedArray<V> boxArrayMaxView(FixedArray<Veriv::Box<V>>& a)
{
    return detail::boxArrayCornerView<V, 1>(a);
}

// The checks in order, all before the write: the tuple's length, the two
// corners' conversion, the index (counted in selected boxes for a masked
// reference). The corners are stored as given.
template <class V>
void setBoxArrayItem(FixedArray<Veriv::Box<V>>& a, Py_ssize_t index, const boost::python::tuple& t)
{
    if (!reportsLength(t, 2))
        Zid::throwExc<Zid::LogicExc>("tuple of length 2 expected");
    // Named extractors: through a temporary one the optimizer loses sight
    // of the value being built in its storage and warns of a maybe
    // uninitialized read.
    const boost::python::extract<V> minValue(t[0]);
    const V min = minValue();
    const boost::python::extract<V> maxValue(t[1]);
    const V max = maxValue();
    const size_t i = a.canonical_index(index);
    a[i] = Veriv::Box<V>(min, max);
}

} // namespace Vexel

#endif
