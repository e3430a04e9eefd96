// The rows of the class tables and the classes of the module agree one to
// one: the module holds a class of the binding library for each row, named
// as the row names it, in the order of the rows, and no other; and the class
// that a row's registration wraps its C++ type in bears the row's name.

#include <Python.h>
#include <gtest/gtest.h>

#include <boost/python.hpp>
#include <boost/python/object/class_detail.hpp>

#include <host/ClassTables.h>

#include <string>
#include <vector>

namespace {

namespace bp = boost::python;

struct TableRow
{
    std::string name;
    // The binding library's record of the C++ type whose class the row's
    // registration makes.
    const bp::converter::registration* registration;
};

template <class PythonClass>
const bp::converter::registration* registrationOf()
{
    return bp::converter::registry::query(bp::type_id<typename PythonClass::wrapped_type>());
}

#define VEXEL_TEST_ROW(kind, Name, Element, folder, Rows) \
    TableRow{Name, registrationOf<decltype(Vexel::register_##Rows<Element>())>()},

std::vector<TableRow> tableRows()
{
    return {VEXEL_CLASS_TABLES(VEXEL_TEST_ROW, VEXEL_NO_ROW)};
}

bp::object importedModule()
{
    bp::object sys{bp::handle<>(PyImport_ImportModule("sys"))};
    sys.attr("path").attr("insert")(0, VEXEL_TEST_MODULE_DIR);
    return bp::object{bp::handle<>(PyImport_ImportModule("vexel"))};
}

std::string nameOf(PyObject* type)
{
    return bp::extract<std::string>(bp::object(bp::handle<>(PyObject_GetAttrString(type, "__name__"))));
}

TEST(ClassTableRows, AreTheModulesClassesInTheirOrder)
{
    const bp::object module = importedModule();
    PyTypeObject* const classType = bp::objects::class_metatype().get();
    std::string held;
    const bp::dict names{module.attr("__dict__")};
    const bp::list values = names.values();
    for (Py_ssize_t i = 0; i < bp::len(values); ++i)
    {
        const bp::object value = values[i];
        if (PyObject_TypeCheck(value.ptr(), classType))
            held += nameOf(value.ptr()) + "\n";
    }
    std::string named;
    for (const TableRow& row : tableRows())
        named += row.name + "\n";
    // One name a line, so that a difference shows as a diff.
    EXPECT_EQ(held, named);
}

TEST(ClassTableRows, NameTheClassesTheirRegistrationsMake)
{
    importedModule();
    for (const TableRow& row : tableRows())
    {
        ASSERT_NE(row.registration, nullptr) << row.name;
        ASSERT_NE(row.registration->m_class_object, nullptr) << row.name;
        EXPECT_EQ(nameOf(reinterpret_cast<PyObject*>(row.registration->m_class_object)), row.name);
    }
}

} // namespace
