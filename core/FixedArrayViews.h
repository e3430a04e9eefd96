/*
 * Builds arrays that allocate no element storage: each constructor takes a pointer to existing
 * elements, and a copied handle, where there is one, goes along with the view. Masked references
 * add a table of chosen positions, which a view made from another array's layout takes over.
 */
#ifndef VEXEL_FIXEDARRAYVIEWS_H
#define VEXEL_FIXEDARRAYVIEWS_H

// Arrays over storage that exists already: views and masked references.
// Included by FixedArray.h.

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

template <class T>
FixedArray<T>::FixedArray(T* ptr, Py_ssize_t length, Py_ssize_t stride)
    : m_data(ptr), m_length(static_cast<size_t>(length)), m_stride(static_cast<size_t>(stride)),
      m_unmaskedLength(0)
{
    // The initializers have already cast length to unsigned, so the sign is tested on the signed
    // parameter.
    if (length < 0)
        Zid::throwExc<Zid::LogicExc>("Fixed array length must be non-negative");
    if (stride <= 0)
        Zid::throwExc<Zid::LogicExc>("Fixed array stride must be positive");
}

template <class T>
FixedArray<T>::FixedArray(T* ptr, Py_ssize_t length, Py_ssize_t stride, boost::any handle)
    : m_data(ptr), m_length(static_cast<size_t>(length)), m_stride(static_cast<size_t>(stride)),
      m_handle(std::move(handle)), m_unmaskedLength(0)
{
    if (stride <= 0)
        Zid::throwExc<Zid::LogicExc>("Fixed array stride must be positive");
}

// Takes the other array's length, handle and mask indices, so both select the same positions, also
// when layout is a masked reference.
template <class T>
template <class S>
FixedArray<T>::FixedArray(T* ptr, Py_ssize_t stride, const FixedArray<S>& layout)
    : m_data(ptr), m_length(layout.m_length), m_stride(static_cast<size_t>(stride)),
      m_handle(layout.m_handle), m_maskIndices(layout.m_maskIndices),
      m_unmaskedLength(layout.m_unmaskedLength)
{
    if (stride <= 0)
        Zid::throwExc<Zid::LogicExc>("Fixed array stride must be positive");
}

template <class T>
FixedArray<T>::FixedArray(FixedArray& source, const FixedArray<int>& mask)
    : m_data(source.m_data), m_length(0), m_stride(source.m_stride), m_handle(source.m_handle),
      m_unmaskedLength(0)
{
    // The indices built below are positions in unmasked storage; a masked source would need them
    // mapped through its own.
    if (source.isMaskedReference())
        Zid::throwExc<Zid::NoImplExc>("Masking an already-masked FixedArray not supported yet (SQ27000)");
    const size_t length = source.m_length;
    if (static_cast<size_t>(mask.len()) != length)
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    m_unmaskedLength = length;

    // Two passes over the mask: the first counts, so that the table is allocated at its exact
    // size, and the second fills it. Mask {0, 5, 0, -1} gives indices {1, 3}, length 2 and
    // unmasked length 4.
    const auto selection = detail::elementRun(mask);
    size_t count = 0;
    selection.visit(0, 1, length, [&count](size_t, const int& chosen) { count += chosen != 0; });

    boost::shared_array<size_t> indices(new size_t[count]);
    size_t* const out = indices.get();
    size_t k = 0;
    selection.visit(0, 1, length, [out, &k](size_t j, const int& chosen) {
        if (chosen)
            out[k++] = j;
    });
    m_maskIndices = indices;
    m_length = count;
}

} // namespace Vexel

#endif
