// Guarding a name's overloads against a thread's end changes nothing a
// caller sees: each call reaches the overload it reached before, and the
// docstring and the argument error of a call no overload takes read as
// before (both are made from the overloads' arities and signatures).

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python/extract.hpp>

#include <core/ThreadEndGuardedOverloads.h>

#include <string>
#include <vector>

#include "BoundOverloads.h"

using namespace Vexel;
namespace bp = boost::python;

namespace {

int ofInt(int) { return 1; }
int ofTwoInts(int, int) { return 2; }
int ofText(const std::string&) { return 3; }
int ofNothing() { return 4; }

std::string textOf(PyObject* object)
{
    bp::object text{bp::handle<>(PyObject_Str(object))};
    return bp::extract<std::string>(text);
}

// What callers see of call: its docstring, the result of each call below
// (or the type and text of what it raised).
std::vector<std::string> seenOf(const bp::object& call)
{
    std::vector<std::string> seen{textOf(bp::object(call.attr("__doc__")).ptr())};
    const bp::tuple calls[] = {bp::make_tuple(5),   bp::make_tuple(1, 2), bp::make_tuple("x"),
                               bp::make_tuple(),    bp::make_tuple(1.5),  bp::make_tuple(1, 2, 3)};
    for (const bp::tuple& args : calls)
    {
        if (PyObject* result = VexelTest::callWith(call, args))
        {
            seen.push_back(textOf(result));
            Py_DECREF(result);
            continue;
        }
        PyObject *type, *value, *traceback;
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        seen.push_back(std::string(reinterpret_cast<PyTypeObject*>(type)->tp_name) + ": " + textOf(value));
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
    }
    return seen;
}

TEST(ThreadEndGuardedOverloads, CallsAndTextsAreAsBefore)
{
    const bp::object call = VexelTest::boundOverloads(&ofNothing, &ofInt, &ofTwoInts, &ofText);
    const std::vector<std::string> before = seenOf(call);
    ASSERT_TRUE(guardOverloadsAgainstThreadEnd(call.ptr()));
    EXPECT_EQ(seenOf(call), before);
    // A second guard leaves the first as it is.
    ASSERT_TRUE(guardOverloadsAgainstThreadEnd(call.ptr()));
    EXPECT_EQ(seenOf(call), before);
}

TEST(ThreadEndGuardedOverloads, AnObjectThatIsNoBoundFunctionIsLeftAlone)
{
    const bp::object function = VexelTest::boundOverloads(&ofNothing);
    const bp::object others[] = {
        bp::object(1),
        bp::object(bp::handle<>(PyStaticMethod_New(function.ptr()))),
    };
    for (const bp::object& other : others)
        EXPECT_FALSE(guardOverloadsAgainstThreadEnd(other.ptr()));
}

} // namespace
