#ifndef VEXEL_VECTORIZEDOPERATION_H
#define VEXEL_VECTORIZEDOPERATION_H

// Tasks that compute a new value per index: result[i] = Op::evaluate of the
// operands' elements i, one to three operands. The operands are held as
// their declared types (references to arrays and to method scalars; copies
// of by-value scalars). The result is a new array, or a plain value for a
// call of scalars alone. The loops are those of VectorizedElementLoops.h,
// with the result as the first operand; run<Form> is the loop with another
// element operation (the failing-index forms, FailingIndexForms.h).

#include <core/Task.h>

#include <cstddef>

#include "IndexWork.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op, class Result, class... Args>
struct VectorizedOperation : public Task, public ResultField<Result>, public OperandFields<Args...>
{
    VectorizedOperation(Result& result, Args... args)
        : ResultField<Result>{result}, OperandFields<Args...>(args...)
    {
    }

    void execute(size_t start, size_t end) override { run<Op>(start, end); }

    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... args) {
            runElementLoops<StoreResult<Form>>(OperandTypes<Result&, Args...>(), start, end, this->m_result,
                                               args...);
        });
    }

    double estimatedIndexNs(size_t length)
    {
        IndexCost cost;
        this->apply([&](auto&... args) {
            cost = resultLoopIndexCost<Op>(OperandTypes<Result&, Args...>(), this->m_result, args...);
        });
        return cost.nsAt(length);
    }
};

template <class Op, class Result, class Arg1>
using VectorizedOperation1 = VectorizedOperation<Op, Result, Arg1>;

template <class Op, class Result, class Arg1, class Arg2>
using VectorizedOperation2 = VectorizedOperation<Op, Result, Arg1, Arg2>;

template <class Op, class Result, class Arg1, class Arg2, class Arg3>
using VectorizedOperation3 = VectorizedOperation<Op, Result, Arg1, Arg2, Arg3>;

} // namespace detail
} // namespace Vexel

#endif
