#ifndef VEXEL_INDEXWORK_H
#define VEXEL_INDEXWORK_H

// One thread's time per index of a vectorized task (ns), which the pool
// weighs against the start of its workers (core/Task.h): what the loop
// chosen for the range (VectorizedElementLoops.h) does per element. Every
// operand costs the bytes of its element, the result's included; a number
// operand costs its size, as the loop reads it once per element. The
// loops that take one element at a time add a constant per index of their
// own and per array operand they read: the strided loop for an operand
// apart from its neighbours (a stride), the masked loop for every operand
// it reads through its cursor, with or without mask indices (an index read,
// or the test for none, and a scattered access); and, in those loops, a
// result of another type than every operand adds the conversion of each
// element (the unit-stride loop converts in vector instructions). An
// operation whose own work is far above its bytes adds it (ElementWork.h).
//
// Measured once, on one thread, over 3 * 10^4 to 1.2 * 10^5 indices (the
// time of the longer range less the shorter's) of float, int and double
// sums and comparisons, in place and with a result, of dense, strided
// (a component of three-float vectors) and masked operands (every second
// element), and of three-float sums: each form's constants are those left
// after the bytes. The time per byte is that of the float and three-float
// sums over 10^5 to 10^6 indices: 0.013 to 0.023 ns (about 0.045 ns from
// memory at 10^7; the lower figure wakes fewer workers).

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

#include "ElementWork.h"
#include "VectorizedAccess.h"
#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {
namespace detail {

inline constexpr double nsPerByte = 0.02;

// What a loop adds per index, per array operand it reads through its
// cursor, per operand apart from its neighbours, and for a result of
// another type.
struct LoopCosts
{
    double index, read, apart, otherResult;
};

inline constexpr LoopCosts unitStrideCosts{0, 0, 0, 0};
inline constexpr LoopCosts stridedCosts{0.1, 0, 0.06, 0.2};
inline constexpr LoopCosts maskedCosts{0.14, 0.28, 0, 0.3};

template <class Op>
constexpr double operationNs(ElementLoop loop)
{
    return loop == ElementLoop::unitStride ? ElementWork<Op>::unitStride : ElementWork<Op>::oneAtATime;
}

inline const LoopCosts& loopCosts(ElementLoop loop)
{
    return loop == ElementLoop::unitStride ? unitStrideCosts
                                           : (loop == ElementLoop::strided ? stridedCosts : maskedCosts);
}

template <class T>
double operandNs(const LoopCosts& costs, const FixedArray<T>& a)
{
    return static_cast<double>(sizeof(T)) * nsPerByte + costs.read + (a.stride() == 1 ? 0 : costs.apart);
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
    return operandNs(maskedCosts, a) + (a.isMaskedReference() ? maskedCosts.read : 0);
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

// The loop of runElementLoops over operands, changed in place.
template <class Op, class... Operands>
double elementLoopIndexNs(OperandTypes<Operands...> types, const std::remove_reference_t<Operands>&... operands)
{
    const ElementLoop loop = elementLoopOf(types, operands...);
    const LoopCosts& costs = loopCosts(loop);
    return costs.index + (operandNs(costs, operands) + ... + 0.0) + operationNs<Op>(loop);
}

// The same with a result, the first operand, which every loop writes as a
// dense array.
template <class Op, class Result, class... Args>
double resultLoopIndexNs(OperandTypes<Result&, Args...> types, const Result& result,
                         const std::remove_reference_t<Args>&... args)
{
    constexpr bool otherType = !(std::is_same_v<ElementOfOperand<Result>, ElementOfOperand<Args>> || ...);
    const ElementLoop loop = elementLoopOf(types, result, args...);
    const LoopCosts& costs = loopCosts(loop);
    return costs.index + static_cast<double>(sizeof(ElementOfOperand<Result>)) * nsPerByte +
           (operandNs(costs, args) + ... + 0.0) + (otherType ? costs.otherResult : 0) + operationNs<Op>(loop);
}

// The loop of runSelectedPositionLoops.
template <class Op, class Self, class... Args>
double selectedPositionIndexNs(const Self& self, const Args&... args)
{
    return maskedCosts.index + operandNs(maskedCosts, self) + (positionOperandNs(args) + ... + 0.0) +
           operationNs<Op>(ElementLoop::masked);
}

} // namespace detail
} // namespace Vexel

#endif
