#ifndef VEXEL_STRINGARRAY_H
#define VEXEL_STRINGARRAY_H

// Arrays of strings stored as indices into a string table. A fresh array
// (factory, Python constructor, slice) gets a table of its own; a copy shares
// the table and the index storage of its source. Assignments intern their
// strings into the array's own table.

#include <boost/any.hpp>

#include <cstddef>
#include <string>

#include "FixedArray.h"
#include "StringTable.h"
#include "StringTableIndex.h"

namespace Vexel {

template <class T>
class StringArrayT : public FixedArray<StringTableIndex>
{
  public:
    using StringTableType = StringTableT<T>;

    // A view of index storage kept alive by handle; tableHandle keeps the
    // table alive.
    StringArrayT(StringTableType& table, StringTableIndex* ptr, size_t length, size_t stride,
                 boost::any handle, boost::any tableHandle);
    // A view of index storage that the caller keeps alive.
    StringArrayT(StringTableType& table, StringTableIndex* ptr, size_t length, size_t stride,
                 boost::any tableHandle);
    StringArrayT(const StringArrayT& other);
    StringArrayT& operator=(const StringArrayT&) = delete;
    ~StringArrayT();

    // New heap arrays with a new table of their own; the caller owns them.
    static StringArrayT* createUniformArray(const T& value, size_t length);
    static StringArrayT* createDefaultArray(size_t length);
    static StringArrayT* createFromRawArray(const T* strings, size_t length);

    T getitem_string(Py_ssize_t index) const;
    StringArrayT* getslice_string(PyObject* index) const;

    void setitem_string_scalar(PyObject* index, const T& value);
    void setitem_string_scalar_mask(const FixedArray<int>& mask, const T& value);
    void setitem_string_vector(PyObject* index, const StringArrayT& data);
    void setitem_string_vector_mask(const FixedArray<int>& mask, const StringArrayT& data);

    const StringTableType& stringTable() const { return m_table; }

    // The name of the string array class of T, defined from its row of the
    // string array table; it hides the index array's name.
    static const char* name();

  private:
    // The string of element i, through mask and stride.
    const T& stringAt(size_t i) const { return m_table.lookup((*this)[i]); }

    StringTableType& m_table;
    boost::any m_tableHandle;
};

// Element-wise comparison: two arrays compare their strings; an array and a
// string compare indices in the array's table. The results hold 1 and 0.
template <class T>
FixedArray<int> operator==(const StringArrayT<T>& a, const StringArrayT<T>& b);
template <class T>
FixedArray<int> operator!=(const StringArrayT<T>& a, const StringArrayT<T>& b);
template <class T>
FixedArray<int> operator==(const StringArrayT<T>& a, const T& s);
template <class T>
FixedArray<int> operator!=(const StringArrayT<T>& a, const T& s);
template <class T>
FixedArray<int> operator==(const T& s, const StringArrayT<T>& a);
template <class T>
FixedArray<int> operator!=(const T& s, const StringArrayT<T>& a);

// The array of string indices the string arrays rest on, whose whole member
// set the library exports, registration included (StringTableArray.cpp); no
// class of the module is made from it.
template <>
const char* FixedArray<StringTableIndex>::name();

} // namespace Vexel

#define VEXEL_CLASS_NAME_stringArray(Element) StringArrayT<Element>::name
#define VEXEL_CLASS_INSTANCES_stringArray(Element)

#endif
