// String arrays from C++: the factories, what the table of an array holds as
// it is assigned and sliced, sharing between copies, views over foreign
// storage, and failures of a full table halfway through an assignment.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/StringArray.h>
#include <zid/ZidExc.h>

#include <boost/python/object.hpp>
#include <boost/python/slice.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vexel;
using namespace VexelTest;
namespace bp = boost::python;

namespace {

// Converts char by char to the character type of T, so one literal serves both string types. The
// text ends at the first null and should stay ASCII, because nothing is decoded.
template <class T>
T text(const char* s)
{
    return T(s, s + std::char_traits<char>::length(s));
}

template <class T>
std::vector<T> texts(std::initializer_list<const char*> items)
{
    std::vector<T> out;
    for (const char* s : items)
        out.push_back(text<T>(s));
    return out;
}

// Reads through getitem_string, so the result depends on the stored indices, the stride and the
// table together; tableStrings below looks at the table alone.
template <class T>
std::vector<T> strings(const StringArrayT<T>& a)
{
    std::vector<T> out;
    for (Py_ssize_t i = 0; i < a.len(); ++i)
        out.push_back(a.getitem_string(i));
    return out;
}

// The strings of a table in index order.
template <class T>
std::vector<T> tableStrings(const StringTableT<T>& table)
{
    std::vector<T> out;
    for (uint32_t i = 0; i < table.size(); ++i)
        out.push_back(table.lookup(StringTableIndex(i)));
    return out;
}

// The factory returns a raw pointer that the caller owns, hence the immediate unique_ptr. Tests
// pass temporary vectors and read the array later, so the array must hold its own copies of the
// strings.
template <class T>
std::unique_ptr<StringArrayT<T>> fromStrings(const std::vector<T>& items)
{
    return std::unique_ptr<StringArrayT<T>>(StringArrayT<T>::createFromRawArray(items.data(), items.size()));
}

// The type of the Python error that f raised, cleared afterwards.
PyObject* pythonErrorOf(const std::function<void()>& f)
{
    // Returns null when f raises nothing, so a comparison with an expected type then fails.
    // Exceptions other than error_already_set pass through to the test.
    try
    {
        f();
    }
    catch (const bp::error_already_set&)
    {
        // PyErr_Occurred gives a borrowed reference, so the pointer serves only for comparison
        // with the built-in exception types, which outlive the clearing. Leaving the error set
        // would disturb later Python calls.
        PyObject* type = PyErr_Occurred();
        PyErr_Clear();
        return type;
    }
    return nullptr;
}

template <class T>
class StringArrayTest : public ::testing::Test
{
};

using StringTypes = ::testing::Types<std::string, std::wstring>;
// Every TYPED_TEST below runs once for narrow and once for wide strings.
TYPED_TEST_SUITE(StringArrayTest, StringTypes);

} // namespace

TYPED_TEST(StringArrayTest, FromRawArrayNumbersStringsByFirstAppearance)
{
    using T = TypeParam;
    // The repeated "b" reuses index 0 and takes no new number, so the empty string, which is an
    // ordinary entry, gets 2.
    const auto items = texts<T>({"b", "a", "b", ""});
    auto a = fromStrings(items);
    EXPECT_EQ(strings(*a), items);
    EXPECT_EQ(tableStrings(a->stringTable()), texts<T>({"b", "a", ""}));
    const std::vector<uint32_t> expected = {0, 1, 0, 2};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ((*a)[i].m_index, expected[i]) << i;
}

TYPED_TEST(StringArrayTest, UniformAndDefaultTablesHoldTheirValueEvenWhenEmpty)
{
    using T = TypeParam;
    // Length 0 still interns the fill value. An empty slice differs: its table has no entries at
    // all, as the slice test checks.
    std::unique_ptr<StringArrayT<T>> empty(StringArrayT<T>::createUniformArray(text<T>("v"), 0));
    EXPECT_EQ(empty->len(), 0);
    EXPECT_EQ(tableStrings(empty->stringTable()), texts<T>({"v"}));

    std::unique_ptr<StringArrayT<T>> defaults(StringArrayT<T>::createDefaultArray(3));
    EXPECT_EQ(strings(*defaults), texts<T>({"", "", ""}));
    EXPECT_EQ(tableStrings(defaults->stringTable()), texts<T>({""}));
}

TYPED_TEST(StringArrayTest, UnallocatableLengthsThrowBadAlloc)
{
    using T = TypeParam;
    // SIZE_MAX would be -1 as a signed length, and 2^62 elements of four bytes would make 2^64
    // bytes, which wraps to 0 in a 64-bit size_t. Both have to end in bad_alloc rather than in a
    // small allocation.
    for (size_t length : {size_t(1) << 62, SIZE_MAX})
    {
        EXPECT_THROW(StringArrayT<T>::createUniformArray(T(), length), std::bad_alloc);
        EXPECT_THROW(StringArrayT<T>::createDefaultArray(length), std::bad_alloc);
        // The null source shows that the allocation has to fail before any item is read.
        EXPECT_THROW(StringArrayT<T>::createFromRawArray(nullptr, length), std::bad_alloc);
    }
}

