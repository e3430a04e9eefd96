#ifndef VEXEL_INDEXWORK_H
#define VEXEL_INDEXWORK_H

// One thread's time per index of a vectorized task (ns), which the pool
// weighs against the start of its workers (core/Task.h): what the loop
// chosen for the range (VectorizedElementLoops.h) does per element. Every
// operand costs the bytes of its element, the result's included; a number
// operand costs its size, as the loop reads it once per element. The
// loops that take one element at a time (strided, masked) add a constant
// per index of their own, and per operand that lies apart from its
// neighbours (a stride) or is read through indices (a mask, the positions
// of a masked self: an index read and a scattered access); a result of
// another type than every operand adds the conversion of each element.
// Each constant was measured once, on one thread, over 5 * 10^4 to
// 2 * 10^5 indices of float, double, int and three-float operands; the
// time per byte over 10^5 to 10^6 indices of the float and three-float
// adds (0.015 to 0.023 ns; about 0.045 ns from memory at 10^7, and the
// lower figure wakes fewer workers).

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

inline constexpr double nsPerByte = 0.02;

// What a loop adds per index, per operand apart or read through indices,
// and for a result of another type.
struct LoopCosts
{
    double index, apart, throughIndices, otherResult;
};

// The unit-stride loop converts in vector instructions too.
inline constexpr LoopCosts unitStrideCosts{0, 0, 0, 0};
inline constexpr LoopCosts stridedCosts{0.1, 0.06, 0, 0.2};
inline constexpr LoopCosts maskedCosts{0.1, 0.06, 0.6, 0.15};

inline const LoopCosts& loopCosts(ElementLoop loop)
{
    return loop == ElementLoop::unitStride ? unitStrideCosts
                                           : (loop == ElementLoop::strided ? stridedCosts : maskedCosts);
}

template <class T>
double operandNs(const LoopCosts& costs, const FixedArray<T>& a)
{
    const double bytes = static_cast<double>(sizeof(T)) * nsPerByte;
    if (a.isMaskedReference())
        return bytes + costs.throughIndices;
    return a.stride() == 1 ? bytes : bytes + costs.apart;
}

template <class U>
double operandNs(const LoopCosts&, const U&)
{
    return static_cast<double>(sizeof(U)) * nsPerByte;
}

// An operand read at the positions of a masked self: through them, and
// through its own mask if it has one.
template <class T>
double positionOperandNs(const FixedArray<T>& a)
{
    const double bytes = static_cast<double>(sizeof(T)) * nsPerByte;
    return bytes + maskedCosts.throughIndices * (a.isMaskedReference() ? 2 : 1);
}

template <class U>
double positionOperandNs(const U& scalar)
{
    return operandNs(maskedCosts, scalar);
}

template <class A>
struct ElementOf
{
    using type = std::remove_cv_t<std::remove_reference_t<A>>;
};

template <class T>
struct ElementOf<FixedArray<T>>
{
    using type = T;
};

template <class A>
using ElementOfOperand = typename ElementOf<std::remove_cv_t<std::remove_reference_t<A>>>::type;

// The loop of runElementLoops over operands, the first one written.
template <class... Operands>
double elementLoopIndexNs(OperandTypes<Operands...> types, const std::remove_reference_t<Operands>&... operands)
{
    const LoopCosts& costs = loopCosts(elementLoopOf(types, operands...));
    return costs.index + (operandNs(costs, operands) + ...);
}

// The same with a result, the first operand.
template <class Result, class... Args>
double resultLoopIndexNs(OperandTypes<Result&, Args...> types, const Result& result,
                         const std::remove_reference_t<Args>&... args)
{
    constexpr bool otherType = !(std::is_same_v<ElementOfOperand<Result>, ElementOfOperand<Args>> || ...);
    const double conversion = otherType ? loopCosts(elementLoopOf(types, result, args...)).otherResult : 0;
    return elementLoopIndexNs(types, result, args...) + conversion;
}

// The loop of runSelectedPositionLoops.
template <class Self, class... Args>
double selectedPositionIndexNs(const Self& self, const Args&... args)
{
    return maskedCosts.index + operandNs(maskedCosts, self) + (positionOperandNs(args) + ... + 0.0);
}

} // namespace detail
} // namespace Vexel

#endif
