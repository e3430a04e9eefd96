#ifndef VEXEL_FAILINGINDEXLOOPS_H
#define VEXEL_FAILINGINDEXLOOPS_H

// The search for the first index of a range at which an element operation
// raises (ElementFailure.h), over the same cursors as the element loops of
// the tasks (VectorizedElementLoops.h). Over unit-stride operands blocks of
// the range are tested whole, without an early exit, so that the test
// vectorizes, and only a block that holds a failing index is tested again
// index by index. findFailingIndexOfTask is the search of any vectorized
// task, written once over the operands it holds.

#include <cstddef>
#include <type_traits>

#include <core/VectorizedLoop.h>

#include "UnitStrideLoops.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Failure, class... Cursors>
VEXEL_VECTORIZED_LOOP bool blockFails(size_t first, size_t last, Cursors... cursors)
{
    unsigned failed = 0;
    for (size_t i = first; i < last; ++i)
        failed |= Failure::fails(cursors[i]...) ? 1u : 0u;
    return failed != 0;
}

template <class Failure, class... Cursors>
size_t findFailingBlock(size_t start, size_t end, Cursors... cursors)
{
    for (size_t first = start, last; first < end; first = last)
    {
        last = commonCaseBlockEnd(first, end);
        if (!runVectorizedLoop<&blockFails<Failure, Cursors...>>(first, last, cursors...))
            continue;
        for (size_t i = first; i < last; ++i)
            if (Failure::fails(cursors[i]...))
                return i;
    }
    return end;
}

// Through masks and strides the test does not vectorize: a plain loop that
// stops at the first failing index.
template <class Failure, class... Cursors>
size_t findFailingIndexOf(size_t start, size_t end, Cursors... cursors)
{
    for (size_t i = start; i < end; ++i)
        if (Failure::fails(cursors[i]...))
            return i;
    return end;
}

// The first failing index of [start, end) of a task over the operands, or
// end; the cursors are chosen as runElementLoops chooses them.
template <class Failure, class... Operands>
size_t findFailingIndex(OperandTypes<Operands...>, size_t start, size_t end,
                        std::remove_reference_t<Operands>&... operands)
{
    if (hasMaskedArgument(operands...))
        return findFailingIndexOf<Failure>(start, end, StridedAccess<Operands>::masked(operands)...);
    if (allUnitStride(operands...))
        return findFailingBlock<Failure>(start, end, UnitStrideAccess<Operands>::cursor(operands)...);
    return findFailingIndexOf<Failure>(start, end, StridedAccess<Operands>::strided(operands)...);
}

// The same for a masked self whose array operands are as long as the whole
// array (runSelectedPositionLoops).
template <class Failure, class Self, class... Args>
size_t findFailingSelectedPosition(OperandTypes<Self, Args...>, size_t start, size_t end,
                                   std::remove_reference_t<Self>& self, std::remove_reference_t<Args>&... args)
{
    const size_t* positions = self.maskIndices();
    if (hasMaskedArgument(args...))
        return findFailingIndexOf<Failure>(start, end, StridedAccess<Self>::masked(self),
                                           StridedAccess<Args>::maskedAtPositions(args, positions)...);
    return findFailingIndexOf<Failure>(start, end, StridedAccess<Self>::masked(self),
                                       StridedAccess<Args>::atPositions(args, positions)...);
}

// The first failing index of [start, end) of a task that holds the
// operands, or end: the operands its loop passes to the element operation,
// besides a result. AtSelectedPositions: the task runs
// runSelectedPositionLoops.
template <class Failure, bool AtSelectedPositions, class... Operands>
size_t findFailingIndexOfTask(OperandFields<Operands...>& task, size_t start, size_t end)
{
    size_t found = end;
    task.apply([&](auto&... operands) {
        if constexpr (AtSelectedPositions)
            found = findFailingSelectedPosition<Failure>(OperandTypes<Operands...>(), start, end, operands...);
        else
            found = findFailingIndex<Failure>(OperandTypes<Operands...>(), start, end, operands...);
    });
    return found;
}

// Whether the search of a task runs as vector instructions: over unmasked
// operands of stride 1 (a masked self is masked). Through masks and
// strides the search and the loop without the test take longer on one
// thread than the loop with the test.
template <class... Operands>
bool searchVectorizes(OperandFields<Operands...>& task)
{
    bool vectorizes = false;
    task.apply([&](auto&... operands) { vectorizes = !hasMaskedArgument(operands...) && allUnitStride(operands...); });
    return vectorizes;
}

} // namespace detail
} // namespace Vexel

#endif
