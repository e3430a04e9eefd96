/*
 * Implements reading, assigning and selecting on top of element runs, which hide an array's mask
 * and stride from the loops. An index or slice is first resolved against the visible length, then
 * lengths are compared, and only then are elements visited. Work whose elements are independent
 * goes through visitApart, which may use the pool; loops that depend on a mask, a running counter
 * or overlapping storage use visit, in index order.
 */
#ifndef VEXEL_FIXEDARRAYACCESS_H
#define VEXEL_FIXEDARRAYACCESS_H

// Sequence behaviour of FixedArray: index normalisation, slice decoding,
// element and slice reading, assignment through indices, slices and masks,
// and element-wise selection. Every check runs before the first element is
// written. Included by FixedArray.h.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ElementRun.h"
#include "PyErrors.h"
#include "PythonIndex.h"
#include "SliceIndices.h"
#include "TouchedBytes.h"

namespace Vexel {

// The limit is the visible length, so in a masked reference an index counts the chosen elements,
// not storage positions.
template <class T>
size_t FixedArray<T>::canonical_index(Py_ssize_t index) const
{
    return canonicalIndex(index, m_length);
}

template <class T>
void FixedArray<T>::extract_slice_indices(PyObject* index, size_t& start, size_t& end,
                                          Py_ssize_t& step, size_t& slicelength) const
{
    extractSliceIndices(index, m_length, -1, start, end, step, slicelength);
}

// The result is packed and independent of this array. With start 8, step -3 and slicelength 3,
// elements 8, 5 and 2 become elements 0, 1 and 2. It can start uninitialized because the copy
// fills all slicelength elements.
template <class T>
FixedArray<T> FixedArray<T>::getslice(PyObject* index) const
{
    size_t start = 0, end = 0, slicelength = 0;
    Py_ssize_t step = 0;
    extract_slice_indices(index, start, end, step, slicelength);
    FixedArray result(static_cast<Py_ssize_t>(slicelength), LeaveUninitialized);
    detail::elementRun(*this).copyApart(start, step, slicelength, result.m_data);
    return result;
}

template <class T>
FixedArray<T> FixedArray<T>::getslice_mask(const FixedArray<int>& mask)
{
    return FixedArray(*this, mask);
}

template <class T>
void FixedArray<T>::setitem_scalar(PyObject* index, const T& data)
{
    size_t start = 0, end = 0, slicelength = 0;
    Py_ssize_t step = 0;
    extract_slice_indices(index, start, end, step, slicelength);
    // data may refer to an element of this very array, which the loop could overwrite while others
    // still need it; the copy fixes the value first.
    const T value = data;
    detail::elementRun(*this).visitApart(start, step, slicelength, [&value](size_t, T& element) { element = value; });
}

template <class T>
void FixedArray<T>::setitem_scalar_mask(const FixedArray<int>& mask, const T& data)
{
    // Called only for its exception. Passing false also lets a masked reference accept a mask as
    // long as the array it was taken from.
    common_length(mask, false);
    const T value = data;
    const auto self = detail::elementRun(*this);
    // Every element the reference shows is written here; the mask's entries are not read, and a
    // mask of the unmasked length would not line up with i anyway.
    if (isMaskedReference())
    {
        self.visit(0, 1, m_length, [&value](size_t, T& element) { element = value; });
        return;
    }
    const auto chosen = detail::elementRun(mask);
    // For T = int the mask may share this array's storage. Visiting in index order reads entry i
    // just before element i is written.
    self.visit(0, 1, m_length, [&value, &chosen](size_t i, T& element) {
        if (chosen.at(i))
            element = value;
    });
}

template <class T>
void FixedArray<T>::setitem_vector(PyObject* index, const FixedArray& data)
{
    size_t start = 0, end = 0, slicelength = 0;
    Py_ssize_t step = 0;
    extract_slice_indices(index, start, end, step, slicelength);
    if (static_cast<size_t>(data.len()) != slicelength)
        throwIndexError("Dimensions of source do not match destination");
    const auto source = detail::elementRun(data);
    const auto self = detail::elementRun(*this);
    T* const to = self.plainRun(start, step);
    // Copying forward is not allowed when the destination starts inside the source. With 1 2 3 4 5
    // 6, copying four elements from position 0 to position 2 goes to the element loop, which reads
    // values already written and gives 1 2 1 2 1 2; a block copy could give 1 2 1 2 3 4.
    const T* const from = source.plainRun(0, 1);
    // A plain copy where it reads each element before it is written, as the
    // element loop does: apart, or written from below.
    if (to && from && (to <= from || from + slicelength <= to))
    {
        std::copy_n(from, slicelength, to);
        return;
    }
    // Apart, the elements may be copied in any order, on the pool; else in
    // index order, each read just before the write of its index.
    const bool apart = !detail::touchedBytes(*this).meets(detail::touchedBytes(data));
    // Takes the reader as a parameter so that both source layouts share the choice between pool
    // and index order.
    const auto copy = [&](auto read) {
        if (apart)
            self.visitApart(start, step, slicelength, [read](size_t k, T& element) { element = read(k); });
        else
            self.visit(start, step, slicelength, [read](size_t k, T& element) { element = read(k); });
    };
    // Whether the source has a mask table is decided once here, not for each element. The readers
    // capture plain pointers and the stride by value.
    const T* const first = source.first;
    const size_t firstStride = source.stride;
    if (const size_t* indices = source.indices)
        copy([first, firstStride, indices](size_t k) { return first[indices[k] * firstStride]; });
    else
        copy([first, firstStride](size_t k) { return first[k * firstStride]; });
}

// Accepts data in two forms. With mask 0 1 1 0, data a b c d puts b and c at positions 1 and 2,
// while data x y puts x and y there. If the mask picks every element, both forms mean the same.
template <class T>
void FixedArray<T>::setitem_vector_mask(const FixedArray<int>& mask, const FixedArray& data)
{
    if (isMaskedReference())
        Zid::throwExc<Zid::ArgExc>("We don't support setting item masks for masked reference arrays.");
    if (mask.len() != len())
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    const auto self = detail::elementRun(*this);
    const auto chosen = detail::elementRun(mask);
    const auto source = detail::elementRun(data);
    if (data.len() == len())
    {
        self.visit(0, 1, m_length, [&chosen, &source](size_t i, T& element) {
            if (chosen.at(i))
                element = source.at(i);
        });
        return;
    }
    // Counting comes before the writing loop so that data of a wrong length throws with the array
    // unchanged. Any nonzero entry counts as one pick, negative ones included.
    size_t count = 0;
    chosen.visit(0, 1, m_length, [&count](size_t, const int& pick) { count += pick != 0; });
    if (static_cast<size_t>(data.len()) != count)
        Zid::throwExc<Zid::ArgExc>("Dimensions of source data do not match destination either masked or unmasked");
    // k moves on only at a picked element, so this loop relies on being run in index order and
    // cannot be split over threads.
    size_t k = 0;
    self.visit(0, 1, m_length, [&chosen, &source, &k](size_t i, T& element) {
        if (chosen.at(i))
            element = source.at(k++);
    });
}

// Builds a new packed array and leaves this one unchanged. The choice must match the visible
// length exactly; the looser rule of common_length for masked references does not apply.
template <class T>
FixedArray<T> FixedArray<T>::ifelse_scalar(const FixedArray<int>& choice, const T& other)
{
    if (choice.len() != len())
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    FixedArray result(len(), LeaveUninitialized);
    T* const out = result.m_data;
    const auto chosen = detail::elementRun(choice);
    const T otherValue = other;
    detail::elementRun(*this).visit(0, 1, m_length, [out, &chosen, &otherValue](size_t i, const T& element) {
        out[i] = chosen.at(i) ? element : otherValue;
    });
    return result;
}

// With choice 1 0 2, elements a b c and alternatives x y z, the result is a y c: any nonzero entry
// keeps this array's element.
template <class T>
FixedArray<T> FixedArray<T>::ifelse_vector(const FixedArray<int>& choice, const FixedArray& other)
{
    if (choice.len() != len() || other.len() != len())
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    FixedArray result(len(), LeaveUninitialized);
    T* const out = result.m_data;
    const auto chosen = detail::elementRun(choice);
    const auto alternative = detail::elementRun(other);
    detail::elementRun(*this).visit(0, 1, m_length, [out, &chosen, &alternative](size_t i, const T& element) {
        out[i] = chosen.at(i) ? element : alternative.at(i);
    });
    return result;
}

// Returns this array's visible length or throws. A masked reference showing 3 of 10 elements
// accepts a length of 3, and also 10 when strict is false; the answer is 3 both times, so the
// caller must itself tell which length other has before indexing it.
template <class T>
template <class S>
size_t FixedArray<T>::common_length(const FixedArray<S>& other, bool strict) const
{
    if (other.len() == len())
        return m_length;
    if (!strict && isMaskedReference() && static_cast<size_t>(other.len()) == m_unmaskedLength)
        return m_length;
    Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
}

} // namespace Vexel

#endif
