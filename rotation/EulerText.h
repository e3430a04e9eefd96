#ifndef VEXEL_EULERTEXT_H
#define VEXEL_EULERTEXT_H

// The text forms of the Euler classes: the class name, the three angles and
// the order name. str prints the angles through a text stream with default
// settings; repr as "%.9g" (float) or "%.17g" (double).

#include <boost/format.hpp>

#include <sstream>
#include <string>
#include <type_traits>

#include "EulerClassTable.h"
#include "EulerOrders.h"

namespace Vexel {

template <class T>
std::string eulerStr(const Veriv::Euler<T>& e)
{
    std::ostringstream stream;
    stream << pythonClassName<Veriv::Euler<T>>() << "(" << e.x << ", " << e.y << ", " << e.z << ", "
           << orderName(e.order()) << ")";
    return stream.str();
}

template <class T>
std::string eulerRepr(const Veriv::Euler<T>& e)
{
    const char* format = std::is_same_v<T, float> ? "%s(%.9g, %.9g, %.9g, %s)" : "%s(%.17g, %.17g, %.17g, %s)";
    return (boost::format(format) % pythonClassName<Veriv::Euler<T>>() % e.x % e.y % e.z % orderName(e.order()))
        .str();
}

} // namespace Vexel

#endif
