#ifndef VEXEL_MATRIXARITHMETIC_H
#define VEXEL_MATRIXARITHMETIC_H

// Arithmetic of the matrix classes with matrices and numbers. A matrix
// operand, of either element type, is first copied into a matrix of self's
// type, so an operand that is self itself counts with its value from before
// the operation (m *= m squares m). Every form runs in a floating-point trap
// scope; the in-place forms hand back the receiver object itself.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <zid/FloatControl.h>

namespace Vexel {

template <class M>
using MatrixSelf = boost::python::back_reference<M&>;

template <class M, class O>
boost::python::object matrixIAdd(MatrixSelf<M> self, const O& o)
{
    Zid::FloatTrapGuard guard;
    self.get() += M(o);
    return self.source();
}

template <class M>
boost::python::object matrixIAddScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() += s;
    return self.source();
}

template <class M, class O>
boost::python::object matrixISub(MatrixSelf<M> self, const O& o)
{
    Zid::FloatTrapGuard guard;
    self.get() -= M(o);
    return self.source();
}

template <class M>
boost::python::object matrixISubScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() -= s;
    return self.source();
}

template <class M>
boost::python::object matrixIMulScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() *= s;
    return self.source();
}

template <class M>
boost::python::object matrixIDivScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() /= s;
    return self.source();
}

// self = self * o, the whole product formed before self is written.
template <class M, class O>
boost::python::object matrixIMul(MatrixSelf<M> self, const O& o)
{
    Zid::FloatTrapGuard guard;
    self.get() *= M(o);
    return self.source();
}

template <class M>
boost::python::object matrixNegate(MatrixSelf<M> self)
{
    Zid::FloatTrapGuard guard;
    self.get().negate();
    return self.source();
}

template <class M>
M matrixAdd(const M& m, const M& o)
{
    Zid::FloatTrapGuard guard;
    return m + M(o);
}

template <class M>
M matrixSub(const M& m, const M& o)
{
    Zid::FloatTrapGuard guard;
    return m - M(o);
}

template <class M>
M matrixNeg(const M& m)
{
    Zid::FloatTrapGuard guard;
    return -m;
}

template <class M>
M matrixMulScalar(const M& m, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return m * s;
}

template <class M>
M matrixDivScalar(const M& m, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return m / s;
}

template <class M>
M matrixAddScalar(const M& m, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return M(m) += s;
}

template <class M>
M matrixSubScalar(const M& m, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return M(m) -= s;
}

// s minus each element.
template <class M>
M matrixRsubScalar(const M& m, typename M::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return M(s) - m;
}

// self * o.
template <class M, class O>
M matrixMul(const M& m, const O& o)
{
    Zid::FloatTrapGuard guard;
    M r;
    M::multiply(m, M(o), r);
    return r;
}

// o * self.
template <class M, class O>
M matrixRmul(const M& m, const O& o)
{
    Zid::FloatTrapGuard guard;
    M r;
    M::multiply(M(o), m, r);
    return r;
}

} // namespace Vexel

#endif
