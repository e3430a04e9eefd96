// Every C++ test runs with an initialised interpreter whose lock the main
// thread holds, as a bound function would.

#include <Python.h>
#include <gtest/gtest.h>

namespace {

class PythonEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        if (!Py_IsInitialized())
            Py_Initialize();
    }
};

const ::testing::Environment* const s_python =
    ::testing::AddGlobalTestEnvironment(new PythonEnvironment);

} // namespace
