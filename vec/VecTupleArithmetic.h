#ifndef VEXEL_VECTUPLEARITHMETIC_H
#define VEXEL_VECTUPLEARITHMETIC_H

// Sums and differences of a vector with a tuple or list of n numbers, and
// the product with a tuple of one or n numbers. Items are converted by the
// binding library's conversion for the base type; integer results wrap. All
// run in a floating-point trap scope. (The division forms: VecDivision.h.)

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "VecSequenceOperand.h"
#include "VecTraits.h"

namespace Vexel {

// Sequence is boost::python::tuple or list: one overload for each. The same
// function serves __add__ and __radd__.
template <class V, class Sequence>
V vecAddSequence(const V& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return v + sequenceToVec<V>(sequence, VecTraits<V>::tupleLengthMessage);
}

template <class V, class Sequence>
V vecSubSequence(const V& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return v - sequenceToVec<V>(sequence, VecTraits<V>::tupleLengthMessage);
}

template <class V, class Sequence>
V vecRsubSequence(const V& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return sequenceToVec<V>(sequence, VecTraits<V>::tupleLengthMessage) - v;
}

// Every component scaled by t0 for a tuple of one item, component i by ti
// for n items; any other reported length is LogicExc scaleTupleMessage.
// Serves __mul__ and __rmul__; Sequence is boost::python::tuple (or list,
// with the same message).
template <class V, class Sequence = boost::python::tuple>
V vecMulTuple(const V& v, Sequence t)
{
    Zid::FloatTrapGuard guard;
    const boost::python::object length = reportedLength(t);
    if (lengthIs(length, 1))
        return V(sequenceItem<typename V::BaseType>(t, 0)) * v;
    if (lengthIs(length, V::dimensions()))
        return firstItems<V>(t) * v;
    Zid::throwExc<Zid::LogicExc>(VecTraits<V>::scaleTupleMessage);
}

} // namespace Vexel

#endif
