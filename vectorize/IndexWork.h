#ifndef VEXEL_INDEXWORK_H
#define VEXEL_INDEXWORK_H

// One thread's time per index of a vectorized task (ns) over a range of a
// given length, which the pool weighs against the start of its workers
// (core/Task.h): what the loop chosen for the range
// (VectorizedElementLoops.h) does per element. Every array operand costs
// the bytes of its element, the result's included; a number operand costs
// its size, as the loop reads it once per element. The loops that take one
// element at a time add a constant per index of their own and per array
// operand they read: the strided loop for an operand apart from its
// neighbours (a stride), the masked loop for every operand it reads through
// its cursor, with or without mask indices (an index read, or the test for
// none, and a scattered access); and, in those loops, a result of another
// type than every operand adds the conversion of each element (the
// unit-stride loop converts in vector instructions). An operation whose own
// work is far above its bytes adds it (ElementWork.h).
//
// Measured once, on one thread, over 3 * 10^4 to 1.2 * 10^5 indices (the
// time of the longer range less the shorter's) of float, int and double
// sums and comparisons, in place and with a result, of dense, strided
// (a component of three-float vectors) and masked operands (every second
// element), and of three-float sums: each form's constants are those left
// after the bytes. The time per byte is that of the float and three-float
// sums over 10^5 to 10^6 indices called back to back: 0.013 to 0.023 ns,
// counted at 0.02. The arrays of a range that moves more than cachedBytes
// do not stay in one thread's caches between the calls of a program that
// does other work: each call of FloatArray a < b over 10^6 indices between
// two numpy calls took 500 to 700 us on one thread, 0.045 ns a byte, as the
// float sums from memory at 10^7 do.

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
inline constexpr double nsPerMemoryByte = 0.045;
inline constexpr double cachedBytes = 4 * 1024 * 1024;

// One index's work: the bytes it moves through array operands, whose time
// depends on the range's length, and the rest of its time.
struct IndexCost
{
    double arrayBytes = 0;
    double ns = 0;

    double nsAt(size_t length) const
    {
        const bool fromMemory = arrayBytes * static_cast<double>(length) > cachedBytes;
        return ns + arrayBytes * (fromMemory ? nsPerMemoryByte : nsPerByte);
    }
};

constexpr IndexCost operator+(IndexCost a, IndexCost b)
{
    return {a.arrayBytes + b.arrayBytes, a.ns + b.ns};
}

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
IndexCost operandCost(const LoopCosts& costs, const FixedArray<T>& a)
{
    return {static_cast<double>(sizeof(T)), costs.read + (a.stride() == 1 ? 0 : costs.apart)};
}

template <class U>
IndexCost operandCost(const LoopCosts&, const U&)
{
    return {0, static_cast<double>(sizeof(U)) * nsPerByte};
}

// An operand read at the positions of a masked self: through them, and
// through its own mask if it has one.
template <class T>
IndexCost positionOperandCost(const FixedArray<T>& a)
{
    return operandCost(maskedCosts, a) + IndexCost{0, a.isMaskedReference() ? maskedCosts.read : 0};
}

template <class U>
IndexCost positionOperandCost(const U& scalar)
{
    return operandCost(maskedCosts, scalar);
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
IndexCost elementLoopIndexCost(OperandTypes<Operands...> types, const std::remove_reference_t<Operands>&... operands)
{
    const ElementLoop loop = elementLoopOf(types, operands...);
    const LoopCosts& costs = loopCosts(loop);
    return (IndexCost{0, costs.index + operationNs<Op>(loop)} + ... + operandCost(costs, operands));
}

// The same with a result, the first operand, which every loop writes as a
// dense array.
template <class Op, class Result, class... Args>
IndexCost resultLoopIndexCost(OperandTypes<Result&, Args...> types, const Result& result,
                              const std::remove_reference_t<Args>&... args)
{
    constexpr bool otherType = !(std::is_same_v<ElementOfOperand<Result>, ElementOfOperand<Args>> || ...);
    const ElementLoop loop = elementLoopOf(types, result, args...);
    const LoopCosts& costs = loopCosts(loop);
    const IndexCost own{static_cast<double>(sizeof(ElementOfOperand<Result>)),
                        costs.index + (otherType ? costs.otherResult : 0) + operationNs<Op>(loop)};
    return (own + ... + operandCost(costs, args));
}

// The loop of runSelectedPositionLoops.
template <class Op, class Self, class... Args>
IndexCost selectedPositionIndexCost(const Self& self, const Args&... args)
{
    const IndexCost own =
        IndexCost{0, maskedCosts.index + operationNs<Op>(ElementLoop::masked)} + operandCost(maskedCosts, self);
    return (own + ... + positionOperandCost(args));
}

} // namespace detail
} // namespace Vexel

#endif
