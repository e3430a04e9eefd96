#ifndef VEXEL_VEC3SEQUENCEOPERAND_H
#define VEXEL_VEC3SEQUENCEOPERAND_H

// The one rule by which a tuple or list operand of a Vec3 class becomes a
// Vec3<T>: the length that the sequence's __len__ reports must equal 3 by
// Python equality, else Zid::LogicExc with the caller's message; then items
// 0, 1 and 2 are read in turn by Python item access and converted with the
// binding library's conversion for T. An item that does not convert raises
// that conversion's error and the later items are not read; a sequence
// whose __len__ claims items it does not hold raises its item access's
// IndexError.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <core/PythonOperand.h>
#include <veriv/Vec3.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

// Item i of a sequence, converted to T by the binding library.
template <class T>
T sequenceItem(const boost::python::object& sequence, long i)
{
    return boost::python::extract<T>(sequence[i])();
}

// Items 0, 1 and 2, without a look at the length.
template <class T>
Veriv::Vec3<T> firstThreeItems(const boost::python::object& sequence)
{
    const T x = sequenceItem<T>(sequence, 0);
    const T y = sequenceItem<T>(sequence, 1);
    const T z = sequenceItem<T>(sequence, 2);
    return Veriv::Vec3<T>(x, y, z);
}

template <class T>
Veriv::Vec3<T> sequenceToVec3(const boost::python::object& sequence, const char* message)
{
    if (!reportsLength(sequence, 3))
        Zid::throwExc<Zid::LogicExc>(message);
    return firstThreeItems<T>(sequence);
}

} // namespace Vexel

#endif
