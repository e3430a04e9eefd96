// The string table: dense numbering, distinctness by length and code units,
// stable references, the size limit, and copies that are independent.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/StringTable.h>
#include <zid/ZidExc.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Vexel;
using namespace VexelTest;

namespace {

// A string of either width from narrow text that may hold null characters.
template <class T>
T text(const char* s, size_t n)
{
    // The explicit length keeps null characters inside the text, which a constructor from a plain
    // pointer would stop at.
    return T(s, s + n);
}

// N is deduced from the literal and counts its terminator, hence N - 1: "a\0b" has N = 4 and gives
// three units, and "a\0" gives two.
template <class T, size_t N>
T text(const char (&s)[N])
{
    return text<T>(s, N - 1);
}

template <class T>
std::vector<std::pair<uint32_t, T>> contents(const StringTableT<T>& table)
{
    std::vector<std::pair<uint32_t, T>> out;
    // Walks up to the first index the table lacks. Should the numbering have a gap, the walk ends
    // early and the size check after it fails.
    for (uint32_t i = 0; table.hasStringIndex(StringTableIndex(i)); ++i)
        out.emplace_back(i, table.lookup(StringTableIndex(i)));
    EXPECT_EQ(out.size(), table.size());
    return out;
}

// Lookups by index and by string fail with the same message, so the tests share these texts.
const char* const outOfBounds = "String table access out of bounds";
const char* const tableFull = "Unable to intern string - string table would exceed maximum size";

template <class T>
class StringTableTest : public ::testing::Test
{
};

using StringTypes = ::testing::Types<std::string, std::wstring>;
TYPED_TEST_SUITE(StringTableTest, StringTypes);

} // namespace

TYPED_TEST(StringTableTest, EmptyTableHoldsNothing)
{
    using T = TypeParam;
    const StringTableT<T> table;
    EXPECT_EQ(table.size(), 0u);
    EXPECT_FALSE(table.hasStringIndex(StringTableIndex(0)));
    // The empty string is no implicit member: it is absent until it is interned, like any other.
    EXPECT_FALSE(table.hasString(T()));
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { table.lookup(StringTableIndex(0)); }), outOfBounds);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { table.lookup(T()); }), outOfBounds);
}

TYPED_TEST(StringTableTest, InternNumbersDistinctStringsInOrderOfFirstAppearance)
{
    using T = TypeParam;
    StringTableT<T> table;
    EXPECT_EQ(table.intern(text<T>("first")), StringTableIndex(0));
    EXPECT_EQ(table.intern(text<T>("second")), StringTableIndex(1));
    // Interning a known string returns its first index and leaves the size alone.
    EXPECT_EQ(table.intern(text<T>("first")), StringTableIndex(0));
    EXPECT_EQ(table.size(), 2u);

    // lookup is overloaded in both directions: a string gives its index, an index gives its
    // string.
    EXPECT_EQ(table.lookup(text<T>("second")), StringTableIndex(1));
    EXPECT_EQ(table.lookup(StringTableIndex(0)), text<T>("first"));
    EXPECT_TRUE(table.hasString(text<T>("first")));
    EXPECT_FALSE(table.hasString(text<T>("third")));
    EXPECT_TRUE(table.hasStringIndex(StringTableIndex(1)));
    EXPECT_FALSE(table.hasStringIndex(StringTableIndex(2)));
    // Index 2 equals the size, so it is the first one out of range.
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { table.lookup(StringTableIndex(2)); }), outOfBounds);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { table.lookup(text<T>("third")); }), outOfBounds);
}

