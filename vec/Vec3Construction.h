#ifndef VEXEL_VEC3CONSTRUCTION_H
#define VEXEL_VEC3CONSTRUCTION_H

// The constructors of the Vec3 classes and setValue. Each factory returns a
// new vector that the Python object being initialised takes over; a factory
// that fails has allocated nothing. None runs in a floating-point trap scope.
//
// One object, the first kind that applies:
//   1-3. a V3i, V3f or V3d object (or of a class derived from one): its
//        components converted to T by the narrowing rule;
//   4.   a tuple: sequenceToVec3, "tuple must have length of 3";
//   5.   a number converting to double: that value, narrowed, in all three;
//   6.   a list: as a tuple, "list must have length of 3";
//   7.   anything else: LogicExc "invalid parameters passed to Vec3
//        constructor".
// So V3c and V3s objects are not read, not even by their own class.
//
// Three objects: each must convert to double, tested x, y, z in turn (the
// same LogicExc for the first that does not); each value narrowed alone.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <core/PythonOperand.h>
#include <veriv/Vec3.h>
#include <veriv/VerivNarrow.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "Vec3SequenceOperand.h"

namespace Vexel {

inline constexpr const char* vec3ConstructorMessage = "invalid parameters passed to Vec3 constructor";

// A vector of another component type read from its bound class.
template <class T>
bool readOtherTypeVec3(PyObject* object, Veriv::Vec3<T>& result)
{
    return readBoundValue<Veriv::Vec3<int>>(object, result) ||
           readBoundValue<Veriv::Vec3<float>>(object, result) ||
           readBoundValue<Veriv::Vec3<double>>(object, result);
}

template <class T>
Veriv::Vec3<T>* vec3FromNothing()
{
    return new Veriv::Vec3<T>(T(0));
}

template <class T>
Veriv::Vec3<T>* vec3FromObject(const boost::python::object& object)
{
    Veriv::Vec3<T> v;
    if (readOtherTypeVec3(object.ptr(), v))
        return new Veriv::Vec3<T>(v);
    if (isTuple(object))
        return new Veriv::Vec3<T>(sequenceToVec3<T>(object, "tuple must have length of 3"));
    boost::python::extract<double> number(object);
    if (number.check())
        return new Veriv::Vec3<T>(Veriv::narrowTo<T>(number()));
    if (isList(object))
        return new Veriv::Vec3<T>(sequenceToVec3<T>(object, "list must have length of 3"));
    Zid::throwExc<Zid::LogicExc>(vec3ConstructorMessage);
}

template <class T>
Veriv::Vec3<T>* vec3FromComponents(const boost::python::object& x, const boost::python::object& y,
                                   const boost::python::object& z)
{
    boost::python::extract<double> ex(x), ey(y), ez(z);
    if (!ex.check() || !ey.check() || !ez.check())
        Zid::throwExc<Zid::LogicExc>(vec3ConstructorMessage);
    const T a = Veriv::narrowTo<T>(ex());
    const T b = Veriv::narrowTo<T>(ey());
    const T c = Veriv::narrowTo<T>(ez());
    return new Veriv::Vec3<T>(a, b, c);
}

template <class T>
void vec3SetValue(Veriv::Vec3<T>& v, T x, T y, T z)
{
    v.setValue(x, y, z);
}

} // namespace Vexel

#endif
