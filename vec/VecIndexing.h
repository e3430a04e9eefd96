#ifndef VEXEL_VECINDEXING_H
#define VEXEL_VECINDEXING_H

// The vector classes as sequences of n numbers. An index is any Python int;
// a negative one counts from the end, and one outside -n to n-1 raises
// IndexError "Index out of range". No iterator is defined: iteration runs
// on __getitem__ and stops at that IndexError.

#include <Python.h>

#include <core/PyErrors.h>
#include <core/PythonIndex.h>

namespace Vexel {

namespace detail {

inline int vecComponentIndex(PythonIndex index, int dimensions)
{
    Py_ssize_t i = index.value();
    if (i < 0)
        i += dimensions;
    if (i < 0 || i >= dimensions)
        throwIndexError("Index out of range");
    return static_cast<int>(i);
}

} // namespace detail

// The dimension as the classes whose table asks for an unsigned result give it.
template <class V>
unsigned int vecDimensions()
{
    return static_cast<unsigned int>(V::dimensions());
}

template <class V>
Py_ssize_t vecLen(const V&)
{
    return V::dimensions();
}

template <class V>
typename V::BaseType vecGetItem(V& v, PythonIndex index)
{
    return v[detail::vecComponentIndex(index, V::dimensions())];
}

template <class V>
void vecSetItem(V& v, PythonIndex index, const typename V::BaseType& value)
{
    v[detail::vecComponentIndex(index, V::dimensions())] = value;
}

} // namespace Vexel

#endif
