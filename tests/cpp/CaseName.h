#ifndef VEXEL_TESTS_CASENAME_H
#define VEXEL_TESTS_CASENAME_H

// Names for the cases of a parametrized test: the case as GoogleTest prints
// it (through its PrintTo), kept to the letters, digits and underscores a
// test name may hold. "-7.9" becomes "minus_7p9", "(1, 0, 2)" "1_0_2".
//
//     INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::Values(...), VexelTest::CaseName());
//
// A case type without a PrintTo would print as its raw bytes; such a table
// stops the test program with a message instead of naming cases by bytes.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace VexelTest {

inline std::string caseNameOf(const std::string& printed)
{
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    auto separate = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    const size_t n = printed.size();
    for (size_t i = 0; i < n; ++i)
    {
        const char c = printed[i];
        const char before = i > 0 ? printed[i - 1] : ' ';
        const char after = i + 1 < n ? printed[i + 1] : ' ';
        if (alnum(c))
            name += c;
        else if (c == '.' && digit(before) && digit(after))
            name += 'p';
        else if (c == '-' && alnum(after) && (!alnum(before) || (before == 'e' && i > 1 && digit(printed[i - 2]))))
        {
            // A sign, also in an exponent; a hyphen between words is a separator.
            separate();
            name += "minus_";
        }
        else
            separate();
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

struct CaseName
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        const std::string printed = ::testing::PrintToString(info.param);
        if (printed.find("-byte object <") != std::string::npos)
        {
            std::fprintf(stderr, "case %zu prints as raw bytes: give its type a PrintTo\n", info.index);
            std::abort();
        }
        return caseNameOf(printed);
    }
};

} // namespace VexelTest

#endif
