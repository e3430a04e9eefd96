/*
 * Builds arrays whose elements are indices into a string table, and reads, slices and assigns them
 * as strings. The creating functions fill fresh index storage and a fresh table, then hand both to
 * a new array that shares their ownership through handles. Assignments resolve the selection and
 * check lengths first, then intern the incoming strings in the array's own table and store the
 * resulting indices. An index has meaning only with the table it came from, so strings are what
 * pass between arrays.
 */
#include "StringArray.h"

#include "PyErrors.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <boost/shared_array.hpp>
#include <boost/shared_ptr.hpp>

namespace Vexel {

namespace {

// Index storage and an empty table for a new array. Both are released if
// anything throws before the array takes them over.
template <class T>
struct FreshStorage
{
    explicit FreshStorage(size_t length)
        : indices(new StringTableIndex[length]), table(new StringTableT<T>)
    {
    }

    StringArrayT<T>* makeArray(size_t length) const
    {
        // The two boost::any handles hold copies of the shared pointers, so the storage and the
        // table outlive this FreshStorage once the array exists.
        return new StringArrayT<T>(*table, indices.get(), length, 1, boost::any(indices),
                                   boost::any(table));
    }

    boost::shared_array<StringTableIndex> indices;
    boost::shared_ptr<StringTableT<T>> table;
};

struct Selection
{
    size_t start = 0;
    size_t end = 0;
    Py_ssize_t step = 0;
    size_t length = 0;

