#ifndef VEXEL_TESTS_VERIVPRINTERS_H
#define VEXEL_TESTS_VERIVPRINTERS_H

// Readable failure output for the Veriv value types in GoogleTest.

#include <veriv/Box.h>
#include <veriv/Color4.h>
#include <veriv/Quat.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include <iomanip>
#include <limits>
#include <ostream>
#include <type_traits>

namespace Veriv {

template <class T>
void printComponent(std::ostream* os, T value)
{
    if constexpr (std::is_integral_v<T>)
        *os << +value;
    else
        *os << std::setprecision(std::numeric_limits<T>::max_digits10) << value;
}

template <class T>
void PrintTo(const Vec2<T>& v, std::ostream* os)
{
    *os << "(";
    printComponent(os, v.x);
    *os << ", ";
    printComponent(os, v.y);
    *os << ")";
}

template <class T>
void PrintTo(const Vec3<T>& v, std::ostream* os)
{
    *os << "(";
    printComponent(os, v.x);
    *os << ", ";
    printComponent(os, v.y);
    *os << ", ";
    printComponent(os, v.z);
    *os << ")";
}

template <class T>
void PrintTo(const Quat<T>& q, std::ostream* os)
{
    *os << "Quat(";
    printComponent(os, q.r);
    *os << ", ";
    PrintTo(q.v, os);
    *os << ")";
}

template <class T>
void PrintTo(const Color4<T>& c, std::ostream* os)
{
    *os << "(";
    for (int i = 0; i < 4; ++i)
    {
        *os << (i ? ", " : "");
        printComponent(os, c[i]);
    }
    *os << ")";
}

template <class V>
void PrintTo(const Box<V>& b, std::ostream* os)
{
    *os << "Box(";
    PrintTo(b.min, os);
    *os << ", ";
    PrintTo(b.max, os);
    *os << ")";
}

} // namespace Veriv

#endif
