#ifndef VEXEL_STRINGTABLE_H
#define VEXEL_STRINGTABLE_H

// A table that keeps each distinct string once and numbers it densely in the
// order of first interning. Numbers never change and records never move, so a
// string returned by lookup stays valid while the table grows.

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "StringTableIndex.h"

namespace Vexel {

template <class T>
struct StringTableRecord
{
    StringTableRecord(StringTableIndex key, const T& text) : m_key(key), m_text(text) {}

    StringTableIndex m_key;
    T m_text;
};

namespace {

// Spells out the container of a table's records: unique by number, unique by
// text.
template <class T>
class StringTableDetailT
{
  public:
    using Record = StringTableRecord<T>;
    using Container = boost::multi_index_container<
        Record,
        boost::multi_index::indexed_by<
            boost::multi_index::ordered_unique<
                boost::multi_index::member<Record, StringTableIndex, &Record::m_key>,
                std::less<StringTableIndex>>,
            boost::multi_index::ordered_unique<
                boost::multi_index::member<Record, T, &Record::m_text>, std::less<T>>>>;

    StringTableDetailT& operator=(const StringTableDetailT&) { return *this; }
};

} // namespace

template <class T>
class StringTableT
{
  public:
    // Most records a table can hold: one per 32-bit index.
    static constexpr uint64_t maxRecords = uint64_t(1) << 32;

    StringTableT();
    // A table that refuses new strings once it holds maxSize records
    // (clamped to maxRecords).
    explicit StringTableT(uint64_t maxSize);
    StringTableT(const StringTableT& other);
    StringTableT& operator=(const StringTableT& other);
    ~StringTableT();

    StringTableIndex intern(const T& s);
    StringTableIndex lookup(const T& s) const;
    const T& lookup(StringTableIndex index) const;
    bool hasString(const T& s) const;
    bool hasStringIndex(const StringTableIndex& index) const;
    size_t size() const;

  private:
    typename StringTableDetailT<T>::Container m_records;
    uint64_t m_maxSize;
};

} // namespace Vexel

#endif
