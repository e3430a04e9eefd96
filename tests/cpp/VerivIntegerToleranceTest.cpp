// The tolerance tests of integer vectors form the difference and the bound
// exactly, in 64 bits, for every vector class and base type: no difference
// or bound wraps in the element type.

#include <gtest/gtest.h>

#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>

#include <functional>
#include <limits>

namespace {

using V3c = Veriv::Vec3<unsigned char>;
using V3s = Veriv::Vec3<short>;
using V3i = Veriv::Vec3<int>;
using V4c = Veriv::Vec4<unsigned char>;
using V4s = Veriv::Vec4<short>;
using V4i = Veriv::Vec4<int>;

// These two lie 2^32 - 1 apart, the largest difference two ints can have; in 32 bits it would wrap
// to -1 or 1 and look tiny.
constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

struct ToleranceCase
{
    const char* what;
    // Each case calls a method of a different vector type, so the call is wrapped in a function
    // and one table can hold them all.
    std::function<bool()> test;
    bool expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToleranceCase; a failure then shows the case's text instead of raw bytes.
void PrintTo(const ToleranceCase& c, std::ostream* os)
{
    *os << c.what;
}

class VerivIntegerExactTolerance : public ::testing::TestWithParam<ToleranceCase>
{
};

TEST_P(VerivIntegerExactTolerance, NeitherDifferenceNorBoundWraps)
{
    EXPECT_EQ(GetParam().test(), GetParam().expected);
}

// The relative bound is e times the size of the left vector's own component. For intMin and e = 2
// it is 2^32, just above the difference 2^32 - 1, so the test holds. For the bytes 100 and 200
// with e = 3 it is 300, which 8 bits would cut to 44, below the difference 100. A left component
// of 0 gives bound 0, so the difference 1 fails whatever e is. Narrowing 506 to a byte gives 506 -
// 256 = 250. No difference is at most -1, so a negative e rejects even equal vectors.
INSTANTIATE_TEST_SUITE_P(
    Table, VerivIntegerExactTolerance,
    ::testing::Values(
        ToleranceCase{"V4i extremes, e = 0",
                      [] { return V4i(intMax, 0, 0, 0).equalWithAbsError(V4i(intMin, 0, 0, 0), 0); }, false},
        ToleranceCase{"V4i extremes, relative e = 0",
                      [] { return V4i(intMax, 0, 0, 0).equalWithRelError(V4i(intMin, 0, 0, 0), 0); }, false},
        ToleranceCase{"V4i extremes, e = intMax",
                      [] { return V4i(0, 0, 0, intMin).equalWithAbsError(V4i(0, 0, 0, intMax), intMax); }, false},
        ToleranceCase{"V4i relative bound 2^32",
                      [] { return V4i(intMin, 0, 0, 0).equalWithRelError(V4i(intMax, 0, 0, 0), 2); }, true},
        ToleranceCase{"V4i relative to self's zero",
                      [] { return V4i(0, 10, 10, 10).equalWithRelError(V4i(1, 10, 10, 10), 5); }, false},
        ToleranceCase{"V4i within 2", [] { return V4i(1, 2, 3, 4).equalWithAbsError(V4i(1, 2, 3, 6), 2); }, true},
        ToleranceCase{"V4i beyond 1", [] { return V4i(1, 2, 3, 4).equalWithAbsError(V4i(1, 2, 3, 6), 1); }, false},
        ToleranceCase{"V3i extremes, e = 0",
                      [] { return V3i(0, intMin, 0).equalWithAbsError(V3i(0, intMax, 0), 0); }, false},
        ToleranceCase{"V4s extremes, e = 0",
                      [] { return V4s(32767, 0, 0, 0).equalWithAbsError(V4s(-32768, 0, 0, 0), 0); }, false},
        ToleranceCase{"V3s relative bound 65536",
                      [] { return V3s(-32768, 0, 0).equalWithRelError(V3s(32767, 0, 0), 2); }, true},
        ToleranceCase{"V4c relative bound 300",
                      [] { return V4c(100, 0, 0, 0).equalWithRelError(V4c(200, 0, 0, 0), 3); }, true},
        ToleranceCase{"V3c relative bound 260",
                      [] { return V3c(130, 0, 0).equalWithRelError(V3c(0, 0, 0), 2); }, true},
        ToleranceCase{"V4c narrowed 506 is 250",
                      [] { return V4c(250, 0, 0, 0).equalWithAbsError(V4c(V4i(506, 0, 0, 0)), 0); }, true},
        ToleranceCase{"V4c within 1", [] { return V4c(1, 2, 3, 4).equalWithAbsError(V4c(1, 2, 3, 5), 1); }, true},
        ToleranceCase{"V4c exact", [] { return V4c(1, 2, 3, 4).equalWithAbsError(V4c(1, 2, 3, 5), 0); }, false},
        ToleranceCase{"V2i negative e",
                      [] { return Veriv::Vec2<int>(5, 5).equalWithAbsError(Veriv::Vec2<int>(5, 5), -1); }, false}));

} // namespace
