#ifndef VEXEL_INPLACEFUNCTORS_H
#define VEXEL_INPLACEFUNCTORS_H

// Element kernels of the in-place operators: self's element becomes exactly
// what the matching value kernel gives.

#include "ArithmeticFunctors.h"

namespace Vexel {

namespace detail {

template <template <class, class, class> class ValueOp, class T1, class T2>
struct AssignValueOf
{
    static void evaluate(T1& a, const T2& b) { a = ValueOp<T1, T2, T1>::evaluate(a, b); }
};

} // namespace detail

template <class T1, class T2>
struct op_iadd : detail::AssignValueOf<op_add, T1, T2> {};

template <class T1, class T2>
struct op_isub : detail::AssignValueOf<op_sub, T1, T2> {};

template <class T1, class T2>
struct op_imul : detail::AssignValueOf<op_mul, T1, T2> {};

template <class T1, class T2>
struct op_idiv : detail::AssignValueOf<op_div, T1, T2> {};

template <class T1, class T2>
struct op_imod : detail::AssignValueOf<op_mod, T1, T2> {};

template <class T1, class T2>
struct op_ipow : detail::AssignValueOf<op_pow, T1, T2> {};

} // namespace Vexel

#endif
