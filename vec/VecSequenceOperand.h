#ifndef VEXEL_VECSEQUENCEOPERAND_H
#define VEXEL_VECSEQUENCEOPERAND_H

// The one rule by which a tuple or list operand of a vector class becomes a
// vector V of n components: the length that the sequence's __len__ reports
// must equal n by Python equality, else Zid::LogicExc with the caller's
// message; then items 0 to n-1 are read in turn by Python item access and
// converted with the binding library's conversion for the base type. An
// item that does not convert raises that conversion's error and the later
// items are not read; a sequence whose __len__ claims items it does not
// hold raises its item access's IndexError.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <core/PythonOperand.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

// Item i of a sequence, converted to T by the binding library.
template <class T>
T sequenceItem(const boost::python::object& sequence, long i)
{
    return boost::python::extract<T>(sequence[i])();
}

// Items 0 to n-1, without a look at the length.
template <class V>
V firstItems(const boost::python::object& sequence)
{
    V v;
    for (int i = 0; i < V::dimensions(); ++i)
        v[i] = sequenceItem<typename V::BaseType>(sequence, i);
    return v;
}

template <class V>
V sequenceToVec(const boost::python::object& sequence, const char* message)
{
    if (!reportsLength(sequence, V::dimensions()))
        Zid::throwExc<Zid::LogicExc>(message);
    return firstItems<V>(sequence);
}

} // namespace Vexel

#endif
