#ifndef VEXEL_VEC2CONSTRUCTION_H
#define VEXEL_VEC2CONSTRUCTION_H

// The two-number constructor of the Vec2 classes. Each object must convert
// to double (LogicExc constructorMessage otherwise), the first converted
// completely before the second is looked at. A value is then range-tested
// for float, short and int: below the range raises Boost's
// negative_overflow, above it positive_overflow ("bad numeric conversion:
// ..."); for the integer types the range is the open interval
// (min - 1, max + 1), so a value is truncated toward zero once accepted. A
// NaN passes the test and gets the narrowing rule's value. Double takes the
// value as it is. No floating-point trap scope.

#include <boost/numeric/conversion/converter_policies.hpp>
#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>

#include <veriv/VerivNarrow.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <limits>
#include <type_traits>

#include "VecTraits.h"

namespace Vexel {

template <class T>
T boundedComponent(double value)
{
    if constexpr (!std::is_same_v<T, double>)
    {
        constexpr bool integral = std::is_integral_v<T>;
        const double low = integral ? double(std::numeric_limits<T>::min()) - 1.0 : -double(std::numeric_limits<T>::max());
        const double high = integral ? double(std::numeric_limits<T>::max()) + 1.0 : double(std::numeric_limits<T>::max());
        if (integral ? value <= low : value < low)
            throw boost::numeric::negative_overflow();
        if (integral ? value >= high : value > high)
            throw boost::numeric::positive_overflow();
    }
    return Veriv::narrowTo<T>(value);
}

template <class V>
typename V::BaseType boundedComponent(const boost::python::object& object)
{
    boost::python::extract<double> number(object);
    if (!number.check())
        Zid::throwExc<Zid::LogicExc>(VecTraits<V>::constructorMessage);
    return boundedComponent<typename V::BaseType>(number());
}

template <class V>
V* vec2FromNumbers(const boost::python::object& a, const boost::python::object& b)
{
    const auto x = boundedComponent<V>(a);
    const auto y = boundedComponent<V>(b);
    return new V(x, y);
}

} // namespace Vexel

#endif
