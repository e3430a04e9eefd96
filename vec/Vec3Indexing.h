#ifndef VEXEL_VEC3INDEXING_H
#define VEXEL_VEC3INDEXING_H

// The Vec3 classes as sequences of three numbers. An index is any Python
// int; a negative one counts from the end, and one outside -3 to 2 raises
// IndexError "Index out of range". No iterator is defined: iteration runs
// on __getitem__ and stops at that IndexError.

#include <Python.h>

#include <core/PyErrors.h>
#include <core/PythonIndex.h>
#include <veriv/Vec3.h>

namespace Vexel {

namespace detail {

inline int vec3ComponentIndex(PythonIndex index)
{
    Py_ssize_t i = index.value();
    if (i < 0)
        i += 3;
    if (i < 0 || i >= 3)
        throwIndexError("Index out of range");
    return static_cast<int>(i);
}

} // namespace detail

template <class T>
Py_ssize_t vec3Len(const Veriv::Vec3<T>&)
{
    return 3;
}

template <class T>
T vec3GetItem(Veriv::Vec3<T>& v, PythonIndex index)
{
    return v[detail::vec3ComponentIndex(index)];
}

template <class T>
void vec3SetItem(Veriv::Vec3<T>& v, PythonIndex index, const T& value)
{
    v[detail::vec3ComponentIndex(index)] = value;
}

} // namespace Vexel

#endif
