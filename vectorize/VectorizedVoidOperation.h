#ifndef VEXEL_VECTORIZEDVOIDOPERATION_H
#define VEXEL_VECTORIZEDVOIDOPERATION_H

// Tasks that change self in place: Op::evaluate(self[i]) or
// Op::evaluate(self[i], x[i]) for every index of the range, self being the
// first operand. The masked form serves a masked self whose argument is as
// long as the whole array the mask was applied to: self's i-th selected
// element meets the argument element at that element's own position.

#include <core/Task.h>

#include <cstddef>
#include <type_traits>

#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op, class Self, class... Args>
struct VectorizedVoidOperation : public Task, public OperandFields<Self, Args...>
{
    explicit VectorizedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override
    {
        this->apply([&](auto&... operands) {
            runElementLoops<ChangeInPlace<Op>>(OperandTypes<Self, Args...>(), start, end, operands...);
        });
    }
};

// Self is a masked reference by construction; only the arguments' own masks
// are tested.
template <class Op, class Self, class... Args>
struct VectorizedMaskedVoidOperation : public Task, public OperandFields<Self, Args...>
{
    explicit VectorizedMaskedVoidOperation(Self self, Args... args) : OperandFields<Self, Args...>(self, args...) {}

    void execute(size_t start, size_t end) override
    {
        this->apply([&](auto&... operands) {
            runSelectedPositionLoops<ChangeInPlace<Op>>(OperandTypes<Self, Args...>(), start, end, operands...);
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
