/*
 * Finds conversions whose acceptance of a Python object depends on its value and not just on its
 * kind. Sample objects are sorted into groups that count as one key, and each registered converter
 * of a type is asked about every group; differing answers within a group give the type away. The
 * code creates Python objects and sets and clears the Python error state, so the caller must hold
 * the interpreter lock.
 */
#include "TypeDecidedConversions.h"

#include <boost/python/converter/registrations.hpp>
#include <boost/python/errors.hpp>
#include <boost/python/handle.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bp = boost::python;

namespace Vexel {

namespace {

// A local static is built on first use, so types can be noted even while other files' static
// objects are being initialized.
std::vector<bp::type_info>& notedTypes()
{
    static std::vector<bp::type_info> types;
    return types;
}

using Probes = std::vector<bp::handle<>>;

// The handle owns the new integer and throws if Python could not create it. Digits are passed as
// text because some probes exceed every C integer type.
bp::handle<> number(const char* digits) { return bp::handle<>(PyLong_FromString(digits, nullptr, 10)); }

// Values of one key each: ints, floats, and tuples of them (each tuple of a
// group holds the group's n-th int or float at each place).
std::vector<Probes> probeGroups()
{
    Probes ints;
    for (const char* digits : {"0", "1", "-1", "2", "255", "256", "65536", "2147483647", "2147483648", "-2147483648",
                               "-2147483649", "4294967296", "9223372036854775807", "9223372036854775808",
                               "-9223372036854775809", "18446744073709551616", "10000000000000000000000000000000000000000"})
        ints.push_back(number(digits));
    Probes floats;
    const double inf = std::numeric_limits<double>::infinity();
    for (double value : {0.0, -0.0, 0.5, 1.0, -1.5, 3.0e38, 1e300, -1e300, 5e-324, inf, -inf, std::nan(""),
                         18446744073709551616.0})
        floats.push_back(bp::handle<>(PyFloat_FromDouble(value)));

    std::vector<Probes> groups{ints, floats};
    // The shorter list sets the number of tuples per group: 17 ints and 13 floats give 13, so the
    // last four ints are probed only on their own.
    const std::size_t values = std::min(ints.size(), floats.size());
    // Item kinds by place: all ints, all floats, alternating.
    for (int kinds = 0; kinds < 3; ++kinds)
        for (Py_ssize_t length = 1; length <= 4; ++length)
        {
            Probes tuples;
            for (std::size_t n = 0; n < values; ++n)
            {
                bp::handle<> tuple(PyTuple_New(length));
                for (Py_ssize_t place = 0; place < length; ++place)
                {
                    // With kinds 2 and length 3 the places hold int, float, int.
                    const bool isInt = kinds == 0 || (kinds == 2 && place % 2 == 0);
                    PyObject* item = (isInt ? ints : floats)[n].get();
                    // PyTuple_SET_ITEM takes over a reference, so the item gets a new one and the
                    // probe list keeps its own.
                    PyTuple_SET_ITEM(tuple.get(), place, Py_NewRef(item));
                }
                tuples.push_back(tuple);
            }
            groups.push_back(tuples);
        }
    return groups;
}

// 1: convertible, 0: not, -1: raised (the error is cleared).
int answer(bp::converter::convertible_function convertible, PyObject* argument)
{
    if (convertible(argument) != nullptr)
        return 1;
    // A pending error left in place would be mistaken for the next converter's answer.
    if (PyErr_Occurred())
    {
        PyErr_Clear();
        return -1;
    }
    return 0;
}

// A converter that accepts only 0 to 255 answers 1 for the probe 0 and 0 for -1, so the int group
// already gives true. Raising counts as a third answer, distinct from a plain refusal. False means
// only that no probe told the values apart.
bool decidesOnValue(bp::converter::convertible_function convertible, const std::vector<Probes>& groups)
{
    for (const Probes& group : groups)
    {
        const int first = answer(convertible, group.front().get());
        for (const bp::handle<>& argument : group)
            if (answer(convertible, argument.get()) != first)
                return true;
    }
    return false;
}

} // namespace

// Keeps one entry per type. The built-in types are not checked, so noting one of them makes it
// appear twice in keyedConversionTypes.
void noteConvertedType(bp::type_info type)
{
    if (std::find(notedTypes().begin(), notedTypes().end(), type) == notedTypes().end())
        notedTypes().push_back(type);
}

std::vector<bp::type_info> keyedConversionTypes()
{
    std::vector<bp::type_info> types{
        bp::type_id<bool>(),          bp::type_id<char>(),           bp::type_id<signed char>(),
        bp::type_id<unsigned char>(), bp::type_id<short>(),          bp::type_id<unsigned short>(),
        bp::type_id<int>(),           bp::type_id<unsigned int>(),   bp::type_id<long>(),
        bp::type_id<unsigned long>(), bp::type_id<long long>(),      bp::type_id<unsigned long long>(),
        bp::type_id<float>(),         bp::type_id<double>(),         bp::type_id<long double>(),
    };
    types.insert(types.end(), notedTypes().begin(), notedTypes().end());
    return types;
}

std::string conversionDecidingOnValue(const std::vector<bp::type_info>& types)
{
    const std::vector<Probes> groups = probeGroups();
    for (const bp::type_info& type : types)
    {
        // The query only looks up and adds no registration; a type without one has no converters
        // to ask.
        const bp::converter::registration* registration = bp::converter::registry::query(type);
        if (registration == nullptr)
            continue;
        // Only the first conversion stage is run, which judges the object without constructing a
        // C++ value.
        for (const bp::converter::rvalue_from_python_chain* c = registration->rvalue_chain; c != nullptr; c = c->next)
            if (decidesOnValue(c->convertible, groups))
                return type.name();
        for (const bp::converter::lvalue_from_python_chain* c = registration->lvalue_chain; c != nullptr; c = c->next)
            if (decidesOnValue(c->convert, groups))
                return type.name();
    }
    return "";
}

} // namespace Vexel
