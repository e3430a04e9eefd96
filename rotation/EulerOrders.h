#ifndef VEXEL_EULERORDERS_H
#define VEXEL_EULERORDERS_H

// The 24 rotation orders of the Euler classes in their registration order,
// with the names of the enumeration values; the text forms print "EULER_"
// and the name. An enumeration-typed order that holds no value of the table
// stands for XYZ.

#include <iterator>
#include <string>

#include <veriv/Euler.h>

namespace Vexel {

struct EulerOrderRow
{
    const char* name;
    int value;
};

using EulerOrderValues = Veriv::Euler<float>;

inline constexpr EulerOrderRow eulerOrders[] = {
    {"XYZ", EulerOrderValues::XYZ},   {"XZY", EulerOrderValues::XZY},   {"YZX", EulerOrderValues::YZX},
    {"YXZ", EulerOrderValues::YXZ},   {"ZXY", EulerOrderValues::ZXY},   {"ZYX", EulerOrderValues::ZYX},
    {"XZX", EulerOrderValues::XZX},   {"XYX", EulerOrderValues::XYX},   {"YXY", EulerOrderValues::YXY},
    {"YZY", EulerOrderValues::YZY},   {"ZYZ", EulerOrderValues::ZYZ},   {"ZXZ", EulerOrderValues::ZXZ},
    {"XYZr", EulerOrderValues::XYZr}, {"XZYr", EulerOrderValues::XZYr}, {"YZXr", EulerOrderValues::YZXr},
    {"YXZr", EulerOrderValues::YXZr}, {"ZXYr", EulerOrderValues::ZXYr}, {"ZYXr", EulerOrderValues::ZYXr},
    {"XZXr", EulerOrderValues::XZXr}, {"XYXr", EulerOrderValues::XYXr}, {"YXYr", EulerOrderValues::YXYr},
    {"YZYr", EulerOrderValues::YZYr}, {"ZYZr", EulerOrderValues::ZYZr}, {"ZXZr", EulerOrderValues::ZXZr},
};

inline const EulerOrderRow* findEulerOrder(int value)
{
    for (const EulerOrderRow& row : eulerOrders)
        if (row.value == value)
            return &row;
    return nullptr;
}

// o as an order of Euler<T> when it is one of the table, XYZ otherwise.
template <class T>
typename Veriv::Euler<T>::Order orderOrDefault(typename Veriv::Euler<float>::Order o)
{
    const int value = static_cast<int>(o);
    return static_cast<typename Veriv::Euler<T>::Order>(findEulerOrder(value) ? value : EulerOrderValues::XYZ);
}

// "EULER_XYZ" ...; every encoded order is a row of the table.
template <class Order>
std::string orderName(Order order)
{
    const EulerOrderRow* row = findEulerOrder(static_cast<int>(order));
    return std::string("EULER_") + (row ? row->name : "XYZ");
}

} // namespace Vexel

#endif
