#ifndef VEXEL_EXACTNUMBER_H
#define VEXEL_EXACTNUMBER_H

// Numbers read without the binding library's conversion, for the cheap
// paths of calls: only objects of exactly the float or int class, only
// where the value comes out as the binding library's conversion of that
// object to T gives it (a float from the int's double, an integer only in
// T's range). Anything else, a subclass, an int too large for a double or
// out of T's range included, is left to that conversion: the reader
// returns false and leaves no Python error set.

#include <Python.h>

#include <limits>
#include <type_traits>

namespace Vexel {

template <class T>
bool readExactNumber(PyObject* object, T& result)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        if (PyFloat_CheckExact(object))
        {
            result = static_cast<T>(PyFloat_AS_DOUBLE(object));
            return true;
        }
        if (!PyLong_CheckExact(object))
            return false;
        const double value = PyLong_AsDouble(object);
        if (value == -1.0 && PyErr_Occurred())
        {
            PyErr_Clear();
            return false;
        }
        result = static_cast<T>(value);
        return true;
    }
    else
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(long long));
        if (!PyLong_CheckExact(object))
            return false;
        int overflow = 0;
        const long long value = PyLong_AsLongLongAndOverflow(object, &overflow);
        if (overflow != 0 || (value == -1 && PyErr_Occurred()))
        {
            PyErr_Clear();
            return false;
        }
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (value > 0 && static_cast<unsigned long long>(value) > std::numeric_limits<T>::max()))
            return false;
        result = static_cast<T>(value);
        return true;
    }
}

// result[0] to result[n - 1] (numbers of type T) from the items of an
// exact tuple of length n, each read by readExactNumber; false, no Python
// error set, for anything else.
template <class T, class Items>
bool readExactNumbers(PyObject* object, Items& result, int n)
{
    if (!PyTuple_CheckExact(object) || PyTuple_GET_SIZE(object) != n)
        return false;
    for (int i = 0; i < n; ++i)
        if (!readExactNumber<T>(PyTuple_GET_ITEM(object, i), result[i]))
            return false;
    return true;
}

} // namespace Vexel

#endif
