#ifndef VEXEL_VECTORIZEDVOIDOPERATION_H
#define VEXEL_VECTORIZEDVOIDOPERATION_H

// Tasks that change self in place: Op::evaluate(self[i]) or
// Op::evaluate(self[i], x[i]) for every index of the range, self being the
// first operand. The masked form serves a masked self whose argument is as
// long as the whole array the mask was applied to: self's i-th selected
// element meets the argument element at that element's own position.
// run<Form> is the loop with another element operation (the failing-index
// forms, FailingIndexForms.h).

#include <core/Task.h>

#include <cstddef>

#include "IndexWork.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op, class Self, class... Args>
struct VectorizedVoidOperation : public Task, public OperandFields<Self, Args...>
{
    explicit VectorizedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override { run<Op>(start, end); }

    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... operands) {
            runElementLoops<ChangeInPlace<Form>>(OperandTypes<Self, Args...>(), start, end, operands...);
        });
    }

    double estimatedIndexNs(size_t length)
    {
        IndexCost cost;
        this->apply(
            [&](auto&... operands) { cost = elementLoopIndexCost<Op>(OperandTypes<Self, Args...>(), operands...); });
        return cost.nsAt(length);
    }
};

// Self is a masked reference by construction; only the arguments' own masks
// are tested.
template <class Op, class Self, class... Args>
struct VectorizedMaskedVoidOperation : public Task, public OperandFields<Self, Args...>
{
    explicit VectorizedMaskedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override { run<Op>(start, end); }

    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... operands) {
            runSelectedPositionLoops<ChangeInPlace<Form>>(OperandTypes<Self, Args...>(), start, end, operands...);
        });
    }

    double estimatedIndexNs(size_t length)
    {
        IndexCost cost;
        this->apply([&](auto&... operands) { cost = selectedPositionIndexCost<Op>(operands...); });
        return cost.nsAt(length);
    }
};

template <class Op, class Self, class... Args>
inline constexpr bool runsSelectedPositionLoops<VectorizedMaskedVoidOperation<Op, Self, Args...>> = true;

template <class Op, class Arg1>
using VectorizedVoidOperation0 = VectorizedVoidOperation<Op, Arg1>;

template <class Op, class Arg1, class Arg2>
using VectorizedVoidOperation1 = VectorizedVoidOperation<Op, Arg1, Arg2>;

template <class Op, class Arg1, class Arg2>
using VectorizedMaskedVoidOperation1 = VectorizedMaskedVoidOperation<Op, Arg1, Arg2>;

} // namespace detail
} // namespace Vexel

#endif
