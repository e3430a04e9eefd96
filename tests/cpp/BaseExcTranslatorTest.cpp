// The process-wide translator slot, and the translator the host modules
// store there: C++ exception classes to Python exception classes.

#include <Python.h>
#include <gtest/gtest.h>

#include "host/TypeTranslator.h"
#include <translator/BaseExcTranslator.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <functional>
#include <string>

namespace {

using Translator = Vexfault::TypeTranslator<Zid::BaseExc>;

// Derived from registered classes, never registered themselves.
class UnregisteredMathExc : public Zid::MathExc
{
  public:
    using Zid::MathExc::MathExc;
};

// Two levels below MathExc, so it shows that the nearest registered ancestor, DivzeroExc, is
// chosen and not one further up.
class UnregisteredDivzeroExc : public Zid::DivzeroExc
{
  public:
    using Zid::DivzeroExc::DivzeroExc;
};

// A new reference to a fresh Python exception class "test.<name>".
PyObject* newClass(const char* name, PyObject* base)
{
    // PyErr_NewException requires a name of the form module.class and fails without the dot.
    const std::string qualified = std::string("test.") + name;
    PyObject* c = PyErr_NewException(qualified.c_str(), base, nullptr);
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and so cannot
    // be used in a function that returns a pointer.
    EXPECT_NE(c, nullptr);
    return c;
}

// ---------------------------------------------------------------------------
// The slot

class BaseExcTranslatorSlot : public ::testing::Test
{
  protected:
    // Empties the slot first, since it is process-wide and could still hold what other code
    // stored. Each test then starts from an empty slot with two translators at hand that differ in
    // their root class.
    void SetUp() override
    {
        Vexfault::setBaseExcTranslator(nullptr);
        m_first = new Translator(PyExc_Exception);
        m_second = new Translator(PyExc_RuntimeError);
    }
    void TearDown() override
    {
        // The slot is emptied before the deletes so that it never refers to a destroyed
        // translator. The fixture does the deleting because storing a translator does not hand
        // over ownership.
        Vexfault::setBaseExcTranslator(nullptr);
        delete m_first;
        delete m_second;
    }

    Translator* m_first = nullptr;
    Translator* m_second = nullptr;
};

// Compares addresses, so a stored copy would fail. The second read shows that reading leaves the
// slot filled.
TEST_F(BaseExcTranslatorSlot, ReturnsTheVeryObjectStored)
{
    Vexfault::setBaseExcTranslator(m_first);
    EXPECT_EQ(&Vexfault::baseExcTranslator(), m_first);
    EXPECT_EQ(&Vexfault::baseExcTranslator(), m_first);
}

// With no class registered below the root, the first translator maps ArgExc to its root,
// PyExc_Exception. Getting that answer after the replacement shows it was not destroyed or
// altered.
TEST_F(BaseExcTranslatorSlot, SecondStoreReplacesTheFirstAndLeavesItAlone)
{
    Vexfault::setBaseExcTranslator(m_first);
    Vexfault::setBaseExcTranslator(m_second);
    EXPECT_EQ(&Vexfault::baseExcTranslator(), m_second);
    // The first is still usable by its owner.
    EXPECT_EQ(m_first->pythonClass(Zid::ArgExc("x")), PyExc_Exception);
}

// Relies on SetUp having left the slot empty.
TEST_F(BaseExcTranslatorSlot, EmptySlotThrowsLogicExc)
{
    EXPECT_THROW(Vexfault::baseExcTranslator(), Zid::LogicExc);
}

// Null is an accepted value that resets the slot; a later store fills it again as usual.
TEST_F(BaseExcTranslatorSlot, StoringNullEmptiesTheSlot)
{
    Vexfault::setBaseExcTranslator(m_first);
    Vexfault::setBaseExcTranslator(nullptr);
    EXPECT_THROW(Vexfault::baseExcTranslator(), Zid::LogicExc);
    Vexfault::setBaseExcTranslator(m_second);
    EXPECT_EQ(&Vexfault::baseExcTranslator(), m_second);
}

// ---------------------------------------------------------------------------
// The translator

// BaseExc -> Base; ArgExc, MathExc below it; DivzeroExc below MathExc.
// OverflowExc and the Unregistered classes are left out on purpose.
class TypeTranslatorTest : public ::testing::Test
{
  protected:
    // A class can be registered only once its C++ base is known, so MathExc goes in before
    // DivzeroExc. The root, BaseExc, is set by the constructor.
    void SetUp() override
    {
        m_base = newClass("Base", PyExc_Exception);
        m_arg = newClass("Arg", m_base);
        m_math = newClass("Math", m_base);
        m_divzero = newClass("Divzero", m_math);
        m_translator = new Translator(m_base);
        // ArgExc comes after the MathExc subtree: siblings need no order.
        m_translator->registerClass<Zid::MathExc, Zid::BaseExc>(m_math);
        m_translator->registerClass<Zid::DivzeroExc, Zid::MathExc>(m_divzero);
        m_translator->registerClass<Zid::ArgExc, Zid::BaseExc>(m_arg);
    }
    // Deletes the translator before the fixture drops its own class references. The XDECREF form
    // accepts the null left behind if a class could not be made, and PyErr_Clear keeps a pending
    // Python error from reaching the next test.
    void TearDown() override
    {
        delete m_translator;
        Py_XDECREF(m_divzero);
        Py_XDECREF(m_math);
        Py_XDECREF(m_arg);
        Py_XDECREF(m_base);
        PyErr_Clear();
    }

