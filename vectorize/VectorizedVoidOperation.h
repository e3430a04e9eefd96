#ifndef VEXEL_VECTORIZEDVOIDOPERATION_H
#define VEXEL_VECTORIZEDVOIDOPERATION_H

// Tasks that change self in place: Op::evaluate(self[i]) or
// Op::evaluate(self[i], x[i]) for every index of the range. The masked form
// serves a masked self whose argument is as long as the whole array the mask
// was applied to: self's i-th selected element meets the argument element at
// that element's own position.

#include <core/Task.h>

#include <cstddef>

#include "UnitStrideLoops.h"
#include "VectorizedAccess.h"

namespace Vexel {
namespace detail {

template <class Op, class Arg1>
struct VectorizedVoidOperation0 : public Task
{
    Arg1 m_arg1;

    explicit VectorizedVoidOperation0(Arg1 arg1) : m_arg1(arg1) {}

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_arg1))
        {
            for (size_t i = start; i < end; ++i)
                Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i));
        }
        else if (allUnitStride(m_arg1))
        {
            unitStrideVoidLoop<Op>(UnitStrideAccess<Arg1>::cursor(m_arg1), start, end);
        }
        else
        {
            for (size_t i = start; i < end; ++i)
                Op::evaluate(DirectAccess<Arg1>::elementAt(m_arg1, i));
        }
    }
};

template <class Op, class Arg1, class Arg2>
struct VectorizedVoidOperation1 : public Task
{
    Arg1 m_arg1;
    Arg2 m_arg2;

    VectorizedVoidOperation1(Arg1 arg1, Arg2 arg2) : m_arg1(arg1), m_arg2(arg2) {}

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_arg1, m_arg2))
        {
            for (size_t i = start; i < end; ++i)
                Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i),
                             MaskedAccess<Arg2>::elementAt(m_arg2, i));
        }
        else if (allUnitStride(m_arg1, m_arg2))
        {
            unitStrideVoidLoop<Op>(UnitStrideAccess<Arg1>::cursor(m_arg1),
                                   UnitStrideAccess<Arg2>::cursor(m_arg2), start, end);
        }
        else
        {
            for (size_t i = start; i < end; ++i)
                Op::evaluate(DirectAccess<Arg1>::elementAt(m_arg1, i),
                             DirectAccess<Arg2>::elementAt(m_arg2, i));
        }
    }
};

// Self is a masked reference by construction; only the argument's own mask
// is tested.
template <class Op, class Arg1, class Arg2>
struct VectorizedMaskedVoidOperation1 : public Task
{
    Arg1 m_arg1;
    Arg2 m_arg2;

    VectorizedMaskedVoidOperation1(Arg1 arg1, Arg2 arg2) : m_arg1(arg1), m_arg2(arg2) {}

    void execute(size_t start, size_t end) override
    {
        if (hasMaskedArgument(m_arg2))
        {
            for (size_t i = start; i < end; ++i)
            {
                const size_t p = m_arg1.raw_ptr_index(i);
                Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i),
                             MaskedAccess<Arg2>::elementAt(m_arg2, p));
            }
        }
        else
        {
            for (size_t i = start; i < end; ++i)
            {
                const size_t p = m_arg1.raw_ptr_index(i);
                Op::evaluate(MaskedAccess<Arg1>::elementAt(m_arg1, i),
                             DirectAccess<Arg2>::elementAt(m_arg2, p));
            }
        }
    }
};

} // namespace detail
} // namespace Vexel

#endif
