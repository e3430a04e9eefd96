#ifndef VEXEL_VEC3TEXT_H
#define VEXEL_VEC3TEXT_H

// The text forms of the Vec3 classes, both headed by the class name of the
// element type (not the Python type of the object):
//   str   the components through a text stream with default settings
//         (six significant digits for float and double);
//   repr  the same for the integer classes; for float and double
//         "%s(%.9g, %.9g, %.9g)" and "%s(%.17g, %.17g, %.17g)", enough
//         digits to read the vector back exactly.

#include <boost/format.hpp>

#include <veriv/Vec3.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "VecClassName.h"

namespace Vexel {

template <class T>
std::string vec3Str(const Veriv::Vec3<T>& v)
{
    std::ostringstream stream;
    // Unary plus writes an unsigned char component as its number.
    stream << pythonClassName<Veriv::Vec3<T>>() << "(" << +v.x << ", " << +v.y << ", " << +v.z << ")";
    return stream.str();
}

template <class T>
std::string vec3Repr(const Veriv::Vec3<T>& v)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        const char* format = std::is_same_v<T, float> ? "%s(%.9g, %.9g, %.9g)" : "%s(%.17g, %.17g, %.17g)";
        return (boost::format(format) % pythonClassName<Veriv::Vec3<T>>() % v.x % v.y % v.z).str();
    }
    else
    {
        return vec3Str(v);
    }
}

} // namespace Vexel

#endif
