#ifndef VEXEL_DIVISORCHECK_H
#define VEXEL_DIVISORCHECK_H

// Integer division and remainder by zero are refused before any element is
// computed or written: the entries scan the divisors that the division will
// use and throw MathExc "Division by zero" when one of them is zero. A call
// over no element divides nothing and refuses nothing; a scalar divisor is
// used by every element, an array divisor's element by its own index (or, for
// a masked self with a divisor of the unmasked length, by the selected
// positions alone).
//
// DivisorOperand<Op> names the operand of Op that divides (1 for self, 2 for
// the argument, 0 for none). ZeroDivisor<U> says whether a value of U is a
// divisor that has no result: zero for the integer types, and for every
// vector type (a type with BaseType and dimensions(): Vec2, Vec3, Vec4, the
// colors) with integer components, a vector with any zero component.
// Floating types divide to IEEE infinities and NaNs, so none of theirs is
// refused.

#include <core/FixedArray.h>
#include <core/WrappingArithmetic.h>
#include <veriv/VecComponentwise.h>

#include <cstddef>
#include <type_traits>

#include "ArithmeticFunctors.h"
#include "InPlaceFunctors.h"
#include "UnitStrideLoops.h"

namespace Vexel {

template <class Op>
struct DivisorOperand
{
    static constexpr int index = 0;
};

template <class T1, class T2, class R>
struct DivisorOperand<op_div<T1, T2, R>>
{
    static constexpr int index = 2;
};

template <class T1, class T2, class R>
struct DivisorOperand<op_mod<T1, T2, R>>
{
    static constexpr int index = 2;
};

template <class T1, class T2>
struct DivisorOperand<op_idiv<T1, T2>>
{
    static constexpr int index = 2;
};

template <class T1, class T2>
struct DivisorOperand<op_imod<T1, T2>>
{
    static constexpr int index = 2;
};

namespace detail {

// The component type of a vector divisor (a type with BaseType and
// dimensions()); a scalar is its own component.
template <class U, class = void>
struct DivisorComponent
{
    using type = U;
    static constexpr bool vector = false;
};

template <class U>
struct DivisorComponent<U, std::void_t<typename U::BaseType, decltype(U::dimensions())>>
{
    using type = typename U::BaseType;
    static constexpr bool vector = true;
};

} // namespace detail

// A vector with integer components refuses a divisor with any zero component.
template <class U>
struct ZeroDivisor
{
    static constexpr bool checked = isWrappingInteger<typename detail::DivisorComponent<U>::type>;
    static bool test(const U& value)
    {
        if constexpr (detail::DivisorComponent<U>::vector)
            return Veriv::hasZeroDivisor(value);
        else
            return Veriv::isZeroDivisor(value);
    }
};

namespace detail {

template <class U>
bool hasZeroDivisor(const U& value)
{
    return ZeroDivisor<U>::test(value);
}

template <class U>
bool hasZeroDivisor(const FixedArray<U>& divisor)
{
    if constexpr (ZeroDivisor<U>::checked)
    {
        const size_t length = static_cast<size_t>(divisor.len());
        if (!divisor.isMaskedReference() && divisor.stride() == 1)
            return runVectorizedLoop<&unitStrideAny<ZeroDivisor<U>, U>>(divisor.data(), length);
        for (size_t i = 0; i < length; ++i)
            if (ZeroDivisor<U>::test(divisor[i]))
                return true;
    }
    return false;
}

template <int Index, class A1, class... Rest>
const auto& operandAt(const A1& a1, const Rest&... rest)
{
    if constexpr (Index == 1)
        return a1;
    else
        return operandAt<Index - 1>(rest...);
}

} // namespace detail

// Throws MathExc "Division by zero" when Op's divisor operand holds a zero
// divisor that one of the length indices of the call uses; does nothing for
// an operation that does not divide, or for a call over no index.
template <class Op, class... Operands>
void checkDivisor(size_t length, const Operands&... operands)
{
    constexpr int index = DivisorOperand<Op>::index;
    if constexpr (index > 0)
    {
        if (length > 0 && detail::hasZeroDivisor(detail::operandAt<index>(operands...)))
            Veriv::throwDivisionByZero();
    }
}

// The in-place form of a masked self with a divisor array of the unmasked
// length divides only at the selected positions: only the divisor elements
// there are tested.
template <class Op, class T, class U>
void checkDivisorAtSelection(const FixedArray<T>& self, const FixedArray<U>& divisor)
{
    if constexpr (DivisorOperand<Op>::index == 2 && ZeroDivisor<U>::checked)
    {
        const size_t length = static_cast<size_t>(self.len());
        for (size_t i = 0; i < length; ++i)
            if (ZeroDivisor<U>::test(divisor[self.raw_ptr_index(i)]))
                Veriv::throwDivisionByZero();
    }
}

} // namespace Vexel

#endif
