// Reading Vec2 and Vec3 values from Python objects: bound vector classes,
// tuples and lists, the difference between a tuple and a list item that is
// not a number, and sequences whose __len__ does not tell the truth.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "PythonErrorName.h"
#include "VerivPrinters.h"

#include <boost/python.hpp>

#include <core/ExtractVec.h>
#include <vec/VectorClassTable.h>

#include <string>

namespace {

namespace bp = boost::python;


using Veriv::Vec2;
using Veriv::Vec3;

// Evaluates a Python expression with the classes below in reach. The globals are built at the
// first call and shared by later ones, so the interpreter must be running by then.
bp::object evaluate(const std::string& expression)
{
    static bp::object globals = [] {
        bp::dict g;
        // Names such as tuple and list in the code below are found through this entry.
        g["__builtins__"] = bp::import("builtins");
        // LyingTuple((1,)) holds one item but reports 3. Length3 reports the float 3.0, for which
        // Python's len() would raise TypeError; the table below still expects it to be read.
        bp::exec("class LyingTuple(tuple):\n"
                 "    def __len__(self):\n"
                 "        return 3\n"
                 "class LyingList(list):\n"
                 "    def __len__(self):\n"
                 "        return 3\n"
                 "class Length3(tuple):\n"
                 "    def __len__(self):\n"
                 "        return 3.0\n",
                 g, g);
        return bp::object(g);
    }();
    return bp::eval(bp::str(expression), globals, globals);
}

// The vector classes, registered once in a module of their own.
const bp::object& vectorModule()
{
    static bp::object module = [] {
        bp::object m{bp::handle<>(PyModule_New("vec3_extract_test"))};
        // While this scope object lives, the classes being registered become attributes of m; the
        // former scope returns when the lambda ends.
        bp::scope inModule(m);
        Vexel::register_Vec<Vec3<int>>();
        Vexel::register_Vec<Vec3<float>>();
        Vexel::register_Vec<Vec3<double>>();
        Vexel::register_Vec<Vec3<short>>();
        return m;
    }();
    return module;
}

template <class V>
bp::object makeVector(double x, double y, double z)
{
    // The components go to the class as Python floats, which hold each whole number used here
    // exactly, and the bound constructor turns them into the component type.
    return vectorModule().attr(Vexel::pythonClassName<V>())(x, y, z);
}

// Gives the name of the Python error that read raises, or an empty string if it raises none. Other
// C++ exceptions pass through to the test.
template <class V, class F>
std::string errorOf(F read)
{
    try
    {
        read();
    }
    catch (const bp::error_already_set&)
    {
        return takePythonErrorName();
    }
    return "";
}

TEST(ExtractVec3, ReadsTheThreeBoundClassesConvertingComponents)
{
    Vec3<short> s(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(makeVector<Vec3<int>>(70000, -1, 5).ptr(), s));
    // 70000 does not fit a 16-bit short and wraps: 70000 - 65536 = 4464.
    EXPECT_EQ(s, Vec3<short>(4464, -1, 5));

    Vec3<int> i(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(makeVector<Vec3<float>>(1.9, -1.9, 3).ptr(), i));
    // Fractions are cut toward zero, not rounded down: -1.9 becomes -1, not -2.
    EXPECT_EQ(i, Vec3<int>(1, -1, 3));

    Vec3<float> f(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(makeVector<Vec3<double>>(0.1, 0.2, 0.3).ptr(), f));
    EXPECT_EQ(f, Vec3<float>(0.1f, 0.2f, 0.3f));

    Vec3<double> d(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(makeVector<Vec3<int>>(16777217, 0, 0).ptr(), d));
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a detour through float
    // would give 16777216.
    EXPECT_EQ(d, Vec3<double>(16777217, 0, 0));

    Vec3<unsigned char> c(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(makeVector<Vec3<int>>(257, -1, 2).ptr(), c));
    // Components wrap modulo 256: 257 becomes 1 and -1 becomes 255.
    EXPECT_EQ(c, Vec3<unsigned char>(1, 255, 2));
}

TEST(ExtractVec3, ReadsADerivedPythonClassAsItsBase)
{
    bp::dict namespace_;
    namespace_["Base"] = vectorModule().attr(Vexel::pythonClassName<Vec3<float>>());
    // The dictionary serves as globals and locals, so Derived finds Base in it, and the instance
    // is left there under the name object.
    bp::exec("class Derived(Base):\n    pass\nobject = Derived(1, 2, 3)\n", namespace_, namespace_);
    Vec3<double> d(0, 0, 0);
    ASSERT_TRUE(Vexel::extractVec3(bp::object(namespace_["object"]).ptr(), d));
    EXPECT_EQ(d, Vec3<double>(1, 2, 3));
}

struct SequenceCase
{
    const char* expression;
    bool read;
    // Compared only where read is true; the refused cases leave it as {}.
    Vec3<int> expected;
};

// CaseName builds the test names from this output and aborts for a type that prints as raw bytes.
// The names must differ within the table: "(1, 2)" gives 1_2 and "()" gives empty.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.expression; }

class ExtractVec3Sequence : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(ExtractVec3Sequence, ReadsTuplesAndListsOfThreeNumbersOnly)
{
    // Registers the vector classes first, so that the outcomes hold with those classes bound,
    // whichever test runs first.
    vectorModule();
    const Vec3<int> untouched(-9, -9, -9);
    Vec3<int> v = untouched;
    const bp::object o = evaluate(GetParam().expression);
    EXPECT_EQ(Vexel::extractVec3(o.ptr(), v), GetParam().read);
    // A refused read must leave all three components alone, also for [1, 'a', 3], whose first item
    // is a good number.
    EXPECT_EQ(v, GetParam().read ? GetParam().expected : untouched);
}

// True reads as 1. A list with an item that is not a number is refused without an error, unlike
// the tuple tested further down. A string of three characters and a dictionary of three entries
// are refused despite their length.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtractVec3Sequence,
    ::testing::Values(SequenceCase{"(1.7, -1.7, 2)", true, Vec3<int>(1, -1, 2)},
                      SequenceCase{"[3, 4, True]", true, Vec3<int>(3, 4, 1)},
                      SequenceCase{"[1, 'a', 3]", false, {}}, SequenceCase{"(1, 2)", false, {}},
                      SequenceCase{"[1, 2, 3, 4]", false, {}}, SequenceCase{"()", false, {}},
                      SequenceCase{"Length3((1, 2, 3))", true, Vec3<int>(1, 2, 3)},
                      SequenceCase{"5", false, {}}, SequenceCase{"'abc'", false, {}},
                      SequenceCase{"None", false, {}}, SequenceCase{"{0: 1, 1: 2, 2: 3}", false, {}}),
    VexelTest::CaseName());

