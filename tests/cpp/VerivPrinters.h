/*
 * Writes vectors, quaternions, colors and boxes as text for failed checks. The PrintTo overloads
 * sit in the namespace of the value types, where GoogleTest finds them by argument-dependent
 * lookup, and pass each number on to printComponent.
 */
#ifndef VEXEL_TESTS_VERIVPRINTERS_H
#define VEXEL_TESTS_VERIVPRINTERS_H

// Readable failure output for the Veriv value types in GoogleTest.

#include <veriv/Box.h>
#include <veriv/Color4.h>
#include <veriv/Quat.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>

#include <iomanip>
#include <limits>
#include <ostream>
#include <type_traits>

namespace Veriv {

// The unary plus makes an unsigned char of 65 print as 65 and not as A. Floating values get
// max_digits10 digits, 9 for float and 17 for double, so that two values that differ also print
// differently.
template <class T>
void printComponent(std::ostream* os, T value)
{
    if constexpr (std::is_integral_v<T>)
        *os << +value;
    else
        *os << std::setprecision(std::numeric_limits<T>::max_digits10) << value;
}

// Any vector class: its components in order.
template <class V>
void printVec(const V& v, std::ostream* os)
{
    *os << "(";
    for (int i = 0; i < V::dimensions(); ++i)
    {
        if (i > 0)
            *os << ", ";
        printComponent(os, v[i]);
    }
    *os << ")";
}

template <class T>
void PrintTo(const Vec2<T>& v, std::ostream* os)
{
    printVec(v, os);
}

template <class T>
void PrintTo(const Vec3<T>& v, std::ostream* os)
{
    printVec(v, os);
}

template <class T>
void PrintTo(const Vec4<T>& v, std::ostream* os)
{
    printVec(v, os);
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
    // The corner type V selects the PrintTo overload.
    PrintTo(b.min, os);
    *os << ", ";
    PrintTo(b.max, os);
    *os << ")";
}

} // namespace Veriv

#endif