    // Returns a borrowed reference. Any name other than the first three yields m_divzero, so a
    // further class used in the table needs a branch of its own here.
    PyObject* classNamed(const std::string& name) const
    {
        if (name == "Base")
            return m_base;
        if (name == "Arg")
            return m_arg;
        if (name == "Math")
            return m_math;
        return m_divzero;
    }

    PyObject* m_base = nullptr;
    PyObject* m_arg = nullptr;
    PyObject* m_math = nullptr;
    PyObject* m_divzero = nullptr;
    Translator* m_translator = nullptr;
};

// One exception to throw and the Python class expected for it. The class is given by name because
// the table is built before SetUp has created the class objects; classNamed looks it up during the
// test.
struct TranslationCase
{
    const char* label;
    std::function<void()> raise;
    const char* pythonClass;
};

// The unregistered rows test the fallback: LogicExc has no registered class between itself and the
// root and gives Base, while OverflowExc lies below MathExc and gives Math.
const TranslationCase translationCases[] = {
    {"BaseExc", [] { Zid::throwExc<Zid::BaseExc>("base"); }, "Base"},
    {"ArgExc", [] { Zid::throwExc<Zid::ArgExc>("Dimensions of source do not match destination"); }, "Arg"},
    {"LogicExc unregistered", [] { Zid::throwExc<Zid::LogicExc>("logic"); }, "Base"},
    {"MathExc", [] { Zid::throwExc<Zid::MathExc>("Division by zero"); }, "Math"},
    {"DivzeroExc", [] { Zid::throwExc<Zid::DivzeroExc>("divzero"); }, "Divzero"},
    {"OverflowExc unregistered", [] { Zid::throwExc<Zid::OverflowExc>("overflow"); }, "Math"},
    {"subclass of MathExc", [] { Zid::throwExc<UnregisteredMathExc>("sub math"); }, "Math"},
    {"subclass of DivzeroExc", [] { Zid::throwExc<UnregisteredDivzeroExc>("sub divzero"); }, "Divzero"},
    {"empty message", [] { Zid::throwExc<Zid::DivzeroExc>(""); }, "Divzero"},
};

TEST_F(TypeTranslatorTest, MostDerivedRegisteredClassOfTheDynamicTypeWins)
{
    for (const TranslationCase& c : translationCases)
    {
        SCOPED_TRACE(c.label);
        try
        {
            c.raise();
            FAIL() << "nothing thrown";
        }
        catch (const Zid::BaseExc& e) // caught as the base, as the host does
        {
            // e has the static type BaseExc here, so the right answer depends on the dynamic type.
            // For the DivzeroExc row Base and Math would fit as well, but the most derived match,
            // Divzero, is required.
            EXPECT_EQ(m_translator->pythonClass(e), classNamed(c.pythonClass));
        }
    }
}

TEST_F(TypeTranslatorTest, TranslateSetsTheClassAndTheExactMessage)
{
    for (const TranslationCase& c : translationCases)
    {
        SCOPED_TRACE(c.label);
        std::string message;
        try
        {
            c.raise();
        }
        catch (const Zid::BaseExc& e)
        {
            // Copied because the exception object ends with the handler, while the comparison
            // comes after it.
            message = e.what();
            m_translator->translate(e);
        }
        ASSERT_TRUE(PyErr_Occurred());
        PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
        // Takes over the three references and clears the error indicator, so the next case starts
        // without a pending error and the references must be released below.
        PyErr_Fetch(&type, &value, &traceback);
        // A fetched value need not be an instance of the exception class yet. Normalizing makes it
        // one, which the checks of its type and its text depend on.
        PyErr_NormalizeException(&type, &value, &traceback);
        EXPECT_EQ(type, classNamed(c.pythonClass));
        EXPECT_EQ(reinterpret_cast<PyObject*>(Py_TYPE(value)), classNamed(c.pythonClass));
        PyObject* text = PyObject_Str(value);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(PyUnicode_AsUTF8(text)), message);
        Py_DECREF(text);
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
    }
}

