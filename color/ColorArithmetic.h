#ifndef VEXEL_COLORARITHMETIC_H
#define VEXEL_COLORARITHMETIC_H

// What the color classes compute beyond the shared vector wrappers
// (vec/VecArithmetic.h, vec/VecTupleArithmetic.h): products with a tuple
// of one item per channel, and division. Byte channels divide by Veriv's
// color operators, which test every divisor before anything is written and
// throw MathExc "Division by zero"; float channels divide unchecked (IEEE).
// The in-place forms hand back the receiver object itself. All run in a
// floating-point trap scope.

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <vec/VecArithmetic.h>
#include <vec/VecSequenceOperand.h>
#include <zid/FloatControl.h>

#include "ColorTraits.h"

namespace Vexel {

template <class C>
C colorTuple(const boost::python::tuple& t)
{
    return sequenceToVec<C>(t, VecTraits<C>::tupleLengthMessage);
}

// Serves __mul__ and __rmul__.
template <class C>
C colorMulTuple(const C& c, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return c * colorTuple<C>(t);
}

template <class C>
C colorDiv(const C& c, const C& d)
{
    Zid::FloatTrapGuard guard;
    return c / d;
}

template <class C>
C colorDivScalar(const C& c, typename C::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return c / s;
}

template <class C>
C colorDivTuple(const C& c, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return c / colorTuple<C>(t);
}

template <class C>
C colorRdivTuple(const C& c, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return colorTuple<C>(t) / c;
}

template <class C>
C colorRdivScalar(const C& c, typename C::BaseType s)
{
    Zid::FloatTrapGuard guard;
    return s / c;
}

template <class C>
boost::python::object colorIDiv(VecSelf<C> self, const C& d)
{
    Zid::FloatTrapGuard guard;
    self.get() /= d;
    return self.source();
}

template <class C>
boost::python::object colorIDivScalar(VecSelf<C> self, typename C::BaseType s)
{
    Zid::FloatTrapGuard guard;
    self.get() /= s;
    return self.source();
}

} // namespace Vexel

#endif
