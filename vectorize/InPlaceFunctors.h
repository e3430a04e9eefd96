#ifndef VEXEL_INPLACEFUNCTORS_H
#define VEXEL_INPLACEFUNCTORS_H

// Element kernels of the in-place operators: self's element becomes exactly
// what the matching value kernel gives.

#include "ArithmeticFunctors.h"

namespace Vexel {

template <class T1, class T2>
struct op_iadd
{
    static void evaluate(T1& a, const T2& b) { a = op_add<T1, T2, T1>::evaluate(a, b); }
};

template <class T1, class T2>
struct op_isub
{
    static void evaluate(T1& a, const T2& b) { a = op_sub<T1, T2, T1>::evaluate(a, b); }
};

template <class T1, class T2>
struct op_imul
{
    static void evaluate(T1& a, const T2& b) { a = op_mul<T1, T2, T1>::evaluate(a, b); }
};

template <class T1, class T2>
struct op_idiv
{
    static void evaluate(T1& a, const T2& b) { a = op_div<T1, T2, T1>::evaluate(a, b); }
};

template <class T1, class T2>
struct op_imod
{
    static void evaluate(T1& a, const T2& b) { a = op_mod<T1, T2, T1>::evaluate(a, b); }
};

template <class T1, class T2>
struct op_ipow
{
    static void evaluate(T1& a, const T2& b) { a = op_pow<T1, T2, T1>::evaluate(a, b); }
};

} // namespace Vexel

#endif
