#ifndef VEXEL_VECTEXT_H
#define VEXEL_VECTEXT_H

// The text forms of the vector classes, both headed by the class name of
// the element type (not the Python type of the object), the components
// separated by ", ":
//   str   the components through a text stream with default settings
//         (six significant digits for float and double);
//   repr  the same for the integer classes; for float and double each
//         component as "%.9g" and "%.17g", enough digits to read the vector
//         back exactly.

#include <boost/format.hpp>

#include <sstream>
#include <string>
#include <type_traits>

#include "VecClassName.h"

namespace Vexel {

template <class V>
std::string vecStr(const V& v)
{
    std::ostringstream stream;
    stream << pythonClassName<V>() << "(";
    for (int i = 0; i < V::dimensions(); ++i)
        // Unary plus writes an unsigned char component as its number.
        stream << (i ? ", " : "") << +v[i];
    stream << ")";
    return stream.str();
}

template <class V>
std::string vecRepr(const V& v)
{
    using T = typename V::BaseType;
    if constexpr (std::is_floating_point_v<T>)
    {
        const char* format = std::is_same_v<T, float> ? "%.9g" : "%.17g";
        std::string text = pythonClassName<V>();
        text += "(";
        for (int i = 0; i < V::dimensions(); ++i)
        {
            if (i)
                text += ", ";
            text += (boost::format(format) % v[i]).str();
        }
        return text + ")";
    }
    else
    {
        return vecStr(v);
    }
}

} // namespace Vexel

#endif
