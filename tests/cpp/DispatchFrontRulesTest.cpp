// The two rules the dispatch fronts rest on fail loudly where they stop
// holding: a from-Python conversion that accepts or refuses by an
// argument's value (so calls of one key could take different overloads) is
// found by the check the host makes before it puts the fronts in; and a
// callable put before an overload once its chain has dispatch fronts (which
// send calls straight to the callables they found, and would bypass it) is
// refused, the overloads left as they were.

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python/converter/registry.hpp>

#include <core/BoundFunctionInternals.h>
#include <core/OverloadDispatch.h>
#include <core/PythonIndex.h>
#include <core/ThreadEndGuardedOverloads.h>
#include <core/TypeDecidedConversions.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "BoundOverloads.h"

using namespace Vexel;
namespace bp = boost::python;

namespace {

TEST(DispatchFrontRules, TheConversionsTheKeysRelyOnDecideOnType)
{
    registerPythonIndexConverter();
    const std::vector<bp::type_info> types = keyedConversionTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), bp::type_id<PythonIndex>()), types.end());
    EXPECT_EQ(conversionDecidingOnValue(types), "");
}

void* anyInt(PyObject* object) { return PyLong_CheckExact(object) ? object : nullptr; }
void* intBelowHundred(PyObject* object)
{
    if (!PyLong_CheckExact(object))
        return nullptr;
    const long value = PyLong_AsLong(object);
    PyErr_Clear();
    return value >= 0 && value < 100 ? object : nullptr;
}
void* anyFloat(PyObject* object) { return PyFloat_CheckExact(object) ? object : nullptr; }
void* finiteFloat(PyObject* object)
{
    return PyFloat_CheckExact(object) && std::isfinite(PyFloat_AS_DOUBLE(object)) ? object : nullptr;
}
void* tripleOfAnything(PyObject* object)
{
    return PyTuple_CheckExact(object) && PyTuple_GET_SIZE(object) == 3 ? object : nullptr;
}
void* tupleOfNonzeroItems(PyObject* object)
{
    if (!PyTuple_CheckExact(object))
        return nullptr;
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(object); ++i)
        if (PyObject_IsTrue(PyTuple_GET_ITEM(object, i)) != 1)
            return nullptr;
    return object;
}
// Raises for 0, refuses every other argument.
void* raisingForZero(PyObject* object)
{
    if (PyLong_CheckExact(object) && PyObject_Not(object) == 1)
        PyErr_SetString(PyExc_ValueError, "zero");
    return nullptr;
}

void neverConstructed(PyObject*, bp::converter::rvalue_from_python_stage1_data*) {}

// Each case converts to types of its own: an rvalue and an lvalue
// conversion, registered once.
template <int N, bool Lvalue>
struct Target
{
};

using Targets = std::pair<bp::type_info, bp::type_info>;

template <int N>
Targets registeredTargets(bp::converter::convertible_function convertible)
{
    static const bool registered = [convertible] {
        bp::converter::registry::push_back(convertible, &neverConstructed, bp::type_id<Target<N, false>>());
        bp::converter::registry::insert(convertible, bp::type_id<Target<N, true>>());
        return true;
    }();
    (void)registered;
    return {bp::type_id<Target<N, false>>(), bp::type_id<Target<N, true>>()};
}

struct ConversionCase
{
    const char* name;
    bp::converter::convertible_function convertible;
    bool decidesOnValue;
    Targets (*targets)(bp::converter::convertible_function);
};

const ConversionCase conversionCases[] = {
    {"AnyInt", &anyInt, false, &registeredTargets<0>},
    {"IntBelowHundred", &intBelowHundred, true, &registeredTargets<1>},
    {"AnyFloat", &anyFloat, false, &registeredTargets<2>},
    {"FiniteFloat", &finiteFloat, true, &registeredTargets<3>},
    {"TripleOfAnything", &tripleOfAnything, false, &registeredTargets<4>},
    {"TupleOfNonzeroItems", &tupleOfNonzeroItems, true, &registeredTargets<5>},
    {"RaisingForZero", &raisingForZero, true, &registeredTargets<6>},
};

