#ifndef VEXEL_VEC3ARRAYREDUCTIONS_H
#define VEXEL_VEC3ARRAYREDUCTIONS_H

// One-pass reductions of a Vec3 array over its visible elements, in index
// order: the per-component minimum and maximum, and the bounding box. The
// comparisons are strict, so a tie keeps the value held and a NaN component
// never replaces one.

#include <core/FixedArray.h>
#include <veriv/Box.h>
#include <veriv/Vec3.h>

#include <cstddef>

namespace Vexel {

namespace detail {

// Starts from element 0 ((0, 0, 0) for an empty array) and takes, component
// by component, every later value that Better prefers.
template <class Better, class T>
Veriv::Vec3<T> vec3ArrayExtreme(const FixedArray<Veriv::Vec3<T>>& a)
{
    const size_t length = static_cast<size_t>(a.len());
    if (length == 0)
        return Veriv::Vec3<T>(T(0));
    Veriv::Vec3<T> result = a[0];
    for (size_t i = 1; i < length; ++i)
    {
        const Veriv::Vec3<T>& v = a[i];
        for (int c = 0; c < 3; ++c)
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

template <class T>
Veriv::Vec3<T> vec3ArrayMin(const FixedArray<Veriv::Vec3<T>>& a)
{
    return detail::vec3ArrayExtreme<detail::Less>(a);
}

template <class T>
Veriv::Vec3<T> vec3ArrayMax(const FixedArray<Veriv::Vec3<T>>& a)
{
    return detail::vec3ArrayExtreme<detail::Greater>(a);
}

// The empty box (corners at the largest finite values) extended by every
// element; an empty array gives the empty box.
template <class T>
Veriv::Box<Veriv::Vec3<T>> vec3ArrayBounds(const FixedArray<Veriv::Vec3<T>>& a)
{
    Veriv::Box<Veriv::Vec3<T>> box;
    const size_t length = static_cast<size_t>(a.len());
    for (size_t i = 0; i < length; ++i)
        box.extendBy(a[i]);
    return box;
}

} // namespace Vexel

#endif
