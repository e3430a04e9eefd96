#ifndef VEXEL_VECTORIZEDOPERANDS_H
#define VEXEL_VECTORIZEDOPERANDS_H

// What a vectorized task holds: a reference to its result, if it makes
// one, then its operands as m_arg1, m_arg2, m_arg3, each of its declared
// type (a reference to an array or to a scalar, or a scalar by value).
// apply hands the operand fields, in order, to a function.

namespace Vexel {
namespace detail {

// The declared operand types of a task, carried to the loops as a value.
template <class... Operands>
struct OperandTypes
{
};

template <class Result>
struct ResultField
{
    Result& m_result;
};

template <class... Args>
struct OperandFields;

template <class Arg1>
struct OperandFields<Arg1>
{
    Arg1 m_arg1;

    explicit OperandFields(Arg1 arg1) : m_arg1(arg1) {}

    template <class F>
    void apply(F&& f)
    {
        f(m_arg1);
    }
};

template <class Arg1, class Arg2>
struct OperandFields<Arg1, Arg2>
{
    Arg1 m_arg1;
    Arg2 m_arg2;

    OperandFields(Arg1 arg1, Arg2 arg2) : m_arg1(arg1), m_arg2(arg2) {}

    template <class F>
    void apply(F&& f)
    {
        f(m_arg1, m_arg2);
    }
};

template <class Arg1, class Arg2, class Arg3>
struct OperandFields<Arg1, Arg2, Arg3>
{
    Arg1 m_arg1;
    Arg2 m_arg2;
    Arg3 m_arg3;

    OperandFields(Arg1 arg1, Arg2 arg2, Arg3 arg3) : m_arg1(arg1), m_arg2(arg2), m_arg3(arg3) {}

    template <class F>
    void apply(F&& f)
    {
        f(m_arg1, m_arg2, m_arg3);
    }
};

} // namespace detail
} // namespace Vexel

#endif