TYPED_TEST(StringTableTest, StringsDifferByEveryCodeUnitAndByLength)
{
    using T = TypeParam;
    // Each differs from every other one: by a unit after a null, by length,
    // by a trailing null, or by being empty (interned first).
    const std::vector<T> strings = {
        T(), text<T>("a\0b"), text<T>("a\0c"), text<T>("a"), text<T>("a\0"), text<T>("ab"), text<T>("abc"),
    };
    // Comparing only up to the first null would merge "a\0b", "a\0c", "a" and "a\0" into one
    // entry, and the expected indices below would no longer match.
    StringTableT<T> table;
    for (uint32_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(table.intern(strings[i]), StringTableIndex(i)) << i;
    // The second pass runs after all strings are in, so it also catches a later entry that
    // disturbed an earlier one.
    for (uint32_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(table.lookup(StringTableIndex(i)), strings[i]) << i;
    EXPECT_EQ(table.size(), strings.size());
}

TYPED_TEST(StringTableTest, LookedUpTextStaysValidWhileTheTableGrows)
{
    using T = TypeParam;
    StringTableT<T> table;
    table.intern(text<T>("kept"));
    // Holds a reference, not a copy. If growth moved the stored strings, it would dangle, so the
    // table must keep each one at a fixed address; the last check compares the addresses.
    const T& kept = table.lookup(StringTableIndex(0));
    for (int i = 0; i < 1000; ++i)
    {
        const std::string s = "s" + std::to_string(i);
        table.intern(T(s.begin(), s.end()));
    }
    EXPECT_EQ(table.size(), 1001u);
    EXPECT_EQ(kept, text<T>("kept"));
    EXPECT_EQ(&kept, &table.lookup(StringTableIndex(0)));
}

TYPED_TEST(StringTableTest, SizeLimitRefusesOnlyNewStrings)
{
    using T = TypeParam;
    // The limit counts entries, so 3 allows the indices 0, 1 and 2.
    StringTableT<T> table(3);
    EXPECT_EQ(table.intern(text<T>("a")), StringTableIndex(0));
    EXPECT_EQ(table.intern(text<T>("b")), StringTableIndex(1));
    // The last free place is taken and gets the highest index.
    EXPECT_EQ(table.intern(text<T>("c")), StringTableIndex(2));

    // A refused string must leave no trace: the size, the lookup by string and the next index are
    // all checked afterwards.
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { table.intern(text<T>("d")); }), tableFull);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_FALSE(table.hasString(text<T>("d")));
    EXPECT_FALSE(table.hasStringIndex(StringTableIndex(3)));
    // A string already present needs no room, so a full table still answers with its index.
    EXPECT_EQ(table.intern(text<T>("b")), StringTableIndex(1));

    // Copies keep the limit.
    StringTableT<T> copy(table);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { copy.intern(text<T>("d")); }), tableFull);

    // With a limit of 0 even the empty string is refused, as it would take a place like any other.
    StringTableT<T> none(0);
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { none.intern(T()); }), tableFull);
    EXPECT_EQ(none.size(), 0u);
}

TYPED_TEST(StringTableTest, CopyIsIndependentOfItsSource)
{
    using T = TypeParam;
    StringTableT<T> source;
    source.intern(text<T>("a"));
    source.intern(text<T>("b"));

    StringTableT<T> copy(source);
    EXPECT_EQ(contents(copy), contents(source));

    // Both tables hand out index 2 next, for different strings. An index therefore means something
    // only together with the table it came from.
    EXPECT_EQ(copy.intern(text<T>("only in copy")), StringTableIndex(2));
    EXPECT_EQ(source.intern(text<T>("only in source")), StringTableIndex(2));
    EXPECT_FALSE(source.hasString(text<T>("only in copy")));
    EXPECT_FALSE(copy.hasString(text<T>("only in source")));
    EXPECT_EQ(copy.lookup(StringTableIndex(2)), text<T>("only in copy"));
    EXPECT_EQ(source.lookup(StringTableIndex(2)), text<T>("only in source"));
}

TYPED_TEST(StringTableTest, AssignmentReplacesTheWholeContent)
{
    using T = TypeParam;
    StringTableT<T> source;
    source.intern(text<T>("x"));
    source.intern(text<T>("y"));

    StringTableT<T> target;
    // "y" has index 0 here but 1 in the source, and the target starts with more entries than the
    // source. An assignment that merged the two, or left old entries behind, would fail the
    // comparison of contents.
    target.intern(text<T>("y"));
    target.intern(text<T>("old"));
    target.intern(text<T>("older"));

    StringTableT<T>& result = (target = source);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(contents(target), contents(source));
    EXPECT_FALSE(target.hasString(text<T>("old")));

    // The target owns its copy.
    target.intern(text<T>("z"));
    // Growing the target after the assignment must not reach the source, which keeps its two
    // strings.
    EXPECT_FALSE(source.hasString(text<T>("z")));
    EXPECT_EQ(source.size(), 2u);
}

TYPED_TEST(StringTableTest, SelfAssignmentKeepsTheContent)
{
    using T = TypeParam;
    StringTableT<T> table;
    table.intern(text<T>("p"));
    table.intern(text<T>("q"));
    const auto before = contents(table);

    // Assigning through a reference makes source and target the same object. An assignment that
    // cleared the target before copying would lose "p" and "q".
    const StringTableT<T>& self = table;
    table = self;
    EXPECT_EQ(contents(table), before);
    // The next new string still gets index 2, so the numbering carries on where it stood.
    EXPECT_EQ(table.intern(text<T>("r")), StringTableIndex(2));
}
