#ifndef VEXEL_INPLACEOVERLAP_H
#define VEXEL_INPLACEOVERLAP_H

// Whether an in-place call reads, at some index, storage that another index
// writes. Then the result would depend on how the pool divides the range,
// so such a call runs on the calling thread in index order: the result of
// one thread. Self writes its elements; every other operand is only read.
//
// The test works on the bytes the operands touch, so it holds for any view
// of one storage (a masked reference, a component or channel view, a copy):
//  - operands whose touched byte ranges do not meet never interfere;
//  - two arrays with the same step in bytes have their elements on one
//    lattice: at most two elements of the operand can meet an element of
//    self, at two known offsets. They interfere unless every such offset is
//    the element of the same index (the very same elements, or a component
//    of self's own element), which needs the same index-to-position map;
//  - anything else (other steps, a scalar inside self's storage) is taken
//    to interfere.

#include <core/FixedArray.h>
#include <core/TouchedBytes.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "VectorizedAccess.h"

namespace Vexel {
namespace detail {

// Self and an array operand on one lattice of step bytes: the operand's
// element for position q lies delta + (q - p) * step bytes after self's
// element for position p. Only the offsets congruent to delta that fall in
// (-sizeof(U), sizeof(T)) meet self's element; each is harmless when it is
// delta itself (q == p) and both map an index to the same position.
template <class T, class U>
bool latticeCrossesIndices(const FixedArray<T>& self, const FixedArray<U>& operand, bool samePositions)
{
    const std::intptr_t step = static_cast<std::intptr_t>(self.stride() * sizeof(T));
    const std::intptr_t delta =
        reinterpret_cast<std::intptr_t>(operand.data()) - reinterpret_cast<std::intptr_t>(self.data());
    const std::intptr_t nearest = ((delta % step) + step) % step;
    for (const std::intptr_t offset : {nearest, nearest - step})
    {
        const bool meets = offset < static_cast<std::intptr_t>(sizeof(T)) &&
                           offset + static_cast<std::intptr_t>(sizeof(U)) > 0;
        if (meets && !(samePositions && offset == delta))
            return true;
    }
    return false;
}

// samePositions: index i of the call reaches the same position of the
// unmasked storage in self and in the operand.
template <class T, class U>
bool crossesIndices(const FixedArray<T>& self, const FixedArray<U>& operand, bool samePositions)
{
    if (!touchedBytes(self).meets(touchedBytes(operand)))
        return false;
    if (self.stride() * sizeof(T) == operand.stride() * sizeof(U))
        return latticeCrossesIndices(self, operand, samePositions);
    return true;
}

template <class T, class U>
bool operandCrossesIndices(const FixedArray<T>& self, const FixedArray<U>& operand)
{
    return crossesIndices(self, operand, self.maskIndices() == operand.maskIndices());
}

template <class T, class U>
bool operandCrossesIndices(const FixedArray<T>& self, const U& scalar)
{
    return self.len() > 1 && touchedBytes(self).meets(touchedBytes(scalar));
}

} // namespace detail

// The plain in-place task: index i combines self's element i with each
// operand's element i (or the scalar).
template <class T, class... Operands>
bool inPlaceCrossesIndices(const FixedArray<T>& self, const Operands&... operands)
{
    return (detail::operandCrossesIndices(self, operands) || ...);
}

// The masked self with an operand as long as the whole array: index i
// combines self's element at position p with the operand's element p.
template <class T, class U>
bool selectionCrossesIndices(const FixedArray<T>& self, const FixedArray<U>& operand)
{
    return detail::crossesIndices(self, operand, !operand.isMaskedReference());
}

} // namespace Vexel

#endif
