/*
 * Holds a typed array for Python whose elements may lie packed, spaced by a stride, or picked out
 * by a table of indices. Constructors that take only a length or a value, or convert from another
 * element type, allocate packed storage; copying and assigning take over the pointer, handle and
 * table instead, so a write through one array shows in the others. Element access maps an index
 * through the table, if there is one, and then scales it by the stride.
 */
#ifndef VEXEL_FIXEDARRAY_H
#define VEXEL_FIXEDARRAY_H

// A fixed-length, strided, optionally masked array whose storage is owned
// through a shared handle. Copies, masked references and views share storage.

#include <Python.h>

#include <boost/any.hpp>
#include <boost/python/class_fwd.hpp>
#include <boost/python/errors.hpp>
#include <boost/shared_array.hpp>

#include "ArrayStorage.h"
#include "ElementRun.h"

#include <cstddef>

#include "ElementCast.h"
#include "FixedArrayDefaultValue.h"


namespace Vexel {

// A type of its own keeps this constructor apart from the one taking a value and a length: for T =
// int, a plain 0 as second argument would be read as that length.
enum Uninitialized
{
    LeaveUninitialized = 0
};

template <class T>
class FixedArray
{
  public:
    using value_type = T;
    using PythonClass = boost::python::class_<FixedArray<T>>;

    // Masked reference: the elements of source whose mask entry is nonzero.
    FixedArray(FixedArray& source, const FixedArray<int>& mask);
    FixedArray(const T& initialValue, Py_ssize_t length);
    FixedArray(const FixedArray& other);
    FixedArray(T* ptr, Py_ssize_t length, Py_ssize_t stride);
    FixedArray(T* ptr, Py_ssize_t length, Py_ssize_t stride, boost::any handle);
    // View laid out as layout's elements are: its length, handle, mask and
    // unmasked length, with storage position p at ptr + p * stride.
    template <class S>
    FixedArray(T* ptr, Py_ssize_t stride, const FixedArray<S>& layout);
    explicit FixedArray(Py_ssize_t length);
    FixedArray(Py_ssize_t length, Uninitialized);
    template <class S>
    explicit FixedArray(const FixedArray<S>& other);

    ~FixedArray();

    const FixedArray& operator=(const FixedArray& other);

    // Raw addressing through mask and stride, unchecked.
    T& operator[](size_t i) { return m_data[storageIndex(i) * m_stride]; }
    const T& operator[](size_t i) const { return m_data[storageIndex(i) * m_stride]; }

    const boost::any& handle() const { return m_handle; }
    size_t stride() const { return m_stride; }

    // The name of the array class of T: an array row of a class table
    // defines it (core/ClassTableRow.h).
    static const char* name();

    // Indexing, slicing, assignment and selection (FixedArrayAccess.h).
    size_t canonical_index(Py_ssize_t index) const;
    void extract_slice_indices(PyObject* index, size_t& start, size_t& end, Py_ssize_t& step,
                               size_t& slicelength) const;

    // The reference points into shared storage, so assigning through it changes the element for
    // every array that shares it.
    T& getitem(Py_ssize_t index) { return (*this)[canonical_index(index)]; }
    const T& getitem(Py_ssize_t index) const { return (*this)[canonical_index(index)]; }

    // Slicing by index copies the elements into a new array, while getslice_mask returns a masked
    // reference to this array's storage and is therefore not const.
    FixedArray getslice(PyObject* index) const;
    FixedArray getslice_mask(const FixedArray<int>& mask);

    void setitem_scalar(PyObject* index, const T& data);
    void setitem_scalar_mask(const FixedArray<int>& mask, const T& data);
    void setitem_vector(PyObject* index, const FixedArray& data);
    void setitem_vector_mask(const FixedArray<int>& mask, const FixedArray& data);

    FixedArray ifelse_scalar(const FixedArray<int>& choice, const T& other);
    FixedArray ifelse_vector(const FixedArray<int>& choice, const FixedArray& other);

    Py_ssize_t len() const { return static_cast<Py_ssize_t>(m_length); }
    size_t unmaskedLength() const { return m_unmaskedLength; }
    bool isMaskedReference() const { return m_maskIndices.get() != nullptr; }
    // Valid only for a masked reference, since the table is read without testing that it exists.
    // For such an array, element i is direct_index(raw_ptr_index(i)).
    size_t raw_ptr_index(size_t i) const { return m_maskIndices[i]; }

    // Takes a storage position, not an element index: the stride is applied but the mask is
    // bypassed.
    T& direct_index(size_t i) { return m_data[i * m_stride]; }
    const T& direct_index(size_t i) const { return m_data[i * m_stride]; }