    // A negative step works through unsigned wraparound: reversing 5 elements gives start 4 and
    // step -1, so i = 1 adds the largest size_t to 4 and lands on 3.
    size_t position(size_t i) const { return start + i * step; }
};

} // namespace

template <class T>
StringArrayT<T>::StringArrayT(StringTableType& table, StringTableIndex* ptr, size_t length,
                              size_t stride, boost::any handle, boost::any tableHandle)
    : FixedArray<StringTableIndex>(ptr, static_cast<Py_ssize_t>(length),
                                   static_cast<Py_ssize_t>(stride), std::move(handle)),
      m_table(table),
      m_tableHandle(std::move(tableHandle))
{
}

// This form passes the base no handle for the index storage; the table's owner is the one handle
// it takes.
template <class T>
StringArrayT<T>::StringArrayT(StringTableType& table, StringTableIndex* ptr, size_t length,
                              size_t stride, boost::any tableHandle)
    : FixedArray<StringTableIndex>(ptr, static_cast<Py_ssize_t>(length),
                                   static_cast<Py_ssize_t>(stride)),
      m_table(table),
      m_tableHandle(std::move(tableHandle))
{
}

// The copy refers to the same table as other, so a string interned through either array is added
// to the table of both. Copying the handle keeps that table alive when other is destroyed first.
template <class T>
StringArrayT<T>::StringArrayT(const StringArrayT& other)
    : FixedArray<StringTableIndex>(other), m_table(other.m_table), m_tableHandle(other.m_tableHandle)
{
}

// The table handle goes before the base and its index storage.
template <class T>
StringArrayT<T>::~StringArrayT() = default;

template <class T>
StringArrayT<T>* StringArrayT<T>::createUniformArray(const T& value, size_t length)
{
    FreshStorage<T> fresh(length);
    // Interned also for an empty array, so the table always holds the value.
    const StringTableIndex index = fresh.table->intern(value);
    for (size_t i = 0; i < length; ++i)
        fresh.indices[i] = index;
    return fresh.makeArray(length);
}

template <class T>
StringArrayT<T>* StringArrayT<T>::createDefaultArray(size_t length)
{
    return createUniformArray(T(), length);
}

template <class T>
StringArrayT<T>* StringArrayT<T>::createFromRawArray(const T* strings, size_t length)
{
    FreshStorage<T> fresh(length);
    for (size_t i = 0; i < length; ++i)
        fresh.indices[i] = fresh.table->intern(strings[i]);
    return fresh.makeArray(length);
}

template <class T>
T StringArrayT<T>::getitem_string(Py_ssize_t index) const
{
    return stringAt(canonical_index(index));
}

// The result gets a table of its own, filled from the selected strings alone, so later assignments
// to it leave this array's table untouched. On 5 elements, the slice 4:0:-2 gives start 4 and
// length 2, which reads positions 4 and 2.
template <class T>
StringArrayT<T>* StringArrayT<T>::getslice_string(PyObject* index) const
{
    Selection s;
    extract_slice_indices(index, s.start, s.end, s.step, s.length);
    FreshStorage<T> fresh(s.length);
    for (size_t i = 0; i < s.length; ++i)
        fresh.indices[i] = fresh.table->intern(stringAt(s.position(i)));
    return fresh.makeArray(s.length);
}

template <class T>
void StringArrayT<T>::setitem_string_scalar(PyObject* index, const T& value)
{
    Selection s;
    // Resolved before interning, so an index that raises here leaves the table as it was.
    extract_slice_indices(index, s.start, s.end, s.step, s.length);
    // Interned also when the selection is empty.
    const StringTableIndex interned = m_table.intern(value);
    for (size_t i = 0; i < s.length; ++i)
        (*this)[s.position(i)] = interned;
}

template <class T>
void StringArrayT<T>::setitem_string_scalar_mask(const FixedArray<int>& mask, const T& value)
{
    const size_t length = static_cast<size_t>(len());
    if (static_cast<size_t>(mask.len()) != length)
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    // One intern serves every selected element, and it happens even when the mask selects none.
    const StringTableIndex interned = m_table.intern(value);
    for (size_t i = 0; i < length; ++i)
        if (mask[i])
            (*this)[i] = interned;
}

template <class T>
void StringArrayT<T>::setitem_string_vector(PyObject* index, const StringArrayT& data)
{
    Selection s;
    extract_slice_indices(index, s.start, s.end, s.step, s.length);
    // A slice assignment cannot resize the array, so the lengths must match exactly, and a
    // mismatch raises before any element is written.
    if (static_cast<size_t>(data.len()) != s.length)
        throwIndexError("Dimensions of source do not match destination");
    // Strings carry over, never indices; with data being this array, later
    // steps read what earlier ones wrote.
    for (size_t i = 0; i < s.length; ++i)
        (*this)[s.position(i)] = m_table.intern(data.stringAt(i));
}

// Accepts data in two layouts. With the mask 1, 0, 1, 0, 0, data of length 5 is read at the
// positions written, 0 and 2, while data of length 2 is packed: its element 0 goes to position 0
// and its element 1 to position 2. Any other length raises IndexError.
template <class T>
void StringArrayT<T>::setitem_string_vector_mask(const FixedArray<int>& mask, const StringArrayT& data)
{
    const size_t length = static_cast<size_t>(len());
    if (static_cast<size_t>(mask.len()) != length)
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    const size_t dataLength = static_cast<size_t>(data.len());
    // If the mask selects every element, both layouts read the same strings, so testing the full
    // length first changes nothing.
    if (dataLength == length)
    {
        for (size_t i = 0; i < length; ++i)
            if (mask[i])
                (*this)[i] = m_table.intern(data.stringAt(i));
        return;
    }
    // Counted in a pass of its own, so that a wrong data length is refused before the first write.
    size_t selected = 0;
    for (size_t i = 0; i < length; ++i)
        if (mask[i])
            ++selected;
    if (dataLength != selected)
        throwIndexError("Dimensions of source data do not match destination either masked or unmasked");
    // k moves on only at selected elements, and the check above keeps it below dataLength.
    for (size_t i = 0, k = 0; i < length; ++i)
        if (mask[i])
            (*this)[i] = m_table.intern(data.stringAt(k++));
}

// The member templates are defined in this source file, so other sources can link only against the
// element types instantiated here.
template class StringArrayT<std::string>;
template class StringArrayT<std::wstring>;

} // namespace Vexel
