#ifndef VEXEL_VECGEOMETRY_H
#define VEXEL_VECGEOMETRY_H

// The geometric methods of the vector classes: the inner product with a
// vector and with every element of a vector array, the lengths, the six
// normalize forms, negation in place, the nearest of three vertices and the
// projections. Each runs the Veriv operation in T (integer arithmetic
// wraps) inside a floating-point trap scope. The forms that change self
// hand back the receiver object itself.

#include <boost/python/object.hpp>

#include <vectorize/CallingThreadLoops.h>
#include <veriv/VecAlgo.h>
#include <zid/FloatControl.h>

#include <cstddef>
#include <type_traits>

#include "VecArithmetic.h"
#include "VecArray.h"
#include "VecOperationFunctors.h"

namespace Vexel {

template <class V>
typename V::BaseType vecDot(const V& v, const V& w)
{
    Zid::FloatTrapGuard guard;
    return v.dot(w);
}

// result[i] = Op::evaluate(v, a[i]) over a's elements through its mask and
// stride, on the calling thread (the lock given up where the traits ask for
// it).
template <class Op, class V>
auto vecArrayProduct(const V& v, const FixedArray<V>& a)
{
    using R = std::decay_t<decltype(Op::evaluate(v, v))>;
    Zid::FloatTrapGuard guard;
    ArrayFormLockScope<V> lock;
    return mapOnCallingThread<Op, R>(static_cast<size_t>(a.len()), v, a);
}

template <class V>
FixedArray<typename V::BaseType> vecDotArray(const V& v, const FixedArray<V>& a)
{
    return vecArrayProduct<op_vecDot<V>>(v, a);
}

template <class V>
typename V::BaseType vecLength(const V& v)
{
    Zid::FloatTrapGuard guard;
    return v.length();
}

template <class V>
typename V::BaseType vecLength2(const V& v)
{
    Zid::FloatTrapGuard guard;
    return v.length2();
}

template <class V>
boost::python::object vecNormalize(VecSelf<V> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalize();
    return self.source();
}

template <class V>
boost::python::object vecNormalizeExc(VecSelf<V> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalizeExc();
    return self.source();
}

template <class V>
boost::python::object vecNormalizeNonNull(VecSelf<V> self)
{
    Zid::FloatTrapGuard guard;
    self.get().normalizeNonNull();
    return self.source();
}

template <class V>
V vecNormalized(const V& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalized();
}

template <class V>
V vecNormalizedExc(const V& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalizedExc();
}

template <class V>
V vecNormalizedNonNull(const V& v)
{
    Zid::FloatTrapGuard guard;
    return v.normalizedNonNull();
}

template <class V>
boost::python::object vecNegate(VecSelf<V> self)
{
    Zid::FloatTrapGuard guard;
    self.get().negate();
    return self.source();
}

// The vertex nearest to the point p by squared distance; a tie keeps the
// earlier vertex. p is not changed.
template <class V>
V vecClosestVertex(const V& p, const V& a, const V& b, const V& c)
{
    Zid::FloatTrapGuard guard;
    return Veriv::closestVertex(a, b, c, p);
}

// The part of w perpendicular to v.
template <class V>
V vecOrthogonal(const V& v, const V& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::orthogonal(v, w);
}

// The projection of v onto the direction of w.
template <class V>
V vecProject(const V& v, const V& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::project(w, v);
}

// v mirrored about the line of w.
template <class V>
V vecReflect(const V& v, const V& w)
{
    Zid::FloatTrapGuard guard;
    return Veriv::reflect(v, w);
}

} // namespace Vexel

#endif
