#ifndef VEXEL_TOUCHEDBYTES_H
#define VEXEL_TOUCHEDBYTES_H

// The bytes an array's elements or a scalar lie in, from the first element
// to the end of the last (the mask indices of a masked reference ascend),
// for the tests of whether one operand's elements lie among another's.

#include <cstddef>
#include <cstdint>

namespace Vexel {

template <class T>
class FixedArray;

namespace detail {

// The bytes [low, high); empty for an array without elements.
struct TouchedBytes
{
    std::uintptr_t low;
    std::uintptr_t high;

    bool meets(const TouchedBytes& other) const { return low < other.high && other.low < high; }
};

template <class T>
TouchedBytes touchedBytes(const FixedArray<T>& a)
{
    const size_t length = static_cast<size_t>(a.len());
    if (length == 0)
        return {0, 0};
    const size_t first = a.isMaskedReference() ? a.raw_ptr_index(0) : 0;
    const size_t last = a.isMaskedReference() ? a.raw_ptr_index(length - 1) : length - 1;
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(a.data());
    const std::uintptr_t step = a.stride() * sizeof(T);
    return {base + first * step, base + last * step + sizeof(T)};
}

template <class U>
TouchedBytes touchedBytes(const U& scalar)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(&scalar);
    return {at, at + sizeof(U)};
}

} // namespace detail
} // namespace Vexel

#endif
