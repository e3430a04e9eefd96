#ifndef VEXEL_STRINGTABLEINDEX_H
#define VEXEL_STRINGTABLEINDEX_H

// The position of a string in its string table: the element type of string
// arrays.

#include <cstdint>

namespace Vexel {

struct StringTableIndex
{
    StringTableIndex() : m_index(0) {}
    explicit StringTableIndex(uint32_t index) : m_index(index) {}

    bool operator==(const StringTableIndex& other) const { return m_index == other.m_index; }
    bool operator!=(const StringTableIndex& other) const { return m_index != other.m_index; }
    bool operator<(const StringTableIndex& other) const { return m_index < other.m_index; }

    uint32_t m_index;
};

} // namespace Vexel

#endif
