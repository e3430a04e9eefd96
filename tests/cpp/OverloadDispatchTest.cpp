// The fronts of the bound functions change no call: with them on (the
// dispatch fronts and the answering fronts before them), every call (the
// first of its kind, which a dispatch front learns, and the ones after,
// which take what was learnt) gives what the overloads tried in their
// order give with the fronts off: the same result, of the same type, the
// same exception and text, the same receiver after the call.

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python/args.hpp>
#include <boost/python/extract.hpp>

#include <core/BoundFunctionInternals.h>
#include <core/OverloadDispatch.h>
#include <core/OverloadFront.h>

#include <string>
#include <vector>

#include "BoundOverloads.h"

using namespace Vexel;
namespace bp = boost::python;

namespace {

std::string textOf(PyObject* object)
{
    bp::object text{bp::handle<>(PyObject_Str(object))};
    return bp::extract<std::string>(text);
}

// The result's type and text, or the type and text of what was raised.
std::string outcomeOf(const bp::object& call, const bp::tuple& args)
{
    if (PyObject* result = VexelTest::callWith(call, args))
    {
        std::string seen = std::string(Py_TYPE(result)->tp_name) + " " + textOf(result);
        Py_DECREF(result);
        return seen;
    }
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    std::string seen = std::string(reinterpret_cast<PyTypeObject*>(type)->tp_name) + ": " + textOf(value);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return seen;
}

int ofInt(int value) { return value; }
int ofTwoInts(int a, int b) { return 100 * a + b; }
int ofText(const std::string& text) { return static_cast<int>(text.size()); }
double ofDouble(double value) { return value / 2; }

// Overloads of mixed arities, one of them completed from a default value.
bp::object mixedOverloads()
{
    bp::object module{bp::handle<>(PyModule_New("overloads"))};
    bp::objects::add_to_namespace(module, "call", bp::make_function(&ofDouble));
    bp::objects::add_to_namespace(
        module, "call", bp::make_function(&ofTwoInts, bp::default_call_policies(), (bp::arg("a"), bp::arg("b") = 7)));
    bp::objects::add_to_namespace(module, "call", bp::make_function(&ofText));
    bp::objects::add_to_namespace(module, "call", bp::make_function(&ofInt));
    bp::object call = module.attr("call");
    putDispatchFronts(call.ptr());
    return call;
}

TEST(OverloadDispatch, CallsOfMixedAritiesAndDefaultsAreAsWithoutFronts)
{
    const bp::object call = mixedOverloads();
    const bp::tuple calls[] = {
        bp::make_tuple(5),         bp::make_tuple(1.5),  bp::make_tuple("abc"), bp::make_tuple(1, 2),
        bp::make_tuple(1, 2.5),    bp::make_tuple(),     bp::make_tuple(1, 2, 3), bp::make_tuple(true),
        bp::make_tuple(bp::make_tuple(1, 2)), bp::make_tuple(bp::object(bp::handle<>(PyLong_FromString("1180591620717411303424", nullptr, 10)))), bp::make_tuple(bp::object()),
    };
    for (const bp::tuple& args : calls)
    {
        setOverloadFronts(false);
        const std::string expected = outcomeOf(call, args);
        setOverloadFronts(true);
        const std::string learning = outcomeOf(call, args);
        const std::string learnt = outcomeOf(call, args);
        EXPECT_EQ(learning, expected) << textOf(args.ptr());
        EXPECT_EQ(learnt, expected) << textOf(args.ptr());
    }
    setOverloadFronts(true);
}

// The module's calls compared by tests/cpp/OverloadDispatchCases.py:
// check(part, dispatch, overloaded, share, shares) gives a list of the
// calls whose outcomes differ, in one share of the part.
PyObject* switchDispatch(PyObject*, PyObject* on)
{
    setOverloadFronts(PyObject_IsTrue(on) == 1);
    Py_RETURN_NONE;
}

PyObject* isOverloaded(PyObject*, PyObject* object)
{
    const BoundFunction* function = asBoundFunction(object);
    return PyBool_FromLong(function != nullptr && nextOverload(*function) != nullptr);
}

PyMethodDef s_switch{"dispatch", &switchDispatch, METH_O, nullptr};
PyMethodDef s_overloaded{"overloaded", &isOverloaded, METH_O, nullptr};

// A part of the module's calls, or one share of it.
struct CallShare
{
    const char* part;
    int share;
    int shares;
};

std::vector<std::string> differencesOf(const CallShare& calls)
{
    bp::object sys{bp::handle<>(PyImport_ImportModule("sys"))};
    bp::object path = sys.attr("path");
    path.attr("insert")(0, VEXEL_TEST_MODULE_DIR);
    path.attr("insert")(0, VEXEL_TEST_SOURCE_DIR);
    bp::handle<> cases(bp::allow_null(PyImport_ImportModule("OverloadDispatchCases")));
    if (!cases)
    {
        PyErr_Print();
        ADD_FAILURE() << "the cases do not import";
        return {};
    }
    bp::object module{cases};
    bp::object dispatch{bp::handle<>(PyCFunction_New(&s_switch, nullptr))};
    bp::object overloaded{bp::handle<>(PyCFunction_New(&s_overloaded, nullptr))};
    bp::handle<> differences(bp::allow_null(PyObject_CallFunction(bp::object(module.attr("check")).ptr(), "sOOii",
                                                                  calls.part, dispatch.ptr(), overloaded.ptr(),
                                                                  calls.share, calls.shares)));
    setOverloadFronts(true);
    if (!differences)
    {
        PyErr_Print();
        ADD_FAILURE() << "the check of " << calls.part << " raised";
        return {};
    }
    std::vector<std::string> seen;
    for (Py_ssize_t i = 0; i < PyList_Size(differences.get()); ++i)
        seen.push_back(textOf(PyList_GET_ITEM(differences.get(), i)));
    return seen;
}

class ModuleCalls : public ::testing::TestWithParam<CallShare>
{
};

// The members' calls are by far the most: in one entry they take minutes
// under the sanitizers, so they are split into shares that ctest runs side
// by side. Four: more would each take less time, but under the sanitizers
// each share is a process of some 0.9 GB, and ctest starts them all at once
// beside the other entries.
constexpr int s_memberShares = 4;

std::vector<CallShare> callShares()
{
    std::vector<CallShare> shares;
    for (int share = 0; share < s_memberShares; ++share)
        shares.push_back({"members", share, s_memberShares});
    shares.push_back({"constructors", 0, 1});
    shares.push_back({"functions", 0, 1});
    return shares;
}

std::string nameOf(const ::testing::TestParamInfo<CallShare>& info)
{
    const CallShare& calls = info.param;
    if (calls.shares == 1)
        return calls.part;
    return std::string(calls.part) + "_" + std::to_string(calls.share + 1) + "_of_" + std::to_string(calls.shares);
}

TEST_P(ModuleCalls, AreAsWithoutFronts)
{
    const std::vector<std::string> differences = differencesOf(GetParam());
    for (std::size_t i = 0; i < differences.size() && i < 20; ++i)
        ADD_FAILURE() << differences[i];
    EXPECT_TRUE(differences.empty()) << differences.size() << " calls differ";
}

INSTANTIATE_TEST_SUITE_P(Parts, ModuleCalls, ::testing::ValuesIn(callShares()), nameOf);

} // namespace
