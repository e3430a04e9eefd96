#ifndef VEXEL_TESTS_VERIVPRINTERS_H
#define VEXEL_TESTS_VERIVPRINTERS_H

// Readable failure output for the Veriv value types in GoogleTest.

#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include <charconv>
#include <ostream>
#include <type_traits>

namespace Veriv {

// Floats in the shortest form that reads back as the same value.
template <class T>
void printComponent(std::ostream* os, T value)
{
    if constexpr (std::is_integral_v<T>)
        *os << +value;
    else
    {
        char text[64];
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
        os->write(text, end.ptr - text);
    }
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
