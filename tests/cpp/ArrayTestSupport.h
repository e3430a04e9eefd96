#ifndef VEXEL_TESTS_ARRAYTESTSUPPORT_H
#define VEXEL_TESTS_ARRAYTESTSUPPORT_H

// Small helpers the C++ tests share: arrays from lists, arrays back to
// lists, and the message of an expected exception.

#include <core/FixedArray.h>

#include <functional>
#include <string>
#include <vector>

namespace VexelTest {

template <class T>
Vexel::FixedArray<T> arrayOf(const std::vector<T>& items)
{
    Vexel::FixedArray<T> a(static_cast<Py_ssize_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        a[i] = items[i];
    return a;
}

inline Vexel::FixedArray<int> intArray(const std::vector<int>& items) { return arrayOf(items); }

// The visible elements, through mask and stride.
template <class T>
std::vector<T> values(const Vexel::FixedArray<T>& a)
{
    std::vector<T> out;
    for (Py_ssize_t i = 0; i < a.len(); ++i)
        out.push_back(a[static_cast<size_t>(i)]);
    return out;
}

// The message of the Exc that f throws, or "<nothing thrown>".
template <class Exc>
std::string messageOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const Exc& e)
    {
        return e.what();
    }
    return "<nothing thrown>";
}

} // namespace VexelTest

#endif
