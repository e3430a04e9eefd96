#ifndef VEXEL_VECTORIZEDFUNCTIONENTRY_H
#define VEXEL_VECTORIZEDFUNCTIONENTRY_H

// The functions bound as the Python overloads of the vectorized module
// functions; each invoke is one run of VectorizedCall.h. The operation's
// evaluate gives the element types, the variant which operands are arrays:
//
//   a scalar operand    evaluate's parameter type (int, float, double by
//                       value; a vector by const reference)
//   an array operand    const FixedArray<element>&
//   the result          evaluate's result when every operand is a scalar,
//                       else a new FixedArray of it
//
//   VectorizedFunctionEntry1/2/3<Op, Variant>: invoke(x[, y[, z]])

#include <core/FixedArray.h>

#include <type_traits>

#include "AllArgumentVariants.h"
#include "VectorizedCall.h"

namespace Vexel {

namespace detail {

template <class Kind, class Param>
struct FunctionOperand
{
    using type = Param;
};

template <class Param>
struct FunctionOperand<ArrayVariant, Param>
{
    using type = const FixedArray<std::decay_t<Param>>&;
};

template <class Op, class Func, class Variant>
struct FunctionEntry;

template <class Op, class R, class... Params, class... Kinds>
struct FunctionEntry<Op, R(Params...), ArgumentVariant<Kinds...>>
{
    static_assert(sizeof...(Params) == sizeof...(Kinds), "one kind per operand");

    using Result = std::conditional_t<(std::is_same_v<Kinds, ArrayVariant> || ...), FixedArray<R>, R>;

    static Result invoke(typename FunctionOperand<Kinds, Params>::type... args)
    {
        return runVectorizedOperation<Op, Result, typename FunctionOperand<Kinds, Params>::type...>(args...);
    }
};

template <class Func>
struct EvaluateSignature;

template <class Func>
struct EvaluateSignature<Func*>
{
    using type = Func;
};

template <class Op>
using EvaluateOf = typename EvaluateSignature<decltype(&Op::evaluate)>::type;

template <class Op, class Variant>
using VectorizedFunctionEntry = FunctionEntry<Op, EvaluateOf<Op>, Variant>;

} // namespace detail

template <class Op, class Variant>
using VectorizedFunctionEntry1 = detail::VectorizedFunctionEntry<Op, Variant>;

template <class Op, class Variant>
using VectorizedFunctionEntry2 = detail::VectorizedFunctionEntry<Op, Variant>;

template <class Op, class Variant>
using VectorizedFunctionEntry3 = detail::VectorizedFunctionEntry<Op, Variant>;

// Which entry a generated module-function overload binds.
template <class Op, class R, class... Params, class... Kinds>
struct VariantOverload<Op, R(Params...), ArgumentVariant<Kinds...>>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function()
    {
        return &detail::FunctionEntry<Op, R(Params...), ArgumentVariant<Kinds...>>::invoke;
    }
};

} // namespace Vexel

#endif
