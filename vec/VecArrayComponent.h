#ifndef VEXEL_VECARRAYCOMPONENT_H
#define VEXEL_VECARRAYCOMPONENT_H

// The component views of a vector array (x, y, z, ...): an array of the
// base type over one component of every element, sharing the elements'
// storage and keeping it alive. A view of a masked reference follows its
// selection: it shares the reference's mask, so view element i is a
// component of the i-th selected element and is itself a masked reference.

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

namespace Vexel {

// The vector is exactly its components stored back to back.
template <class V>
inline constexpr bool hasPackedComponents = sizeof(V) == V::dimensions() * sizeof(typename V::BaseType) &&
                                            std::is_standard_layout_v<V> && std::is_trivially_copyable_v<V>;

template <class V, int Component>
FixedArray<typename V::BaseType> vecArrayComponent(FixedArray<V>& a)
{
    using T = typename V::BaseType;
    static_assert(hasPackedComponents<V> && Component >= 0 && Component < V::dimensions());
    // Storage positions count from the array's first stored element, also
    // for a masked reference; no element and no mask entry is read here.
    const size_t stored = a.isMaskedReference() ? a.unmaskedLength() : static_cast<size_t>(a.len());
    T* components = reinterpret_cast<T*>(a.data());
    if (stored > 0)
        components += Component;
    return FixedArray<T>(components, static_cast<Py_ssize_t>(V::dimensions() * a.stride()), a);
}

} // namespace Vexel

#endif