// Unlike pythonClass, this lookup has no fallback: for OverflowExc it gives null, where
// pythonClass gives Math.
TEST_F(TypeTranslatorTest, RegisteredClassIsTheExactRegistration)
{
    EXPECT_EQ(m_translator->registeredClass<Zid::BaseExc>(), m_base);
    EXPECT_EQ(m_translator->registeredClass<Zid::DivzeroExc>(), m_divzero);
    EXPECT_EQ(m_translator->registeredClass<Zid::OverflowExc>(), nullptr);
}

TEST_F(TypeTranslatorTest, RejectsBadRegistrationsAndStaysUnchanged)
{
    PyObject* overflow = newClass("Overflow", m_math);
    // Base of the class not registered yet.
    Translator rootOnly(m_base);
    // The extra parentheses keep the comma between the template arguments from splitting the macro
    // argument in two.
    EXPECT_THROW((rootOnly.registerClass<Zid::DivzeroExc, Zid::MathExc>(m_divzero)), Zid::LogicExc);
    EXPECT_EQ(rootOnly.pythonClass(Zid::DivzeroExc("x")), m_base);
    // A class registered twice.
    EXPECT_THROW((m_translator->registerClass<Zid::DivzeroExc, Zid::MathExc>(overflow)), Zid::LogicExc);
    // No Python class.
    EXPECT_THROW((m_translator->registerClass<Zid::OverflowExc, Zid::MathExc>(nullptr)), Zid::LogicExc);

    // Had a rejected call left a trace, DivzeroExc would now map to the Overflow class, or
    // OverflowExc to something other than its ancestor's class Math.
    EXPECT_EQ(m_translator->pythonClass(Zid::DivzeroExc("x")), m_divzero);
    EXPECT_EQ(m_translator->pythonClass(Zid::OverflowExc("x")), m_math);
    Py_DECREF(overflow);
}

TEST(TypeTranslatorLifetime, KeepsItsPythonClassesAlive)
{
    PyObject* base = newClass("KeptBase", PyExc_Exception);
    PyObject* arg = newClass("KeptArg", base);
    Translator translator(base);
    translator.registerClass<Zid::ArgExc, Zid::BaseExc>(arg);
    Py_DECREF(arg); // from here on only the translator holds the classes
    Py_DECREF(base);

    // Uses the classes after the test has given up its own references, so the translator must have
    // taken references itself.
    translator.translate(Zid::ArgExc("kept"));
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    ASSERT_NE(type, nullptr);
    // For a class created at run time tp_name holds the bare name, without the "test." prefix that
    // newClass adds.
    EXPECT_STREQ(reinterpret_cast<PyTypeObject*>(type)->tp_name, "KeptArg");
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
}

} // namespace
