#ifndef VEXEL_VEC3ARRAYCOMPONENT_H
#define VEXEL_VEC3ARRAYCOMPONENT_H

// The component views x, y, z of a Vec3 array: an array of the base type
// over one component of every element, sharing the elements' storage and
// keeping it alive. A view of a masked reference follows its selection: it
// shares the reference's mask, so view element i is a component of the i-th
// selected element and is itself a masked reference.

#include <core/FixedArray.h>
#include <veriv/Vec3.h>

#include <cstddef>

namespace Vexel {

template <class T, int Component>
FixedArray<T> vec3ArrayComponent(FixedArray<Veriv::Vec3<T>>& a)
{
    static_assert(Veriv::hasPackedVec3Layout<T> && Component >= 0 && Component < 3);
    // Storage positions count from the array's first stored element, also
    // for a masked reference; no element and no mask entry is read here.
    const size_t stored = a.isMaskedReference() ? a.unmaskedLength() : static_cast<size_t>(a.len());
    T* components = reinterpret_cast<T*>(a.data());
    if (stored > 0)
        components += Component;
    return FixedArray<T>(components, static_cast<Py_ssize_t>(3 * a.stride()), a);
}

} // namespace Vexel

#endif
