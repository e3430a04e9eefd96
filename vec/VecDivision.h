#ifndef VEXEL_VECDIVISION_H
#define VEXEL_VECDIVISION_H

// Division of the vector classes, with its zero guards. A divisor is zero
// when it compares equal to 0 in T (+0 and -0; a NaN is not). Every guard
// runs before a result exists or self is written. The texts are the
// traits' (VecTraits.h). Every form computes inside a floating-point trap
// scope (Zid's FloatTrapGuard).
//
//   v / vector   integer classes: MathExc "Division by zero" for a zero
//                component of the (converted) divisor; float and double:
//                unchecked, IEEE results
//   v / tuple    every class: all n items read first (divisorLength-
//   v / list     Message), then MathExc for a zero item
//   v / number   every class: MathExc for a zero number
//   seq / v      every class: the items read (tupleLengthMessage), then
//   number / v   MathExc for a zero component of self
//   v /= object  a vector (the traits' extract: a vector object, a tuple
//                or list of n numbers) or a number narrowed to T; the
//                integer classes raise MathExc for a zero divisor, float
//                and double divide unchecked; anything else is ArgExc
//                inPlaceDivisionMessage
//
// Integer quotients truncate toward zero; the smallest int divided by -1 is
// itself.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <veriv/VerivNarrow.h>
#include <veriv/VerivWrapping.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <type_traits>

#include "VecArithmetic.h"
#include "VecSequenceOperand.h"
#include "VecTraits.h"

namespace Vexel {

template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
void requireNonZero(T s)
{
    if (s == T(0))
        Veriv::throwDivisionByZero();
}

// Tests the components from the first to the last.
template <class V, std::enable_if_t<!std::is_arithmetic_v<V>, int> = 0>
void requireNonZero(const V& v)
{
    for (int i = 0; i < V::dimensions(); ++i)
        requireNonZero(v[i]);
}

// n / d once every component of d (or d, a number) has passed the zero test.
template <class N, class D>
N checkedQuotient(const N& n, const D& d)
{
    requireNonZero(d);
    return n / d;
}

template <class V, class S>
V vecDiv(const V& v, const VecOf<V, S>& o)
{
    Zid::FloatTrapGuard guard;
    return v / V(o);
}

// Sequence is boost::python::tuple or list: one overload for each.
template <class V, class Sequence>
V vecDivSequence(const V& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return checkedQuotient(v, sequenceToVec<V>(sequence, VecTraits<V>::divisorLengthMessage));
}

template <class V>
V vecDivScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return checkedQuotient(v, s);
}

template <class V, class Sequence>
V vecRdivSequence(const V& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return checkedQuotient(sequenceToVec<V>(sequence, VecTraits<V>::tupleLengthMessage), v);
}

template <class V>
V vecRdivScalar(const V& v, typename V::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return checkedQuotient(V(s), v);
}

template <class V>
boost::python::object vecIDiv(VecSelf<V> self, const boost::python::object& o)
{
    Zid::FloatTrapGuard guard;
    V d;
    if (VecTraits<V>::extract(o.ptr(), d))
    {
        self.get() /= d;
        return self.source();
    }
    boost::python::extract<double> number(o);
    if (!number.check())
        Zid::throwExc<Zid::ArgExc>(VecTraits<V>::inPlaceDivisionMessage);
    self.get() /= Veriv::narrowTo<typename V::BaseType>(number());
    return self.source();
}

} // namespace Vexel

#endif
