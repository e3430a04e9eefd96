#ifndef VEXEL_VECTORIZEDVOIDOPERATION_H
#define VEXEL_VECTORIZEDVOIDOPERATION_H

// Tasks that change self in place: Op::evaluate(self[i]) or
// Op::evaluate(self[i], x[i]) for every index of the range, self being the
// first operand. The masked form serves a masked self whose argument is as
// long as the whole array the mask was applied to: self's i-th selected
// element meets the argument element at that element's own position.
//
// Both are failing-index tasks (core/FailingIndexTask.h): for an operation
// that can raise (ElementFailure.h) they search a range for its first
// failing index and run a range without one with the operation's unfailing
// form; for any other, no index fails. The masked form, on one thread, runs
// its loop with the test.

#include <core/FailingIndexTask.h>

#include <cstddef>
#include <type_traits>

#include "ElementFailure.h"
#include "FailingIndexLoops.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op, class Self, class... Args>
struct VectorizedVoidOperation : public FailingIndexTask, public OperandFields<Self, Args...>
{
    explicit VectorizedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override { run<Op>(start, end); }

    void executeWithoutFailure(size_t start, size_t end) override { run<Unfailing<Op>>(start, end); }

    size_t firstFailingIndex(size_t start, size_t end) override
    {
        if constexpr (ElementFailure<Op>::possible)
        {
            size_t found = end;
            this->apply([&](auto&... operands) {
                found = findFailingIndex<ElementFailure<Op>>(OperandTypes<Self, Args...>(), start, end, operands...);
            });
            return found;
        }
        else
        {
            return end;
        }
    }

    // Over unmasked operands of stride 1 the search and the unfailing form
    // run as vector instructions and take less time than the loop with the
    // test; through masks and strides they do not.
    void executeInIndexOrder(size_t start, size_t end) override
    {
        bool unitStride = false;
        this->apply([&](auto&... operands) {
            unitStride = !hasMaskedArgument(operands...) && allUnitStride(operands...);
        });
        if (!unitStride)
        {
            execute(start, end);
            return;
        }
        const size_t failing = firstFailingIndex(start, end);
        executeWithoutFailure(start, failing);
        if (failing < end)
            execute(failing, end);
    }

  private:
    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... operands) {
            runElementLoops<ChangeInPlace<Form>>(OperandTypes<Self, Args...>(), start, end, operands...);
        });
    }
};

// Self is a masked reference by construction; only the arguments' own masks
// are tested.
template <class Op, class Self, class... Args>
struct VectorizedMaskedVoidOperation : public FailingIndexTask, public OperandFields<Self, Args...>
{
    explicit VectorizedMaskedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override { run<Op>(start, end); }

    void executeWithoutFailure(size_t start, size_t end) override { run<Unfailing<Op>>(start, end); }

    size_t firstFailingIndex(size_t start, size_t end) override
    {
        if constexpr (ElementFailure<Op>::possible)
        {
            size_t found = end;
            this->apply([&](auto&... operands) {
                found = findFailingSelectedPosition<ElementFailure<Op>>(OperandTypes<Self, Args...>(), start, end,
                                                                        operands...);
            });
            return found;
        }
        else
        {
            return end;
        }
    }

  private:
    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... operands) {
            runSelectedPositionLoops<ChangeInPlace<Form>>(OperandTypes<Self, Args...>(), start, end, operands...);
        });
    }
};

template <class Op, class Arg1>
using VectorizedVoidOperation0 = VectorizedVoidOperation<Op, Arg1>;

template <class Op, class Arg1, class Arg2>
using VectorizedVoidOperation1 = VectorizedVoidOperation<Op, Arg1, Arg2>;

template <class Op, class Arg1, class Arg2>
using VectorizedMaskedVoidOperation1 = VectorizedMaskedVoidOperation<Op, Arg1, Arg2>;

} // namespace detail
} // namespace Vexel

#endif
