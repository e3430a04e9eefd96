#ifndef VEXEL_VECTORIZEDOPERATION_H
#define VEXEL_VECTORIZEDOPERATION_H

// Tasks that compute a new value per index: result[i] = Op::evaluate of the
// operands' elements i, one to three operands. The operands are held as
// their declared types (references to arrays and to method scalars; copies
// of by-value scalars). The result is a new array, or a plain value for a
// call of scalars alone. The loops are those of VectorizedElementLoops.h,
// with the result as the first operand.
//
// A failing-index task (FailingIndexForms.h).

#include <cstddef>

#include "FailingIndexForms.h"
#include "FailingIndexLoops.h"
#include "IndexWork.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

template <class Op, class Result, class... Args>
struct VectorizedOperation : public FailingIndexForms<VectorizedOperation<Op, Result, Args...>, Op>,
                             public ResultField<Result>,
                             public OperandFields<Args...>
{
    VectorizedOperation(Result& result, Args... args)
        : ResultField<Result>{result}, OperandFields<Args...>(args...)
    {
    }

    template <class Form>
    void run(size_t start, size_t end)
    {
        this->apply([&](auto&... args) {
            runElementLoops<StoreResult<Form>>(OperandTypes<Result&, Args...>(), start, end, this->m_result,
                                               args...);
        });
    }

    template <class Failure>
    size_t search(size_t start, size_t end)
    {
        size_t found = end;
        this->apply([&](auto&... args) {
            found = findFailingIndex<Failure>(OperandTypes<Args...>(), start, end, args...);
        });
        return found;
    }

    bool searchPays()
    {
        bool pays = false;
        this->apply([&](auto&... args) {
            pays = !hasMaskedArgument(this->m_result, args...) && allUnitStride(this->m_result, args...);
        });
        return pays;
    }

    double estimatedIndexNs()
    {
        double ns = 0;
        this->apply([&](auto&... args) {
            ns = resultLoopIndexNs(OperandTypes<Result&, Args...>(), this->m_result, args...);
        });
        return ns;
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