TEST(ExtractVec3, DoesNotReadShortVectors)
{
    Vec3<int> v(-9, -9, -9);
    // Vec3<short> is registered in the module and holds three numbers, yet extraction refuses it
    // rather than converting it.
    EXPECT_FALSE(Vexel::extractVec3(makeVector<Vec3<short>>(1, 2, 3).ptr(), v));
    EXPECT_EQ(v, Vec3<int>(-9, -9, -9));
}

TEST(ExtractVec3, TupleItemThatIsNotANumberRaisesTypeErrorAndLeavesTheResult)
{
    Vec3<float> v(-9, -9, -9);
    const bp::object o = evaluate("(1, 'a', 3)");
    EXPECT_EQ(errorOf<Vec3<float>>([&] { Vexel::extractVec3(o.ptr(), v); }), "TypeError");
    // The first item is a valid number, so an unchanged x shows that nothing is stored before all
    // items have been converted.
    EXPECT_EQ(v, Vec3<float>(-9, -9, -9));
}

TEST(ExtractVec3, SequenceWhoseLengthLiesRaisesIndexErrorInsteadOfReadingPastItsEnd)
{
    // Both report a length of 3 while holding one and two items, so the length check passes and
    // the missing item has to be caught when it is fetched.
    for (const char* expression : {"LyingTuple((1,))", "LyingList([1, 2])"})
    {
        Vec3<double> v(-9, -9, -9);
        const bp::object o = evaluate(expression);
        EXPECT_EQ(errorOf<Vec3<double>>([&] { Vexel::extractVec3(o.ptr(), v); }), "IndexError") << expression;
        EXPECT_EQ(v, Vec3<double>(-9, -9, -9)) << expression;
    }
}

TEST(ExtractVec2, ReadsTwoItemSequencesAndNothingElse)
{
    Vec2<int> i(-9, -9);
    EXPECT_TRUE(Vexel::extractVec2(evaluate("(1.7, -1.7)").ptr(), i));
    EXPECT_EQ(i, Vec2<int>(1, -1));
    EXPECT_TRUE(Vexel::extractVec2(evaluate("[3, 4]").ptr(), i));
    EXPECT_EQ(i, Vec2<int>(3, 4));

    Vec2<short> s(-9, -9);
    EXPECT_TRUE(Vexel::extractVec2(evaluate("(70000.0, 1)").ptr(), s));
    // The float 70000.0 wraps to 4464 in a short, as the int component does in the Vec3 test.
    EXPECT_EQ(s, Vec2<short>(4464, 1));

    Vec2<double> d(-9, -9);
    for (const char* expression : {"(1, 2, 3)", "[1, 2, 3]", "()", "5", "'ab'", "[1, 'a']"})
        EXPECT_FALSE(Vexel::extractVec2(evaluate(expression).ptr(), d)) << expression;
    // One check after the loop is enough: d is shared by all the refused expressions, so a write
    // by one of them would still show here.
    EXPECT_EQ(d, Vec2<double>(-9, -9));

    // No two-component class is bound yet: a Vec3 object is not read.
    Vec2<float> f(-9, -9);
    EXPECT_FALSE(Vexel::extractVec2(makeVector<Vec3<float>>(1, 2, 3).ptr(), f));
}

} // namespace
