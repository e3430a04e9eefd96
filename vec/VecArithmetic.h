#ifndef VEXEL_VECARITHMETIC_H
#define VEXEL_VECARITHMETIC_H

// Sums, differences, products and negation of the vector classes with
// vectors, numbers and arrays of numbers. Self is the left operand; a
// vector of another base type S is first converted to T by the narrowing
// rule, so the result has self's class. Integer components wrap. Every
// form runs in a floating-point trap scope.
//
// The in-place forms change self's vector and hand back the receiver
// object itself.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/CallingThreadLoops.h>
#include <zid/FloatControl.h>

#include <cstddef>

#include "VecArray.h"
#include "VecTraits.h"

namespace Vexel {

// The receiver of a method that hands it back.
template <class V>
using VecSelf = boost::python::back_reference<V&>;

// The vector template of V over the base type S.
template <class V, class S>
using VecOf = typename VecTraits<V>::template Of<S>;

template <class V>
V vecNeg(const V& v)
{
    Zid::FloatTrapGuard guard;
    return -v;
}

template <class V, class S>
V vecAdd(const V& v, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    return v + V(o);
}

template <class V>
V vecAddScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return v + V(s);
}

template <class V, class S>
V vecSub(const V& v, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    return v - V(o);
}

template <class V>
V vecSubScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return v - V(s);
}

template <class V>
V vecRsubScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return V(s) - v;
}

template <class V, class S>
V vecMul(const V& v, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    return v * V(o);
}

template <class V>
V vecMulScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return s * v;
}

// Element i is a[i] * v, a read through its mask and stride. One pass on
// the calling thread; no task; the interpreter lock is given up where the
// traits ask for it (ArrayFormLockScope).
template <class V>
FixedArray<V> vecMulArray(const V& v, const FixedArray<typename V::BaseType>& a)
{
    Zid::FloatTrapGuard guard;
    ArrayFormLockScope<V> lock;
    return mapOnCallingThread<op_mul<typename V::BaseType, V, V>, V>(static_cast<size_t>(a.len()), a, v);
}

template <class V, class S>
boost::python::object vecIAdd(VecSelf<V> self, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() += V(o);
    return self.source();
}

template <class V, class S>
boost::python::object vecISub(VecSelf<V> self, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() -= V(o);
    return self.source();
}

template <class V, class S>
boost::python::object vecIMul(VecSelf<V> self, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    self.get() *= V(o);
    return self.source();
}

template <class V>
boost::python::object vecIMulScalar(VecSelf<V> self, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() *= s;
    return self.source();
}

} // namespace Vexel

#endif
