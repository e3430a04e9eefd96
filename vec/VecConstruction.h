#ifndef VEXEL_VECCONSTRUCTION_H
#define VEXEL_VECCONSTRUCTION_H

// The constructors of the vector classes and setValue. Each factory returns
// a new vector that the Python object being initialised takes over; a
// factory that fails has allocated nothing. None runs in a floating-point
// trap scope. n is the dimension, the texts are the traits' (VecTraits.h).
//
// One object, the first kind that applies:
//   0.   where the traits ask for it (readsOwnClass), an object of self's
//        own class: a copy;
//   1-3. an object of the int, float or double class of the same vector
//        template (or of a class derived from one): its components
//        converted to T by the narrowing rule;
//   4.   a tuple: sequenceToVec, tupleLengthMessage;
//   5.   a number converting to double: that value, narrowed, in all n;
//   6.   a list: as a tuple, listLengthMessage;
//   7.   anything else: LogicExc constructorMessage.
// So the classes of other base types are not read, and without step 0 not
// even by their own class.
//
// n objects: each must convert to double, tested from the first to the
// last (the same LogicExc for the first that does not); each value narrowed
// alone.

#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <core/PythonOperand.h>
#include <veriv/VerivNarrow.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>
#include <utility>

#include "VecSequenceOperand.h"
#include "VecTraits.h"

namespace Vexel {

// A vector of another base type read from its bound class (and of V's own
// class first where the traits ask for it).
template <class V>
bool readOtherTypeVec(PyObject* object, V& result)
{
    using Traits = VecTraits<V>;
    if constexpr (ReadsOwnClass<Traits>::value)
        if (readBoundValue<V>(object, result))
            return true;
    return readBoundValue<typename Traits::template Of<int>>(object, result) ||
           readBoundValue<typename Traits::template Of<float>>(object, result) ||
           readBoundValue<typename Traits::template Of<double>>(object, result);
}

template <class V>
V* vecFromNothing()
{
    return new V(typename V::BaseType(0));
}

template <class V>
V* vecFromObject(const boost::python::object& object)
{
    using T = typename V::BaseType;
    using Traits = VecTraits<V>;
    V v;
    if (readOtherTypeVec(object.ptr(), v))
        return new V(v);
    if (isTuple(object))
        return new V(sequenceToVec<V>(object, Traits::tupleLengthMessage));
    boost::python::extract<double> number(object);
    if (number.check())
        return new V(Veriv::narrowTo<T>(number()));
    if (isList(object))
        return new V(sequenceToVec<V>(object, Traits::listLengthMessage));
    Zid::throwExc<Zid::LogicExc>(Traits::constructorMessage);
}

namespace detail {

template <std::size_t>
using ComponentObject = boost::python::object;

template <class V, std::size_t>
using ComponentValue = typename V::BaseType;

template <class V, class Indices = std::make_index_sequence<V::dimensions()>>
struct ComponentwiseForms;

// The forms that take one argument per component.
template <class V, std::size_t... I>
struct ComponentwiseForms<V, std::index_sequence<I...>>
{
    static V* construct(const ComponentObject<I>&... components)
    {
        using T = typename V::BaseType;
        const boost::python::extract<double> numbers[] = {boost::python::extract<double>(components)...};
        for (const auto& number : numbers)
            if (!number.check())
                Zid::throwExc<Zid::LogicExc>(VecTraits<V>::constructorMessage);
        V v;
        for (int i = 0; i < V::dimensions(); ++i)
            v[i] = Veriv::narrowTo<T>(numbers[i]());
        return new V(v);
    }

    static void setValue(V& v, ComponentValue<V, I>... components) { v.setValue(components...); }
};

} // namespace detail

// V* (const object&, ...) with one object per component.
template <class V>
inline constexpr auto vecFromComponents = &detail::ComponentwiseForms<V>::construct;

// void (V&, T, ...) with one value per component.
template <class V>
inline constexpr auto vecSetValue = &detail::ComponentwiseForms<V>::setValue;

} // namespace Vexel

#endif
