#ifndef VEXEL_VECTORIZEDELEMENTLOOPS_H
#define VEXEL_VECTORIZEDELEMENTLOOPS_H

// The element loops every vectorized task runs, written once for any number
// of operands. Which loop runs is decided once per range, never per element
// (elementLoopOf): the masked loop when any operand is a masked reference,
// else the direct strided loop, taken through unit-stride cursors when the
// first operand (the one written) is an array and every array has stride 1. Each index of
// the range is visited once, in increasing order.
//
// A kernel says what one index does with the operands' elements:
// StoreResult<Op> stores Op::evaluate of the other operands' elements into
// the first operand's (a result), ChangeInPlace<Op> calls Op::evaluate on
// all of them (the first being self, changed in place).
//
// The tasks run these loops over the ranges dispatchTask gives them; the
// members that run on the calling thread, without a task, run them over
// the whole range inline (CallingThreadLoops.h).

#include <cstddef>
#include <type_traits>

#include "UnitStrideLoops.h"
#include "VectorizedAccess.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op>
struct StoreResult
{
    // The result is a new dense array (stride 1, no mask).
    static constexpr bool denseFirst = true;

    template <class R, class... Elements>
    static void element(R& result, Elements&... elements)
    {
        result = Op::evaluate(elements...);
    }

    template <class R, class... Cursors>
    static void unitStride(size_t start, size_t end, ArrayCursor<R> result, Cursors... cursors)
    {
        runVectorizedLoop<&unitStrideLoop<Op, R, Cursors...>>(result.first, start, end, cursors...);
    }
};

template <class Op>
struct ChangeInPlace
{
    static constexpr bool denseFirst = false;

    template <class... Elements>
    static void element(Elements&... elements)
    {
        Op::evaluate(elements...);
    }

    template <class... Cursors>
    static void unitStride(size_t start, size_t end, Cursors... cursors)
    {
        runVectorizedLoop<&unitStrideVoidLoop<Op, Cursors...>>(start, end, cursors...);
    }
};

// The masked and the direct strided loop: over cursors held in locals.
template <class Kernel, class... Cursors>
void cursorLoop(size_t start, size_t end, Cursors... cursors)
{
    for (size_t i = start; i < end; ++i)
        Kernel::element(cursors[i]...);
}

template <class Operand, class... Rest>
inline constexpr bool firstIsArray = isArrayOperand<Operand>;

// The masked loop of a kernel whose first operand is dense: that one is
// written through a plain pointer.
template <class Kernel, class First, class... Rest>
void denseFirstMaskedLoop(OperandTypes<First, Rest...>, size_t start, size_t end,
                          std::remove_reference_t<First>& first, std::remove_reference_t<Rest>&... rest)
{
    cursorLoop<Kernel>(start, end, UnitStrideAccess<First>::cursor(first), StridedAccess<Rest>::masked(rest)...);
}

// The loop runElementLoops runs over operands.
enum class ElementLoop
{
    unitStride,
    strided,
    masked
};

template <class... Operands>
ElementLoop elementLoopOf(OperandTypes<Operands...>, const std::remove_reference_t<Operands>&... operands)
{
    if (hasMaskedArgument(operands...))
        return ElementLoop::masked;
    if constexpr (firstIsArray<Operands...>)
    {
        if (allUnitStride(operands...))
            return ElementLoop::unitStride;
    }
    return ElementLoop::strided;
}

template <class Kernel, class... Operands>
void runElementLoops(OperandTypes<Operands...> types, size_t start, size_t end,
                     std::remove_reference_t<Operands>&... operands)
{
    switch (elementLoopOf(types, operands...))
    {
    case ElementLoop::masked:
        if constexpr (Kernel::denseFirst && firstIsArray<Operands...>)
            denseFirstMaskedLoop<Kernel>(types, start, end, operands...);
        else
            cursorLoop<Kernel>(start, end, StridedAccess<Operands>::masked(operands)...);
        return;
    case ElementLoop::unitStride:
        if constexpr (firstIsArray<Operands...>)
        {
            Kernel::unitStride(start, end, UnitStrideAccess<Operands>::cursor(operands)...);
            return;
        }
        break;
    case ElementLoop::strided:
        break;
    }
    cursorLoop<Kernel>(start, end, StridedAccess<Operands>::strided(operands)...);
}

// The loop of a masked self, the first operand, whose array operands are as
// long as the whole array the mask was applied to: index i meets their
// elements at self's i-th position. Whether an operand is read through a
// mask of its own is decided once per range.
template <class Kernel, class Self, class... Args>
void runSelectedPositionLoops(OperandTypes<Self, Args...>, size_t start, size_t end,
                              std::remove_reference_t<Self>& self, std::remove_reference_t<Args>&... args)
{
    const size_t* positions = self.maskIndices();
    if (hasMaskedArgument(args...))
        cursorLoop<Kernel>(start, end, StridedAccess<Self>::masked(self),
                           StridedAccess<Args>::maskedAtPositions(args, positions)...);
    else
        cursorLoop<Kernel>(start, end, StridedAccess<Self>::masked(self),
                           StridedAccess<Args>::atPositions(args, positions)...);
}

// Whether a task type runs runSelectedPositionLoops: its header says so by
// a specialisation.
template <class TaskType>
inline constexpr bool runsSelectedPositionLoops = false;

} // namespace detail
} // namespace Vexel

#endif
