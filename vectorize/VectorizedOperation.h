#ifndef VEXEL_VECTORIZEDOPERATION_H
#define VEXEL_VECTORIZEDOPERATION_H

// Tasks that compute a new value per index: result[i] = Op::evaluate of the
// operands' elements i. The operands are held as their declared types
// (references to arrays and to method scalars; copies of by-value scalars).
// Which loop runs is decided once per range: the masked loop when the result
// or any operand is a masked reference, else the direct strided loop, taken
// through unit-stride cursors when every array has stride 1.

#include <core/Task.h>

#include <cstddef>

#include "UnitStrideLoops.h"
#include "VectorizedAccess.h"

namespace Vexel {
namespace detail {

template <class Result>
struct ResultData
{
    static constexpr bool isArray = false;
};

template <class R>
struct ResultData<FixedArray<R>>
{
    static constexpr bool isArray = true;
    static R* first(FixedArray<R>& result) { return result.data(); }
};

template <class Op, class Result, class Arg1>
struct VectorizedOperation1 : public Task
{
    Result& m_result;
    Arg1 m_arg1;

    VectorizedOperation1(Result& result, Arg1 arg1) : m_result(result), m_arg1(arg1) {}

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_result, m_arg1))
        {
            for (size_t i = start; i < end; ++i)
                MaskedAccess<Result&>::elementAt(m_result, i) =
                    Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i));
            return;
        }
        if constexpr (ResultData<Result>::isArray)
        {
            if (allUnitStride(m_result, m_arg1))
            {
                unitStrideLoop<Op>(ResultData<Result>::first(m_result),
                                   UnitStrideAccess<Arg1>::cursor(m_arg1), start, end);
                return;
            }
        }
        for (size_t i = start; i < end; ++i)
            DirectAccess<Result&>::elementAt(m_result, i) =
                Op::evaluate(DirectAccess<Arg1>::elementAt(m_arg1, i));
    }
};

template <class Op, class Result, class Arg1, class Arg2>
struct VectorizedOperation2 : public Task
{
    Result& m_result;
    Arg1 m_arg1;
    Arg2 m_arg2;

    VectorizedOperation2(Result& result, Arg1 arg1, Arg2 arg2)
        : m_result(result), m_arg1(arg1), m_arg2(arg2)
    {
    }

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_result, m_arg1, m_arg2))
        {
            for (size_t i = start; i < end; ++i)
                MaskedAccess<Result&>::elementAt(m_result, i) =
                    Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i),
                                 MaskedAccess<Arg2>::elementAt(m_arg2, i));
            return;
        }
        if constexpr (ResultData<Result>::isArray)
        {
            if (allUnitStride(m_result, m_arg1, m_arg2))
            {
                unitStrideLoop<Op>(ResultData<Result>::first(m_result),
                                   UnitStrideAccess<Arg1>::cursor(m_arg1),
                                   UnitStrideAccess<Arg2>::cursor(m_arg2), start, end);
                return;
            }
        }
        for (size_t i = start; i < end; ++i)
            DirectAccess<Result&>::elementAt(m_result, i) =
                Op::evaluate(DirectAccess<Arg1>::elementAt(m_arg1, i),
                             DirectAccess<Arg2>::elementAt(m_arg2, i));
    }
};

template <class Op, class Result, class Arg1, class Arg2, class Arg3>
struct VectorizedOperation3 : public Task
{
    Result& m_result;
    Arg1 m_arg1;
    Arg2 m_arg2;
    Arg3 m_arg3;

    VectorizedOperation3(Result& result, Arg1 arg1, Arg2 arg2, Arg3 arg3)
        : m_result(result), m_arg1(arg1), m_arg2(arg2), m_arg3(arg3)
    {
    }

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_result, m_arg1, m_arg2, m_arg3))
        {
            for (size_t i = start; i < end; ++i)
                MaskedAccess<Result&>::elementAt(m_result, i) =
                    Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i),
                                 MaskedAccess<Arg2>::elementAt(m_arg2, i),
                                 MaskedAccess<Arg3>::elementAt(m_arg3, i));
            return;
        }
        if constexpr (ResultData<Result>::isArray)
        {
            if (allUnitStride(m_result, m_arg1, m_arg2, m_arg3))
            {
                unitStrideLoop<Op>(ResultData<Result>::first(m_result),
                                   UnitStrideAccess<Arg1>::cursor(m_arg1),
                                   UnitStrideAccess<Arg2>::cursor(m_arg2),
                                   UnitStrideAccess<Arg3>::cursor(m_arg3), start, end);
                return;
            }
        }
        for (size_t i = start; i < end; ++i)
            DirectAccess<Result&>::elementAt(m_result, i) =
                Op::evaluate(DirectAccess<Arg1>::elementAt(m_arg1, i),
                             DirectAccess<Arg2>::elementAt(m_arg2, i),
                             DirectAccess<Arg3>::elementAt(m_arg3, i));
    }
};

} // namespace detail
} // namespace Vexel

#endif
