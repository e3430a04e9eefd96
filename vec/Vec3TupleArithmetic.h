#ifndef VEXEL_VEC3TUPLEARITHMETIC_H
#define VEXEL_VEC3TUPLEARITHMETIC_H

// Sums and differences of a Vec3 with a tuple or list of three numbers, and
// the product with a tuple of one or three numbers. Items are converted by
// the binding library's conversion for T; integer results wrap. All run in
// a floating-point trap scope. (The division forms: Vec3Division.h.)

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <veriv/Vec3.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "Vec3SequenceOperand.h"

namespace Vexel {

inline constexpr const char* vec3SequenceLengthMessage = "tuple must have length of 3";

// Sequence is boost::python::tuple or list: one overload for each. The same
// function serves __add__ and __radd__.
template <class T, class Sequence>
Veriv::Vec3<T> vec3AddSequence(const Veriv::Vec3<T>& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return v + sequenceToVec3<T>(sequence, vec3SequenceLengthMessage);
}

template <class T, class Sequence>
Veriv::Vec3<T> vec3SubSequence(const Veriv::Vec3<T>& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return v - sequenceToVec3<T>(sequence, vec3SequenceLengthMessage);
}

template <class T, class Sequence>
Veriv::Vec3<T> vec3RsubSequence(const Veriv::Vec3<T>& v, const Sequence& sequence)
{
    Zid::FloatTrapGuard guard;
    return sequenceToVec3<T>(sequence, vec3SequenceLengthMessage) - v;
}

// (t0 x, t0 y, t0 z) for a tuple of one item, (t0 x, t1 y, t2 z) for three;
// any other reported length is LogicExc "tuple must have length of 1 or 3".
// Serves __mul__ and __rmul__.
template <class T>
Veriv::Vec3<T> vec3MulTuple(const Veriv::Vec3<T>& v, boost::python::tuple t)
{
    Zid::FloatTrapGuard guard;
    const boost::python::object length = reportedLength(t);
    if (lengthIs(length, 1))
        return Veriv::Vec3<T>(sequenceItem<T>(t, 0)) * v;
    if (lengthIs(length, 3))
        return firstThreeItems<T>(t) * v;
    Zid::throwExc<Zid::LogicExc>("tuple must have length of 1 or 3");
}

} // namespace Vexel

#endif
