// The registration functions a module calls to make the primitive and the
// string array classes without the class tables: each makes, in the current
// scope, the classes of its table's rows in their order, and nothing else.

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python.hpp>

#include <core/StringArrayClassTable.h>
#include <core/StringArrays.h>
#include <vectorize/BasicTypes.h>
#include <vectorize/BasicTypesClassTable.h>

#include <string>

namespace {

namespace bp = boost::python;

#define VEXEL_TEST_ROW_NAME(kind, Name, Element, folder, Rows) Name "\n"

// The names of the classes a registration makes in a new module, a line each.
std::string namesMadeBy(void (*registration)(), const char* moduleName)
{
    bp::object module{bp::handle<>(PyModule_New(moduleName))};
    {
        bp::scope inModule(module);
        registration();
    }
    std::string names;
    const bp::list values = bp::dict(module.attr("__dict__")).values();
    for (Py_ssize_t i = 0; i < bp::len(values); ++i)
        if (PyType_Check(bp::object(values[i]).ptr()))
            names += bp::extract<std::string>(values[i].attr("__name__"))() + "\n";
    return names;
}

TEST(TableRegistrationEntries, MakeTheClassesOfTheirRows)
{
    EXPECT_EQ(namesMadeBy(&Vexel::register_basicTypes, "primitive_arrays"),
              VEXEL_BASICTYPES_CLASSES(VEXEL_TEST_ROW_NAME, VEXEL_NO_ROW));
    EXPECT_EQ(namesMadeBy(&Vexel::register_StringArrays, "string_arrays"),
              VEXEL_STRINGARRAY_CLASSES(VEXEL_TEST_ROW_NAME, VEXEL_NO_ROW));
}

} // namespace
