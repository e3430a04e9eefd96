#ifndef VEXEL_COMPARISONFUNCTORS_H
#define VEXEL_COMPARISONFUNCTORS_H

// Element kernels of the comparisons: 1 when the relation holds, else 0.
// Integers compare in their own signedness; floats as IEEE values, so a NaN
// equals nothing and orders with nothing.

namespace Vexel {

template <class T1, class T2, class R>
struct op_eq
{
    static R evaluate(const T1& a, const T2& b) { return (a == b) ? R(1) : R(0); }
};

template <class T1, class T2, class R>
struct op_ne
{
    static R evaluate(const T1& a, const T2& b) { return (a == b) ? R(0) : R(1); }
};

template <class T1, class T2, class R>
struct op_lt
{
    static R evaluate(const T1& a, const T2& b) { return (a < b) ? R(1) : R(0); }
};

template <class T1, class T2, class R>
struct op_le
{
    static R evaluate(const T1& a, const T2& b) { return (a <= b) ? R(1) : R(0); }
};

template <class T1, class T2, class R>
struct op_gt
{
    static R evaluate(const T1& a, const T2& b) { return (a > b) ? R(1) : R(0); }
};

template <class T1, class T2, class R>
struct op_ge
{
    static R evaluate(const T1& a, const T2& b) { return (a >= b) ? R(1) : R(0); }
};

} // namespace Vexel

#endif
