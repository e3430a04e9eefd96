#ifndef VEXEL_TYPEDECIDEDCONVERSIONS_H
#define VEXEL_TYPEDECIDEDCONVERSIONS_H

// The dispatch fronts (OverloadDispatch.h) send a call to the overload that
// took the first call with the same key (CallKey.h: exact types, an
// instance's held type, a tuple's length). That is the library's choice only
// while every conversion an overload's parameter makes from a Python
// argument accepts or refuses it by the argument's type alone (a number out
// of a parameter's range fails in the conversion's second stage, after the
// choice). The library's conversions of numbers do, and so do those it makes
// for the module's classes and enumerations (by instance type); the module's
// own are registered through registerFromPython, which notes their types,
// and conversionDecidingOnValue tries every conversion of the noted types
// and of the numbers on arguments of one key and different values.

#include <Python.h>

#include <boost/python/converter/constructor_function.hpp>
#include <boost/python/converter/convertible_function.hpp>
#include <boost/python/converter/registry.hpp>
#include <boost/python/type_id.hpp>

#include <string>
#include <vector>

namespace Vexel {

void noteConvertedType(boost::python::type_info type);

// The module's one way to add a from-Python conversion: registers it for T
// and notes T for the check.
template <class T>
void registerFromPython(boost::python::converter::convertible_function convertible,
                        boost::python::converter::constructor_function construct)
{
    boost::python::converter::registry::push_back(convertible, construct, boost::python::type_id<T>());
    noteConvertedType(boost::python::type_id<T>());
}

// The types whose conversions the keys rely on: C++'s arithmetic types and
// every type registerFromPython was given.
std::vector<boost::python::type_info> keyedConversionTypes();

// The name of the first of types that has a conversion (rvalue or lvalue)
// whose first stage answers two arguments of one key differently (ints,
// floats, tuples of them, of several values each), or "" where none has.
std::string conversionDecidingOnValue(const std::vector<boost::python::type_info>& types);

} // namespace Vexel

#endif
