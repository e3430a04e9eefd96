#ifndef VEXEL_VECARRAYCOMPONENT_H
#define VEXEL_VECARRAYCOMPONENT_H

// The component views of a vector array (x, y, z, ...): an array of the
// base type over one component of every element, sharing the elements'
// storage and keeping it alive. A view of a masked reference follows its
// selection: it shares the reference's mask, so view element i is a
// component of the i-th selected element and is itself a masked reference.
// The same holds for any element made of packed values of one type.

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

namespace Vexel {

// The element is exactly Components values of T stored back to back.
template <class E, class T, int Components>
inline constexpr bool hasPackedElement = sizeof(E) == Components * sizeof(T) && std::is_standard_layout_v<E> &&
                                         std::is_trivially_copyable_v<E>;

// The vector is exactly its components stored back to back.
template <class V>
inline constexpr bool hasPackedComponents = hasPackedElement<V, typename V::BaseType, V::dimensions()>;

// The view of component Component of every element of a, for any element of
// Components packed values of T.
template <class T, int Components, int Component, class E>
FixedArray<T> elementComponentView(FixedArray<E>& a)
{
    static_assert(hasPackedElement<E, T, Components> && Component >= 0 && Component < Components);
    // Storage positions count from the array's first stored element, also
    // for a masked reference; no element and no mask entry is read here.
    const size_t stored = a.isMaskedReference() ? a.unmaskedLength() : static_cast<size_t>(a.len());
    T* components = reinterpret_cast<T*>(a.data());
    if (stored > 0)
        components += Component;
    return FixedArray<T>(components, static_cast<Py_ssize_t>(Components * a.stride()), a);
}

template <class V, int Component>
FixedArray<typename V::BaseType> vecArrayComponent(FixedArray<V>& a)
{
    return elementComponentView<typename V::BaseType, V::dimensions(), Component>(a);
}

} // namespace Vexel

#endif
