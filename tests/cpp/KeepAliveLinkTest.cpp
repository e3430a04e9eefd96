// Keep-alive links and the call policies over them: what a link holds and
// when it lets go, the links that are not made, and what a policy does with
// the result when it makes none.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "PythonErrorName.h"

#include <boost/python.hpp>

#include <core/KeepAliveLink.h>
#include <core/KeepAlivePolicies.h>

#include <ostream>
#include <string>


namespace {

namespace bp = boost::python;

bp::object owned(PyObject* object) { return bp::object(bp::handle<>(object)); }

// A fresh object that takes weak references, and one that does not.
bp::object weakReferenceable() { return owned(PySet_New(nullptr)); }
bp::object plain() { return owned(PyList_New(0)); }

TEST(KeepAliveLink, KeepsThePatientUntilTheNurseDies)
{
    bp::object nurse = weakReferenceable();
    bp::object patient = plain();
    const Py_ssize_t count = Py_REFCNT(patient.ptr());
    PyObject* ref = Vexel::makeKeepAliveLink(nurse.ptr(), patient.ptr());
    ASSERT_NE(ref, nullptr);
    ASSERT_TRUE(PyWeakref_CheckRef(ref));
    EXPECT_EQ(Py_REFCNT(patient.ptr()), count + 1);
    {
        bp::object link = bp::object(bp::borrowed(ref)).attr("__callback__");
        EXPECT_EQ(Vexel::keptBy(link.ptr()), patient.ptr());
    }
    EXPECT_EQ(Vexel::keptBy(ref), nullptr);
    EXPECT_EQ(Vexel::keptBy(patient.ptr()), nullptr);
    nurse = bp::object();
    EXPECT_EQ(Py_REFCNT(patient.ptr()), count);
    EXPECT_EQ(takePythonErrorName(), "");
}

struct UnmadeLink
{
    const char* name;
    // The nurse for a patient; null for the patient itself.
    bp::object (*nurse)();
    // What makeKeepAliveLink answers: the nurse, or null with this error.
    const char* error;
};

void PrintTo(const UnmadeLink& c, std::ostream* os) { *os << c.name; }

class UnmadeLinks : public ::testing::TestWithParam<UnmadeLink>
{
};

TEST_P(UnmadeLinks, TakeNoReference)
{
    const UnmadeLink& c = GetParam();
    bp::object patient = plain();
    bp::object nurse = c.nurse ? c.nurse() : patient;
    const Py_ssize_t count = Py_REFCNT(patient.ptr());
    PyObject* answer = Vexel::makeKeepAliveLink(nurse.ptr(), patient.ptr());
    EXPECT_EQ(answer, *c.error ? nullptr : nurse.ptr());
    EXPECT_EQ(takePythonErrorName(), c.error);
    EXPECT_EQ(Py_REFCNT(patient.ptr()), count);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnmadeLinks,
    ::testing::Values(UnmadeLink{"NurseNone", [] { return bp::object(); }, ""},
                      UnmadeLink{"NurseIsPatient", nullptr, ""},
                      UnmadeLink{"NurseWithoutWeakReferences", plain, "TypeError"}),
    VexelTest::CaseName());

struct PolicyCall
{
    const char* name;
    PyObject* (*postcall)(PyObject* const& args, PyObject* result);
    bp::object (*result)();
    // The error left, or empty when the result comes back.
    const char* error;
    // References the call adds to its one argument.
    Py_ssize_t kept;
};

void PrintTo(const PolicyCall& c, std::ostream* os) { *os << c.name; }

class PolicyCalls : public ::testing::TestWithParam<PolicyCall>
{
};

TEST_P(PolicyCalls, ReleaseTheResultTheyDoNotReturn)
{
    const PolicyCall& c = GetParam();
    bp::object argument = plain();
    bp::object args = owned(PyTuple_Pack(1, argument.ptr()));
    bp::object result = c.result();
    const Py_ssize_t argumentCount = Py_REFCNT(argument.ptr());
    const Py_ssize_t resultCount = Py_REFCNT(result.ptr());
    PyObject* answer = c.postcall(args.ptr(), Py_NewRef(result.ptr()));
    EXPECT_EQ(takePythonErrorName(), c.error);
    EXPECT_EQ(answer, *c.error ? nullptr : result.ptr());
    Py_XDECREF(answer);
    EXPECT_EQ(Py_REFCNT(result.ptr()), resultCount);
    EXPECT_EQ(Py_REFCNT(argument.ptr()), argumentCount + c.kept);
}

template <class Policy>
PyObject* postcallOf(PyObject* const& args, PyObject* result)
{
    return Policy::postcall(args, result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolicyCalls,
    ::testing::Values(
        PolicyCall{"ResultKeepsArgument", postcallOf<Vexel::ReturnInternalReference<1>>, weakReferenceable, "", 1},
        PolicyCall{"ResultWithoutWeakReferences", postcallOf<Vexel::ReturnInternalReference<1>>, plain, "TypeError",
                   0},
        PolicyCall{"WardPastTheArguments", postcallOf<Vexel::KeepAlivePostcall<0, 2>>, weakReferenceable,
                   "IndexError", 0}),
    VexelTest::CaseName());

} // namespace
