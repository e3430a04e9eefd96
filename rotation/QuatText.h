#ifndef VEXEL_QUATTEXT_H
#define VEXEL_QUATTEXT_H

// The text forms of the quaternion classes: the class name and r, x, y, z.
// str prints them through a text stream with default settings; repr as
// "%.9g" (float) or "%.17g" (double).

#include <boost/format.hpp>

#include <sstream>
#include <string>
#include <type_traits>

#include "QuatClassName.h"

namespace Vexel {

template <class T>
std::string quatStr(const Veriv::Quat<T>& q)
{
    std::ostringstream stream;
    stream << pythonClassName<Veriv::Quat<T>>() << "(" << q.r << ", " << q.v.x << ", " << q.v.y << ", " << q.v.z
           << ")";
    return stream.str();
}

template <class T>
std::string quatRepr(const Veriv::Quat<T>& q)
{
    const char* format = std::is_same_v<T, float> ? "%s(%.9g, %.9g, %.9g, %.9g)" : "%s(%.17g, %.17g, %.17g, %.17g)";
    return (boost::format(format) % pythonClassName<Veriv::Quat<T>>() % q.r % q.v.x % q.v.y % q.v.z).str();
}

} // namespace Vexel

#endif
