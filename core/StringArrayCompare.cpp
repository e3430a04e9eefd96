// Element-wise equality of string arrays. Two arrays compare the strings of
// their elements, each looked up in its own table, so the index values never
// matter; one string is looked up once in the array's table and then compared
// as an index, and is never interned.

#include "StringArray.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace {

template <class T>
FixedArray<int> compareArrays(const StringArrayT<T>& a, const StringArrayT<T>& b, bool equal)
{
    if (a.len() != b.len())
        Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination");
    const size_t length = static_cast<size_t>(a.len());
    FixedArray<int> result(a.len(), LeaveUninitialized);
    const StringTableT<T>& tableA = a.stringTable();
    const StringTableT<T>& tableB = b.stringTable();
    for (size_t i = 0; i < length; ++i)
        result[i] = (tableA.lookup(a[i]) == tableB.lookup(b[i])) == equal;
    return result;
}

template <class T>
FixedArray<int> compareWithString(const StringArrayT<T>& a, const T& s, bool equal)
{
    const size_t length = static_cast<size_t>(a.len());
    FixedArray<int> result(a.len(), LeaveUninitialized);
    const StringTableT<T>& table = a.stringTable();
    if (!table.hasString(s))
    {
        // A string the table lacks equals no element.
        for (size_t i = 0; i < length; ++i)
            result[i] = !equal;
        return result;
    }
    const StringTableIndex index = table.lookup(s);
    for (size_t i = 0; i < length; ++i)
        result[i] = (a[i] == index) == equal;
    return result;
}

} // namespace

template <class T>
FixedArray<int> operator==(const StringArrayT<T>& a, const StringArrayT<T>& b)
{
    return compareArrays(a, b, true);
}

template <class T>
FixedArray<int> operator!=(const StringArrayT<T>& a, const StringArrayT<T>& b)
{
    return compareArrays(a, b, false);
}

template <class T>
FixedArray<int> operator==(const StringArrayT<T>& a, const T& s)
{
    return compareWithString(a, s, true);
}

template <class T>
FixedArray<int> operator!=(const StringArrayT<T>& a, const T& s)
{
    return compareWithString(a, s, false);
}

template <class T>
FixedArray<int> operator==(const T& s, const StringArrayT<T>& a)
{
    return compareWithString(a, s, true);
}

template <class T>
FixedArray<int> operator!=(const T& s, const StringArrayT<T>& a)
{
    return compareWithString(a, s, false);
}

#define VEXEL_STRING_ARRAY_COMPARISONS(T)                                                   \
    template FixedArray<int> operator==(const StringArrayT<T>&, const StringArrayT<T>&);   \
    template FixedArray<int> operator!=(const StringArrayT<T>&, const StringArrayT<T>&);   \
    template FixedArray<int> operator==(const StringArrayT<T>&, const T&);                 \
    template FixedArray<int> operator!=(const StringArrayT<T>&, const T&);                 \
    template FixedArray<int> operator==(const T&, const StringArrayT<T>&);                 \
    template FixedArray<int> operator!=(const T&, const StringArrayT<T>&);

VEXEL_STRING_ARRAY_COMPARISONS(std::string)
VEXEL_STRING_ARRAY_COMPARISONS(std::wstring)

#undef VEXEL_STRING_ARRAY_COMPARISONS

} // namespace Vexel
