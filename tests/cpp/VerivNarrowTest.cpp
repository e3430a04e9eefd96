// Conversion of components between base types: the narrowing rule for
// integer targets and the ordinary conversions for floating ones.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "VerivPrinters.h"

#include <veriv/Vec3.h>
#include <veriv/VerivNarrow.h>

#include <cmath>
#include <ostream>
#include <cstdint>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

// One table row: a double and what it must become in the target type T. Holding expected as a T
// makes the compiler reject a constant that does not fit, since braces forbid narrowing.
template <class T>
struct FromDouble
{
    double value;
    T expected;
};

// Prints the input only, with enough digits to tell neighbouring doubles such as 2147483647.9 and
// 2147483648 apart.
template <class T>
void PrintTo(const FromDouble<T>& c, std::ostream* os)
{
    Veriv::printComponent(os, c.value);
}

using ToUnsignedChar = FromDouble<unsigned char>;
// GoogleTest ties a fixture to one parameter type, so each target type has its own fixture and
// table.
class NarrowDoubleToUnsignedChar : public ::testing::TestWithParam<ToUnsignedChar>
{
};

// For example, -7.9 truncates to -7, whose low byte is 256 - 7 = 249.
TEST_P(NarrowDoubleToUnsignedChar, TruncatesThroughA64BitIntegerThenKeepsTheLowByte)
{
    // The unary plus promotes both sides to int, so a failure shows numbers and not characters.
    EXPECT_EQ(+Veriv::narrowTo<unsigned char>(GetParam().value), +GetParam().expected) << GetParam().value;
}

// 300.5 and 300.7 both truncate to 300, and 300 - 256 = 44. 4294967303 is 2^32 + 7, so dropping
// everything above the low byte leaves 7.
INSTANTIATE_TEST_SUITE_P(Table, NarrowDoubleToUnsignedChar,
                         ::testing::Values(ToUnsignedChar{7.9, 7}, ToUnsignedChar{-7.9, 249},
                                           ToUnsignedChar{300.5, 44}, ToUnsignedChar{300.7, 44},
                                           ToUnsignedChar{-1.0, 255}, ToUnsignedChar{-1.5, 255},
                                           ToUnsignedChar{255.9, 255}, ToUnsignedChar{-0.9, 0},
                                           // Beyond 32 bits, inside 64 bits: the low byte survives.
                                           ToUnsignedChar{4294967303.0, 7},
                                           // Outside 64 bits, infinite or NaN: the most negative
                                           // 64-bit value, whose low byte is 0.
                                           ToUnsignedChar{1e300, 0}, ToUnsignedChar{-1e300, 0},
                                           ToUnsignedChar{inf, 0}, ToUnsignedChar{-inf, 0},
                                           ToUnsignedChar{nan, 0}),
                         VexelTest::CaseName());

using ToShort = FromDouble<short>;
// Short goes through a 32-bit integer, not a 64-bit one as unsigned char does. So 4294967303 gives
// 0 here but 7 in the table above.
class NarrowDoubleToShort : public ::testing::TestWithParam<ToShort>
{
};

TEST_P(NarrowDoubleToShort, TruncatesThroughA32BitIntegerThenKeepsTheLow16Bits)
{
    EXPECT_EQ(Veriv::narrowTo<short>(GetParam().value), GetParam().expected) << GetParam().value;
}

// Inside 32 bits the value wraps by 65536: 40000 - 65536 = -25536, -40000 + 65536 = 25536 and
// 70000 - 65536 = 4464.
INSTANTIATE_TEST_SUITE_P(Table, NarrowDoubleToShort,
                         ::testing::Values(ToShort{7.9, 7}, ToShort{-7.9, -7}, ToShort{2.9, 2},
                                           ToShort{40000.0, -25536}, ToShort{-40000.0, 25536},
                                           ToShort{70000.0, 4464},
                                           // The largest 32-bit value keeps its low bits: -1.
                                           ToShort{2147483647.0, -1},
                                           // Outside 32 bits: the most negative 32-bit value, low bits 0.
                                           ToShort{2147483648.0, 0}, ToShort{4294967303.0, 0},
                                           ToShort{-3e9, 0}, ToShort{inf, 0}, ToShort{nan, 0}),
                         VexelTest::CaseName());

using ToInt = FromDouble<int>;
class NarrowDoubleToInt : public ::testing::TestWithParam<ToInt>
{
};

// The fraction is dropped before the range matters, so 2147483647.9 is still in range and gives
// the largest int.
TEST_P(NarrowDoubleToInt, TruncatesTowardZeroAndGivesTheSmallestIntOutOfRange)
{
    EXPECT_EQ(Veriv::narrowTo<int>(GetParam().value), GetParam().expected) << GetParam().value;
}

