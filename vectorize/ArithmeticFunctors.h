#ifndef VEXEL_ARITHMETICFUNCTORS_H
#define VEXEL_ARITHMETICFUNCTORS_H

// Element kernels of the arithmetic operators: one static evaluate each,
// taking self's element first. Integer elements wrap in their own width and
// divide with truncation (WrappingArithmetic.h); floating and class elements
// use their own operators, float staying in single precision.

#include <core/WrappingArithmetic.h>

#include <cmath>
#include <type_traits>

namespace Vexel {

namespace detail {

// Same-typed integer operands take the wrapping forms; everything else
// (floats, vectors, a vector with a scalar of its base type) its operators.
template <class A, class B>
inline constexpr bool wrapsTogether = isWrappingInteger<A> && std::is_same_v<A, B>;

template <class A, class B>
inline auto elementPow(const A& a, const B& b)
{
    if constexpr (std::is_same_v<A, float> && std::is_same_v<B, float>)
        return ::powf(a, b);
    else
        return std::pow(a, b);
}

} // namespace detail

template <class T1, class T2, class R>
struct op_add
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingAdd(a, b);
        else
            return a + b;
    }
};

template <class T1, class T2, class R>
struct op_sub
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingSub(a, b);
        else
            return a - b;
    }
};

// x - self with the scalar x: the task still passes self's element first.
template <class T1, class T2, class R>
struct op_rsub
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingSub(b, a);
        else
            return b - a;
    }
};

template <class T1, class T2, class R>
struct op_mul
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingMul(a, b);
        else
            return a * b;
    }
};

template <class T1, class T2, class R>
struct op_div
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingDiv(a, b);
        else
            return a / b;
    }
};

template <class T1, class T2, class R>
struct op_mod
{
    static R evaluate(const T1& a, const T2& b)
    {
        if constexpr (detail::wrapsTogether<T1, T2>)
            return wrappingMod(a, b);
        else
            return a % b;
    }
};

template <class T1, class T2, class R>
struct op_pow
{
    static R evaluate(const T1& a, const T2& b) { return detail::elementPow(a, b); }
};

// x ** self with the scalar x.
template <class T1, class T2, class R>
struct op_rpow
{
    static R evaluate(const T1& a, const T2& b) { return detail::elementPow(b, a); }
};

template <class T, class R>
struct op_neg
{
    static R evaluate(const T& a)
    {
        if constexpr (isWrappingInteger<T>)
            return wrappingNeg(a);
        else
            return -a;
    }
};

} // namespace Vexel

#endif