class ConversionCheck : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(ConversionCheck, FindsAConversionThatDecidesOnValue)
{
    const ConversionCase& c = GetParam();
    const Targets targets = c.targets(c.convertible);
    for (const bp::type_info& type : {targets.first, targets.second})
    {
        // Among types whose conversions decide on type.
        const std::string found = conversionDecidingOnValue({bp::type_id<int>(), type, bp::type_id<double>()});
        EXPECT_EQ(found, c.decidesOnValue ? type.name() : "");
    }
    EXPECT_FALSE(PyErr_Occurred());
}

INSTANTIATE_TEST_SUITE_P(Conversions, ConversionCheck, ::testing::ValuesIn(conversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Registers a conversion that decides on value and imports the module:
// exits with 0 where the import failed.
void importBesideAConversionThatDecidesOnValue()
{
    registerFromPython<Target<7, false>>(&intBelowHundred, &neverConstructed);
    bp::object sys{bp::handle<>(PyImport_ImportModule("sys"))};
    bp::object(sys.attr("path")).attr("insert")(0, VEXEL_TEST_MODULE_DIR);
    _exit(PyImport_ImportModule("vexel") == nullptr && PyErr_Occurred() ? 0 : 1);
}

// The host makes the check before it puts the fronts in: beside a
// conversion of the module that decides on value, the module does not
// import, and says why. In a child, which no other import of the module has
// reached.
TEST(DispatchFrontRulesDeathTest, TheModuleDoesNotImportBesideAConversionThatDecidesOnValue)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(importBesideAConversionThatDecidesOnValue(), ::testing::ExitedWithCode(0),
                "vexel: the conversion to .*Target<7, false>.* decides on an argument's value");
}

int ofInt(int value) { return value; }
int ofText(const std::string& text) { return static_cast<int>(text.size()); }
int ofTwo(int a, int b) { return a + b; }

// Passes its calls on.
class Passing : public CallableInFront
{
  public:
    using CallableInFront::CallableInFront;
    PyObject* operator()(PyObject* args, PyObject* keywords) override { return callBehind(args, keywords); }
};

std::vector<BoundFunction*> overloadsOf(const bp::object& call)
{
    std::vector<BoundFunction*> overloads;
    for (BoundFunction* f = asBoundFunction(call.ptr()); f != nullptr; f = nextOverload(*f))
        overloads.push_back(f);
    return overloads;
}

std::vector<BoundCallable*> callablesOf(const std::vector<BoundFunction*>& overloads)
{
    std::vector<BoundCallable*> callables;
    for (BoundFunction* f : overloads)
        callables.push_back(callableOf(*f).get());
    return callables;
}

TEST(DispatchFrontRules, ACallablePutBeforeAnOverloadAfterItsDispatchFrontIsRefused)
{
    const bp::object call = VexelTest::boundOverloads(&ofInt, &ofText, &ofTwo);
    const std::vector<BoundFunction*> overloads = overloadsOf(call);
    ASSERT_EQ(overloads.size(), 3u);

    // Before the dispatch fronts, guards and fronts go in.
    EXPECT_TRUE(guardOverloadsAgainstThreadEnd(call.ptr()));
    EXPECT_NO_THROW(putCallableInFront<Passing>(*overloads[1]));
    putDispatchFronts(call.ptr());

    const std::vector<BoundCallable*> dispatched = callablesOf(overloads);
    EXPECT_THROW(guardOverloadsAgainstThreadEnd(call.ptr()), std::logic_error);
    for (BoundFunction* overload : overloads)
        EXPECT_THROW(putCallableInFront<Passing>(*overload), std::logic_error);
    EXPECT_EQ(callablesOf(overloads), dispatched);

    PyObject* result = VexelTest::callWith(call, bp::make_tuple(2, 3));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(PyLong_AsLong(result), 5);
    Py_DECREF(result);
}

TEST(DispatchFrontRules, AChainWithoutDispatchFrontsTakesCallablesInFront)
{
    const bp::object call = VexelTest::boundOverloads(&ofInt, &ofText);
    for (BoundFunction* overload : overloadsOf(call))
        EXPECT_NO_THROW(putCallableInFront<Passing>(*overload));
    // A single overload gets no dispatch front and stays open.
    const bp::object single = VexelTest::boundOverloads(&ofInt);
    putDispatchFronts(single.ptr());
    EXPECT_NO_THROW(putCallableInFront<Passing>(*asBoundFunction(single.ptr())));
}

} // namespace