// The smallest int is both a proper result, for -2147483648.0 and -2147483648.9, and the answer
// for what does not fit. A caller cannot tell the two apart from the result.
INSTANTIATE_TEST_SUITE_P(Table, NarrowDoubleToInt,
                         ::testing::Values(ToInt{7.9, 7}, ToInt{-7.9, -7}, ToInt{-0.5, 0},
                                           ToInt{2147483647.0, intMax}, ToInt{2147483647.9, intMax},
                                           ToInt{-2147483648.0, intMin}, ToInt{-2147483648.9, intMin},
                                           ToInt{2147483648.0, intMin}, ToInt{3000000000.0, intMin},
                                           ToInt{1e10, intMin}, ToInt{-1e10, intMin}, ToInt{inf, intMin},
                                           ToInt{-inf, intMin}, ToInt{nan, intMin}),
                         VexelTest::CaseName());

TEST(NarrowFloat, UsesTheSameBoundsAsDouble)
{
    // This is 2^31 - 128, the largest float below 2^31, since floats there are 128 apart. The next
    // one, 2^31, is already out of range.
    EXPECT_EQ(Veriv::narrowTo<int>(2147483520.0f), 2147483520);
    EXPECT_EQ(Veriv::narrowTo<int>(2147483648.0f), intMin);
    // The lower bound itself is in range: -2^31 is an int.
    EXPECT_EQ(Veriv::narrowTo<int>(-2147483648.0f), intMin);
    EXPECT_EQ(Veriv::narrowTo<short>(-7.9f), -7);
    // 2^32 fits in 64 bits and its low byte is 0, so this zero comes from the value. The zero for
    // NaN below comes from the out of range answer.
    EXPECT_EQ(+Veriv::narrowTo<unsigned char>(4294967296.0f), 0);
    EXPECT_EQ(+Veriv::narrowTo<unsigned char>(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NarrowInteger, KeepsTheLowBitsAsTwosComplement)
{
    EXPECT_EQ(Veriv::narrowTo<short>(70000), 4464);
    // -70000 + 65536 = -4464, the mirror of the line above, as the low 16 bits are read as a
    // signed number.
    EXPECT_EQ(Veriv::narrowTo<short>(-70000), -4464);
    EXPECT_EQ(Veriv::narrowTo<short>(-1), -1);
    EXPECT_EQ(+Veriv::narrowTo<unsigned char>(257), 1);
    EXPECT_EQ(+Veriv::narrowTo<unsigned char>(-1), 255);
    // An unsigned source is widened by its value, so 255 does not turn into -1.
    EXPECT_EQ(Veriv::narrowTo<int>(static_cast<unsigned char>(255)), 255);
}

TEST(NarrowToFloating, RoundsToNearestWithTiesToEven)
{
    // 2^24 + 1 lies halfway between the floats 16777216 and 16777218, and the tie goes to the even
    // significand, downwards. 16777219 is halfway between 16777218 and 16777220, and there the
    // even one is above.
    EXPECT_EQ(Veriv::narrowTo<float>(16777217), 16777216.0f);
    EXPECT_EQ(Veriv::narrowTo<float>(16777219), 16777220.0f);
    EXPECT_EQ(Veriv::narrowTo<float>(0.1), 0.1f);
    // 1e-50 is below the smallest subnormal float, about 1.4e-45, and so rounds to zero.
    EXPECT_EQ(Veriv::narrowTo<float>(1e-50), 0.0f);
    // Widening is exact: it keeps the error of 0.1f and does not bring back the double 0.1.
    EXPECT_EQ(Veriv::narrowTo<double>(0.1f), static_cast<double>(0.1f));
    EXPECT_EQ(Veriv::narrowTo<double>(intMin), -2147483648.0);
}

// The converting constructors of the vectors apply the rule per component.
TEST(VecConversion, ConvertsEachComponentByTheNarrowingRule)
{
    // -1.5 truncates to -1, whose low byte is 255; 2.5 truncates to 2, although it is a tie for
    // rounding.
    EXPECT_EQ(Veriv::Vec3<unsigned char>(Veriv::Vec3<float>(-1.5f, 2.5f, 255.9f)),
              Veriv::Vec3<unsigned char>(255, 2, 255));
    EXPECT_EQ(Veriv::Vec3<short>(Veriv::Vec3<int>(70000, -1, 5)), Veriv::Vec3<short>(4464, -1, 5));
    // One component out of range or NaN does not affect the others: the middle one is still -7.
    EXPECT_EQ(Veriv::Vec3<int>(Veriv::Vec3<double>(1e10, -7.9, nan)), Veriv::Vec3<int>(intMin, -7, intMin));
    EXPECT_EQ(Veriv::Vec3<unsigned char>(Veriv::Vec3<int>(257, 300, -1)), Veriv::Vec3<unsigned char>(1, 44, 255));
    EXPECT_EQ(Veriv::Vec3<float>(Veriv::Vec3<int>(16777217, 1, 2)), Veriv::Vec3<float>(16777216.0f, 1, 2));
    EXPECT_EQ(Veriv::Vec3<float>(Veriv::Vec3<double>(0.1, 1e-50, 3)), Veriv::Vec3<float>(0.1f, 0.0f, 3));
    EXPECT_EQ(Veriv::Vec2<short>(Veriv::Vec2<double>(40000.0, -3.9)), Veriv::Vec2<short>(-25536, -3));
}

} // namespace