    template <class S>
    size_t common_length(const FixedArray<S>& other, bool strict) const;

    // Creates the Python class with the members common to every array class
    // (FixedArrayRegister.h).
    static PythonClass register_(const char* doc);

    // Direct, unchecked views used by the vectorized loops.
    T* data() const { return m_data; }
    // Null when the array is not masked. The pointer does not share ownership, so it must not
    // outlive the arrays that hold the table.
    const size_t* maskIndices() const { return m_maskIndices.get(); }

  private:
    // Gives the position before the stride is applied. With table {1, 4} and stride 2, element 1
    // has position 4 and lies at m_data[8].
    size_t storageIndex(size_t i) const { return m_maskIndices ? m_maskIndices[i] : i; }
    void allocate(size_t length);

    // Each element type makes an unrelated class, so members that take a FixedArray<S> need this
    // to reach its private fields.
    template <class S>
    friend class FixedArray;

    // Storage position 0, which in a masked reference need not be an element of the array. It owns
    // nothing; m_handle keeps the memory alive.
    T* m_data;
    // The number of elements visible through the mask, and so the limit for indices and slices.
    size_t m_length;
    // Counted in elements of T, not in bytes.
    size_t m_stride;
    boost::any m_handle;
    boost::shared_array<size_t> m_maskIndices;
    // Lets a masked reference accept operands as long as the array it was taken from (see
    // common_length); 0 in arrays that allocate their own storage.
    size_t m_unmaskedLength;
};

// The handle keeps a copy of the shared pointer, so the storage outlives the local one and m_data
// stays valid. Length and stride are left to the calling constructor.
template <class T>
void FixedArray<T>::allocate(size_t length)
{
    boost::shared_array<T> storage = allocateArrayStorage<T>(length);
    m_handle = storage;
    m_data = storage.get();
}

template <class T>
FixedArray<T>::FixedArray(Py_ssize_t length)
    : m_data(nullptr), m_length(static_cast<size_t>(length)), m_stride(1), m_unmaskedLength(0)
{
    allocate(m_length);
    const T value = FixedArrayDefaultValue<T>::value();
    for (size_t i = 0; i < m_length; ++i)
        m_data[i] = value;
}

// The caller must write each element before it is read. It suits results that are filled
// completely right after, as in getslice and the ifelse methods.
template <class T>
FixedArray<T>::FixedArray(Py_ssize_t length, Uninitialized)
    : m_data(nullptr), m_length(static_cast<size_t>(length)), m_stride(1), m_unmaskedLength(0)
{
    allocate(m_length);
}

template <class T>
FixedArray<T>::FixedArray(const T& initialValue, Py_ssize_t length)
    : m_data(nullptr), m_length(static_cast<size_t>(length)), m_stride(1), m_unmaskedLength(0)
{
    allocate(m_length);
    for (size_t i = 0; i < m_length; ++i)
        m_data[i] = initialValue;
}

// Shares the elements rather than duplicating them. The template constructor below does not take
// over for S = T, because a template is never a copy constructor.
template <class T>
FixedArray<T>::FixedArray(const FixedArray& other)
    : m_data(other.m_data),
      m_length(other.m_length),
      m_stride(other.m_stride),
      m_handle(other.m_handle),
      m_maskIndices(other.m_maskIndices),
      m_unmaskedLength(other.m_unmaskedLength)
{
}

// Duplicates the elements and drops the layout: a masked reference showing 3 of 10 elements
// becomes a packed array of length 3. The new storage cannot overlap the source and each index
// writes only its own slot, so the order of visits does not matter.
template <class T>
template <class S>
FixedArray<T>::FixedArray(const FixedArray<S>& other)
    : m_data(nullptr), m_length(static_cast<size_t>(other.len())), m_stride(1), m_unmaskedLength(0)
{
    allocate(m_length);
    T* const out = m_data;
    detail::elementRun(other).visitApart(0, 1, m_length,
                                         [out](size_t i, const S& element) { out[i] = elementCast<T>(element); });
}

template <class T>
FixedArray<T>::~FixedArray()
{
    m_maskIndices.reset();
}

// Rebinds this array to the other's storage and writes no element; the length may change.
// Replacing the handle can free the old storage, if this was its last owner.
template <class T>
const FixedArray<T>& FixedArray<T>::operator=(const FixedArray& other)
{
    if (&other == this)
        return *this;
    m_data = other.m_data;
    m_length = other.m_length;
    m_stride = other.m_stride;
    m_handle = other.m_handle;
    m_unmaskedLength = other.m_unmaskedLength;
    m_maskIndices = other.m_maskIndices;
    return *this;
}

} // namespace Vexel

#include "FixedArrayViews.h"
#include "FixedArrayAccess.h"

#endif
