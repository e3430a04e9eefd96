#ifndef VEXEL_VECARRAYREDUCTIONS_H
#define VEXEL_VECARRAYREDUCTIONS_H

// One-pass reductions of a vector array over its visible elements, in index
// order: the per-component minimum and maximum, and the bounding box. The
// comparisons are strict, so a tie keeps the value held and a NaN component
// never replaces one.

#include <core/FixedArray.h>
#include <veriv/Box.h>

#include <cstddef>

namespace Vexel {

namespace detail {

// Starts from element 0 (the zero vector for an empty array) and takes,
// component by component, every later value that Better prefers.
template <class Better, class V>
V vecArrayExtreme(const FixedArray<V>& a)
{
    const size_t length = static_cast<size_t>(a.len());
    if (length == 0)
        return V(typename V::BaseType(0));
    V result = a[0];
    for (size_t i = 1; i < length; ++i)
    {
        const V& v = a[i];
        for (int c = 0; c < V::dimensions(); ++c)
            if (Better::test(v[c], result[c]))
                result[c] = v[c];
    }
    return result;
}

struct Less
{
    template <class T>
    static bool test(T a, T b)
    {
        return a < b;
    }
};

struct Greater
{
    template <class T>
    static bool test(T a, T b)
    {
        return a > b;
    }
};

} // namespace detail

template <class V>
V vecArrayMin(const FixedArray<V>& a)
{
    return detail::vecArrayExtreme<detail::Less>(a);
}

template <class V>
V vecArrayMax(const FixedArray<V>& a)
{
    return detail::vecArrayExtreme<detail::Greater>(a);
}

// The empty box (corners at the largest finite values) extended by every
// element; an empty array gives the empty box.
template <class V>
Veriv::Box<V> vecArrayBounds(const FixedArray<V>& a)
{
    Veriv::Box<V> box;
    const size_t length = static_cast<size_t>(a.len());
    for (size_t i = 0; i < length; ++i)
        box.extendBy(a[i]);
    return box;
}

} // namespace Vexel

#endif
