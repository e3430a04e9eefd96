/*
 * Interns strings in one container with two unique orderings, by number and by text. A new string
 * takes the current record count as its number; since nothing here erases a record, numbers stay
 * dense and unique. Both lookups throw on a miss, so callers that expect misses ask hasString or
 * hasStringIndex first.
 */
#include "StringTable.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <algorithm>
#include <string>
#include <utility>

namespace Vexel {

namespace {

template <class Container>
const auto& byKey(const Container& records)
{
    return records.template get<0>();
}

template <class Container>
const auto& byText(const Container& records)
{
    return records.template get<1>();
}

} // namespace

template <class T>
StringTableT<T>::StringTableT() : m_maxSize(maxRecords)
{
}

// The clamp keeps each number within 32 bits; a maxSize of 0 gives a table that refuses every
// string.
template <class T>
StringTableT<T>::StringTableT(uint64_t maxSize) : m_maxSize(std::min(maxSize, maxRecords))
{
}

template <class T>
StringTableT<T>::StringTableT(const StringTableT& other)
    : m_records(other.m_records), m_maxSize(other.m_maxSize)
{
}

template <class T>
StringTableT<T>& StringTableT<T>::operator=(const StringTableT& other)
{
    // Copy first: a failing copy leaves this table as it was.
    StringTableT copy(other);
    // The old records leave with copy at return, so string references looked up before the
    // assignment dangle afterwards.
    m_records.swap(copy.m_records);
    std::swap(m_maxSize, copy.m_maxSize);
    return *this;
}

template <class T>
StringTableT<T>::~StringTableT() = default;

template <class T>
StringTableIndex StringTableT<T>::intern(const T& s)
{
    const auto& texts = byText(m_records);
    const auto found = texts.find(s);
    if (found != texts.end())
        return found->m_key;

    // The limit is tested only for new strings: with maxSize 2 and "a", "b" stored as 0 and 1,
    // interning "a" still returns 0, while "c" throws.
    const size_t n = m_records.size();
    if (n >= m_maxSize)
        Zid::throwExc<Zid::ArgExc>("Unable to intern string - string table would exceed maximum size");
    const StringTableIndex index(static_cast<uint32_t>(n));
    m_records.insert(StringTableRecord<T>(index, s));
    return index;
}

template <class T>
StringTableIndex StringTableT<T>::lookup(const T& s) const
{
    const auto& texts = byText(m_records);
    const auto found = texts.find(s);
    if (found == texts.end())
        Zid::throwExc<Zid::ArgExc>("String table access out of bounds");
    return found->m_key;
}

// The reference points into the record itself, so it must not outlive the table.
template <class T>
const T& StringTableT<T>::lookup(StringTableIndex index) const
{
    const auto& keys = byKey(m_records);
    const auto found = keys.find(index);
    if (found == keys.end())
        Zid::throwExc<Zid::ArgExc>("String table access out of bounds");
    return found->m_text;
}

template <class T>
bool StringTableT<T>::hasString(const T& s) const
{
    const auto& texts = byText(m_records);
    return texts.find(s) != texts.end();
}

template <class T>
bool StringTableT<T>::hasStringIndex(const StringTableIndex& index) const
{
    const auto& keys = byKey(m_records);
    return keys.find(index) != keys.end();
}

template <class T>
size_t StringTableT<T>::size() const
{
    return m_records.size();
}

template class StringTableT<std::string>;
template class StringTableT<std::wstring>;

} // namespace Vexel