TYPED_TEST(StringArrayTest, AssignmentsGrowTheTableAndNeverShrinkIt)
{
    using T = TypeParam;
    std::unique_ptr<StringArrayT<T>> a(StringArrayT<T>::createUniformArray(text<T>("a"), 3));
    const bp::object one(1);
    // Element 1 goes from "a" to "b" to "c". Nothing refers to "b" any more, yet it keeps index 1,
    // so indices already handed out stay valid.
    a->setitem_string_scalar(one.ptr(), text<T>("b"));
    a->setitem_string_scalar(one.ptr(), text<T>("c"));
    EXPECT_EQ(strings(*a), texts<T>({"a", "c", "a"}));
    EXPECT_EQ(tableStrings(a->stringTable()), texts<T>({"a", "b", "c"}));

    // An empty selection still interns; a mask that selects nothing too.
    a->setitem_string_scalar(bp::slice(0, 0).ptr(), text<T>("n"));
    a->setitem_string_scalar_mask(intArray({0, 0, 0}), text<T>("m"));
    EXPECT_EQ(strings(*a), texts<T>({"a", "c", "a"}));
    EXPECT_EQ(tableStrings(a->stringTable()), texts<T>({"a", "b", "c", "n", "m"}));
}

TYPED_TEST(StringArrayTest, RefusedCallsAndComparisonsInternNothing)
{
    using T = TypeParam;
    std::unique_ptr<StringArrayT<T>> a(StringArrayT<T>::createUniformArray(text<T>("a"), 3));
    const T n = text<T>("n");
    const bp::object seven(7), real(1.5);

    // The index is resolved before the string is interned: 7 lies beyond the length of 3, 1.5 is
    // no index, and the mask below has two elements for three. The table check at the end would
    // find "n" if any of these calls interned first.
    EXPECT_EQ(pythonErrorOf([&] { a->setitem_string_scalar(seven.ptr(), n); }), PyExc_IndexError);
    EXPECT_EQ(pythonErrorOf([&] { a->setitem_string_scalar(real.ptr(), n); }), PyExc_TypeError);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { a->setitem_string_scalar_mask(intArray({1, 1}), n); }),
              "Dimensions of source do not match destination");
    // A string that the table lacks equals no element, so the comparison can answer without adding
    // it.
    EXPECT_EQ(values(*a == n), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(values(n != *a), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(tableStrings(a->stringTable()), texts<T>({"a"}));
}

TYPED_TEST(StringArrayTest, SliceGetsACompactTableOfItsOwn)
{
    using T = TypeParam;
    auto a = fromStrings(texts<T>({"a", "b", "c", "b", "a"}));

    // Elements 1 to 3 are b, c, b. In the source table these strings have indices 1 and 2; the
    // slice numbers them afresh as 0 and 1 and leaves out "a".
    std::unique_ptr<StringArrayT<T>> middle(a->getslice_string(bp::slice(1, 4).ptr()));
    EXPECT_EQ(strings(*middle), texts<T>({"b", "c", "b"}));
    EXPECT_EQ(tableStrings(middle->stringTable()), texts<T>({"b", "c"}));
    EXPECT_NE(&middle->stringTable(), &a->stringTable());

    // Writing to the slice must reach neither the elements nor the table of the source.
    middle->setitem_string_scalar(bp::object(0).ptr(), text<T>("z"));
    EXPECT_EQ(strings(*a), texts<T>({"a", "b", "c", "b", "a"}));
    EXPECT_FALSE(a->stringTable().hasString(text<T>("z")));

    // A step of -2 from the end visits elements 4, 2 and 0, so the new table is numbered in the
    // order of the slice, not of the source.
    std::unique_ptr<StringArrayT<T>> reversed(
        a->getslice_string(bp::slice(bp::_, bp::_, -2).ptr()));
    EXPECT_EQ(strings(*reversed), texts<T>({"a", "c", "a"}));
    EXPECT_EQ(tableStrings(reversed->stringTable()), texts<T>({"a", "c"}));

    std::unique_ptr<StringArrayT<T>> none(a->getslice_string(bp::slice(2, 2).ptr()));
    EXPECT_EQ(none->len(), 0);
    EXPECT_EQ(none->stringTable().size(), 0u);
}

TYPED_TEST(StringArrayTest, CopiesShareStorageAndTableAndKeepThemAlive)
{
    using T = TypeParam;
    std::unique_ptr<StringArrayT<T>> a(StringArrayT<T>::createUniformArray(text<T>("a"), 2));
    // Copying an array shares its indices and its table, whereas a slice gets both anew. A write
    // through the copy therefore shows in the original.
    StringArrayT<T> copy(*a);
    EXPECT_EQ(&copy.stringTable(), &a->stringTable());

    copy.setitem_string_scalar(bp::object(0).ptr(), text<T>("new"));
    EXPECT_EQ(strings(*a), texts<T>({"new", "a"}));

    // Destroying the original first proves that the copy holds its own share of the storage and
    // the table.
    a.reset();
    EXPECT_EQ(strings(copy), texts<T>({"new", "a"}));
    EXPECT_EQ(tableStrings(copy.stringTable()), texts<T>({"a", "new"}));
}

TYPED_TEST(StringArrayTest, ViewsAddressTheirStorageThroughTheStride)
{
    using T = TypeParam;
    StringTableT<T> table;
    table.intern(text<T>("a"));
    table.intern(text<T>("b"));
    StringTableIndex storage[4] = {StringTableIndex(0), StringTableIndex(0), StringTableIndex(1),
                                   StringTableIndex(0)};

    // Length 2 with stride 2 puts the elements at storage[0] and storage[2]. The handle is empty
    // and keeps nothing alive, so table and storage have to outlive the view.
    StringArrayT<T> view(table, storage, 2, 2, boost::any());
    EXPECT_EQ(strings(view), texts<T>({"a", "b"}));
    EXPECT_EQ(values(view == text<T>("b")), (std::vector<int>{0, 1}));

    // "c" is interned into the caller's table as index 2 and written to storage[2]; the slots the
    // stride skips must stay 0.
    view.setitem_string_scalar(bp::object(1).ptr(), text<T>("c"));
    EXPECT_EQ(storage[2].m_index, 2u);
    EXPECT_EQ(storage[1].m_index, 0u);
    EXPECT_EQ(storage[3].m_index, 0u);

    // An index that its table lacks can only come from foreign storage.
    storage[0] = StringTableIndex(9);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { view.getitem_string(0); }), "String table access out of bounds");
}

