/*
 * Resolves Python indices and masks into element reads and writes on a grid. Indexed forms go
 * through region(), which turns the tuple into a start, step and count per axis, and then loop
 * over that region themselves. Masked and choice forms first match lengths through common_lengths,
 * because the grid loops do not check them, and treat any nonzero int as selected. The flat forms
 * take a one-dimensional array laid out row by row.
 */
#ifndef VEXEL_FIXEDARRAY2DACCESS_H
#define VEXEL_FIXEDARRAY2DACCESS_H

// Sequence behaviour of FixedArray2D: index resolution, region reading,
// masked selection, assignment and element-wise choice. An index is a tuple
// of two items, each a slice or a Python int; an int selects extent 1, so
// two ints select a 1 x 1 region. Every test runs before the first element
// is written; results are new storage, read row by row (y outer, x inner).
// The forms over the whole grid (masks, choices) run through the grid loops
// (FixedArray2DLoops.h); a masked assignment writes the unselected elements
// back as they were. Included by FixedArray2D.h.

#include <core/PyErrors.h>
#include <core/PythonIndex.h>
#include <core/SliceIndices.h>

namespace Vexel {

template <class T>
size_t FixedArray2D<T>::canonical_index(Py_ssize_t index, size_t length) const
{
    return canonicalIndex(index, length);
}

template <class T>
void FixedArray2D<T>::extract_slice_indices(PyObject* index, size_t length, size_t& start, size_t& end,
                                            Py_ssize_t& step, size_t& slicelength) const
{
    extractSliceIndices(index, length, 0, start, end, step, slicelength);
}

// Resolves item 0 against the x length and item 1 against the y length. With exactlyTwoItems
// false, a longer tuple is accepted and its items after the second are ignored.
template <class T>
Region2D FixedArray2D<T>::region(PyObject* index, bool exactlyTwoItems) const
{
    // The type and size tests must come first: PyTuple_GET_SIZE and PyTuple_GET_ITEM check
    // neither.
    if (!PyTuple_Check(index))
        throwTypeError("Slice syntax error");
    const Py_ssize_t items = PyTuple_GET_SIZE(index);
    if (exactlyTwoItems ? items != 2 : items < 2)
        throwTypeError("Slice syntax error");
    Region2D r{};
    // end is only an output slot; the count bounds the loops. Starts are stored signed so that a
    // negative step works: start 4, step -1, count 3 visits 4, 3, 2.
    size_t start = 0, end = 0;
    extract_slice_indices(PyTuple_GET_ITEM(index, 0), m_lengthX, start, end, r.stepX, r.countX);
    r.startX = static_cast<Py_ssize_t>(start);
    extract_slice_indices(PyTuple_GET_ITEM(index, 1), m_lengthY, start, end, r.stepY, r.countY);
    r.startY = static_cast<Py_ssize_t>(start);
    return r;
}

// Returns a reference into the grid's storage, not a copy. j is resolved before i, so when both
// are bad the error comes from j.
template <class T>
T& FixedArray2D<T>::item(Py_ssize_t i, Py_ssize_t j)
{
    const size_t y = canonical_index(j, m_lengthY);
    const size_t x = canonical_index(i, m_lengthX);
    return (*this)(x, y);
}

template <class T>
FixedArray2D<T> FixedArray2D<T>::getslice(PyObject* index) const
{
    const Region2D r = region(index, true);
    // The result is packed whatever the source's strides or the slice's steps. A count of zero
    // gives an empty grid and the loops do nothing.
    FixedArray2D result(static_cast<Py_ssize_t>(r.countX), static_cast<Py_ssize_t>(r.countY), LeaveUninitialized);
    for (size_t b = 0; b < r.countY; ++b)
        for (size_t a = 0; a < r.countX; ++a)
            result(a, b) = (*this)(r.x(a), r.y(b));
    return result;
}

// Keeps the full lengths of the grid instead of compacting the selection: elements 5, 7 under mask
// 1, 0 give 5 and the default value.
template <class T>
FixedArray2D<T> FixedArray2D<T>::getslice_mask(const FixedArray2D<int>& mask) const
{
    // Called for its exception alone; the returned lengths are not needed.
    common_lengths(mask);
    const T fallback = FixedArrayDefaultValue<T>::value();
    return gridMap<T>([&](const T& e, int selected) { return selected ? e : fallback; }, *this, mask);
}

template <class T>
void FixedArray2D<T>::setitem_scalar(PyObject* index, const T& data)
{
    const Region2D r = region(index, true);
    for (size_t b = 0; b < r.countY; ++b)
        for (size_t a = 0; a < r.countX; ++a)
            (*this)(r.x(a), r.y(b)) = data;
}

template <class T>
void FixedArray2D<T>::setitem_scalar_mask(const FixedArray2D<int>& mask, const T& data)
{
    common_lengths(mask);
    gridUpdate(*this, [&](const T& e, int selected) { return selected ? data : e; }, mask);
}

template <class T>
void FixedArray2D<T>::setitem_vector(PyObject* index, const FixedArray2D& data)
{
    const Region2D r = region(index, false);
    // Shapes must match per axis, not just in total: a 3 x 2 region refuses a 2 x 3 grid.
    if (r.countX != data.m_lengthX || r.countY != data.m_lengthY)
        throwIndexError("Dimensions of source do not match destination");
    for (size_t b = 0; b < r.countY; ++b)
        for (size_t a = 0; a < r.countX; ++a)
            (*this)(r.x(a), r.y(b)) = data(a, b);
}

template <class T>
void FixedArray2D<T>::setitem_vector_mask(const FixedArray2D<int>& mask, const FixedArray2D& data)
{
    common_lengths(mask);
    // Tested by hand rather than through common_lengths so that a data mismatch has a different
    // message from a mask mismatch.
    if (data.m_lengthX != m_lengthX || data.m_lengthY != m_lengthY)
        throwIndexError("Dimensions of source data do not match destination");
    gridUpdate(*this, [](const T& e, int selected, const T& d) { return selected ? d : e; }, mask, data);
}

template <class T>
void FixedArray2D<T>::setitem_flat_vector(PyObject* index, const FixedArray<T>& data)
{
    const Region2D r = region(index, false);
    // countX * countY cannot overflow: neither exceeds its length.
    if (r.countX * r.countY != static_cast<size_t>(data.len()))
        throwIndexError("Dimensions of source data do not match destination");
    // Source elements are numbered within the region, not the grid: with countX 3, a = 1 and b = 2
    // reads data[7].
    for (size_t b = 0; b < r.countY; ++b)
        for (size_t a = 0; a < r.countX; ++a)
            (*this)(r.x(a), r.y(b)) = data[a + b * r.countX];
}

// Accepts data of either the whole grid's size or the number of selected elements. On a 2 x 2 grid
// whose mask selects (1, 0) and (0, 1), four values use data[1] and data[2], two values use
// data[0] and data[1], and three raise IndexError.
template <class T>
void FixedArray2D<T>::setitem_flat_vector_mask(const FixedArray2D<int>& mask, const FixedArray<T>& data)
{
    common_lengths(mask);
    const size_t n = static_cast<size_t>(data.len());
    if (n == m_size)
    {
        for (size_t y = 0; y < m_lengthY; ++y)
            for (size_t x = 0; x < m_lengthX; ++x)
                if (mask(x, y))
                    (*this)(x, y) = data[x + y * m_lengthX];
        return;
    }
    // Counting takes a separate pass so that a wrong length is refused before anything is written.
    size_t selected = 0;
    for (size_t y = 0; y < m_lengthY; ++y)
        for (size_t x = 0; x < m_lengthX; ++x)
            if (mask(x, y))
                ++selected;
    if (n != selected)
        throwIndexError("Dimensions of source data do not match destination either masked or unmasked");
    // k advances only on selected elements, so the values are consumed in row order and this pass
    // depends on running sequentially.
    size_t k = 0;
    for (size_t y = 0; y < m_lengthY; ++y)
        for (size_t x = 0; x < m_lengthX; ++x)
            if (mask(x, y))
                (*this)(x, y) = data[k++];
}

template <class T>
FixedArray2D<T> FixedArray2D<T>::ifelse_scalar(const FixedArray2D<int>& choice, const T& other) const
{
    common_lengths(choice);
    return gridMap<T>([&](const T& e, int chosen) { return chosen ? e : other; }, *this, choice);
}

template <class T>
FixedArray2D<T> FixedArray2D<T>::ifelse_vector(const FixedArray2D<int>& choice, const FixedArray2D& other) const
{
    // Both operands are tested against this grid, which makes all three agree before the loop
    // reads them together.
    common_lengths(choice);
    common_lengths(other);
    return gridMap<T>([](const T& e, int chosen, const T& o) { return chosen ? e : o; }, *this, choice, other);
}

} // namespace Vexel

#endif