TYPED_TEST(StringArrayTest, ViewConstructorsCheckLengthAndStride)
{
    using T = TypeParam;
    StringTableT<T> table;
    StringTableIndex storage[2];
    // Both constructors, with one handle and with two, have to reject stride 0. SIZE_MAX is
    // refused as a negative length because it is -1 when read as signed. These checks throw
    // LogicExc, while bad masks and full tables throw ArgExc.
    struct Case
    {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[&] { StringArrayT<T>(table, storage, 2, 0, boost::any(), boost::any()); },
         "Fixed array stride must be positive"},
        {[&] { StringArrayT<T>(table, storage, 2, 0, boost::any()); }, "Fixed array stride must be positive"},
        {[&] { StringArrayT<T>(table, storage, SIZE_MAX, 1, boost::any()); },
         "Fixed array length must be non-negative"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf<Zid::LogicExc>(c.make), c.message);
}

TYPED_TEST(StringArrayTest, FullTableStopsAnAssignmentAtTheFirstNewString)
{
    using T = TypeParam;
    StringTableT<T> table(2);
    table.intern(text<T>("a"));
    // The test relies on a default index being 0, so that all three elements read as "a".
    StringTableIndex storage[3];
    StringArrayT<T> a(table, storage, 3, 1, boost::any());
    const char* const full = "Unable to intern string - string table would exceed maximum size";

    // The scalar forms intern before writing: nothing changes.
    table.intern(text<T>("b"));
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { a.setitem_string_scalar(bp::slice(0, 3).ptr(), text<T>("q")); }),
              full);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { a.setitem_string_scalar_mask(intArray({1, 1, 1}), text<T>("q")); }),
              full);
    EXPECT_EQ(strings(a), texts<T>({"a", "a", "a"}));

    // The vector forms write element by element: those before the failure stay.
    auto data = fromStrings(texts<T>({"b", "x", "b"}));
    // Element 0 takes "b", which the table already has; "x" at element 1 is new and is refused, so
    // element 2 is never reached.
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { a.setitem_string_vector(bp::slice(0, 3).ptr(), *data); }), full);
    EXPECT_EQ(strings(a), texts<T>({"b", "a", "a"}));
    // The data is as long as the array, so it is matched by position: the first selected element,
    // 1, meets "x" and fails at once. Had the data been consumed from its start, element 1 would
    // have become "b".
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { a.setitem_string_vector_mask(intArray({0, 1, 1}), *data); }), full);
    EXPECT_EQ(strings(a), texts<T>({"b", "a", "a"}));
}
