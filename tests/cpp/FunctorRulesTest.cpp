// The element rules of the operation functors: integer wrap-around and
// truncating division in every width, the smallest value divided by -1,
// IEEE float results in their own precision, comparisons, and the divisor
// check that refuses integer zero divisors.

#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <vectorize/ArgumentListText.h>
#include <vectorize/OperationFunctors.h>
#include <zid/ZidExc.h>

#include <boost/python/args.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Vexel;

namespace {

// Checks the operation functors at several element widths, then the guard that refuses integer
// zero divisors. apply wraps a functor instance as a plain function on long long, casting the
// operands to the element type and widening the result, so that integer cases of different widths
// fit one parameter table. Negation, in-place, float and comparison functors are called directly.
// refused turns the exception of checkDivisor into a bool for the guard's cases. The last tests
// generate operand pairs and hand them to expectExactDivision, which works out its reference in 64
// bits.
template <template <class, class, class> class Op, class T>
long long apply(long long a, long long b)
{
    return static_cast<long long>(Op<T, T, T>::evaluate(static_cast<T>(a), static_cast<T>(b)));
}

// op already fixes both the operation and the element type, so the numbers can be long long, wide
// enough for signed and unsigned 32-bit values alike.
struct IntegerCase
{
    const char* what;
    long long (*op)(long long, long long);
    long long a, b, expected;
};

class IntegerRules : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerRules, WrapAndTruncate)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(c.op(c.a, c.b), c.expected);
}

using schar = signed char;
using uchar = unsigned char;
using ushort = unsigned short;
using uint = unsigned int;

// Expected values are the exact result reduced modulo 2 to the width: 100 + 100 = 200 becomes 200
// - 256 = -56 in signed char, 200 * 200 = 40000 becomes 40000 - 65536 = -25536 in short, and -128
// / -1 = 128 becomes -128. op_rsub swaps its operands, so 1 and 10 give 10 - 1 = 9. The what field
// becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerRules,
    ::testing::Values(
        IntegerCase{"schar_add_wraps", apply<op_add, schar>, 100, 100, -56},
        IntegerCase{"uchar_sub_wraps", apply<op_sub, uchar>, 3, 5, 254},
        IntegerCase{"uchar_add_wraps", apply<op_add, uchar>, 200, 100, 44},
        IntegerCase{"short_mul_wraps", apply<op_mul, short>, 200, 200, -25536},
        IntegerCase{"ushort_mul_wraps", apply<op_mul, ushort>, 300, 300, 24464},
        IntegerCase{"int_add_wraps", apply<op_add, int>, 2147483647, 1, -2147483648LL},
        IntegerCase{"int_mul_wraps", apply<op_mul, int>, 65536, 65536, 0},
        IntegerCase{"uint_sub_wraps", apply<op_sub, uint>, 0, 1, 4294967295LL},
        IntegerCase{"int_rsub", apply<op_rsub, int>, 1, 10, 9},
        IntegerCase{"int_div_truncates", apply<op_div, int>, -7, 2, -3},
        IntegerCase{"int_mod_sign_of_dividend", apply<op_mod, int>, -7, 2, -1},
        IntegerCase{"int_mod_positive_dividend", apply<op_mod, int>, 7, -2, 1},
        IntegerCase{"int_mod_both_negative", apply<op_mod, int>, -7, -2, -1},
        IntegerCase{"uchar_div", apply<op_div, uchar>, 200, 3, 66},
        IntegerCase{"uchar_mod", apply<op_mod, uchar>, 200, 3, 2},
        IntegerCase{"uint_div_unsigned", apply<op_div, uint>, 4294967295LL, 2, 2147483647},
        IntegerCase{"schar_min_div_minus_one", apply<op_div, schar>, -128, -1, -128},
        IntegerCase{"schar_min_mod_minus_one", apply<op_mod, schar>, -128, -1, 0},
        IntegerCase{"short_min_div_minus_one", apply<op_div, short>, -32768, -1, -32768},
        IntegerCase{"int_min_div_minus_one", apply<op_div, int>, -2147483648LL, -1, -2147483648LL},
        IntegerCase{"int_min_mod_minus_one", apply<op_mod, int>, -2147483648LL, -1, 0},
        IntegerCase{"int_div_minus_one", apply<op_div, int>, 7, -1, -7},
        IntegerCase{"uint_div_max", apply<op_div, uint>, 4294967295LL, 4294967295LL, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NegationRules, WrapForIntegersAndFlipTheSignBitForFloats)
{
    // The result is reduced to the width of the type: -1 + 256 = 255.
    EXPECT_EQ((op_neg<uchar, uchar>::evaluate(1)), 255);
    EXPECT_EQ((op_neg<ushort, ushort>::evaluate(1)), 65535);
    EXPECT_EQ((op_neg<uint, uint>::evaluate(1)), 4294967295u);
    // 128 does not fit in signed char and wraps back to -128; the smallest int behaves the same
    // way.
    EXPECT_EQ((op_neg<schar, schar>::evaluate(-128)), -128);
    EXPECT_EQ((op_neg<int, int>::evaluate(std::numeric_limits<int>::min())), std::numeric_limits<int>::min());
    // Computing 0 - x would give +0.0 here. Since -0.0 == 0.0, the check has to read the sign bit.
    const float negZero = op_neg<float, float>::evaluate(0.0f);
    EXPECT_TRUE(std::signbit(negZero));
    EXPECT_TRUE(std::isnan((op_neg<double, double>::evaluate(std::nan("")))));
}

TEST(InPlaceRules, StoreExactlyWhatTheValueFunctorGives)
{
    // The in-place functors write their result through the first argument, so the variable is
    // inspected afterwards. 200 + 100 = 300 is stored as 300 - 256 = 44.
    uchar a = 200;
    op_iadd<uchar, uchar>::evaluate(a, 100);
    EXPECT_EQ(a, 44);
    // The quotient 2147483648 does not fit in int, and a bare division would be undefined, so the
    // stored value must be the wrapped one.
    int b = std::numeric_limits<int>::min();
    op_idiv<int, int>::evaluate(b, -1);
    EXPECT_EQ(b, std::numeric_limits<int>::min());
    int c = -7;
    op_imod<int, int>::evaluate(c, 2);
    EXPECT_EQ(c, -1);
    float d = 2.0f;
    op_ipow<float, float>::evaluate(d, 3.0f);
    EXPECT_EQ(d, 8.0f);
}

TEST(FloatRules, SinglePrecisionStaysSingle)
{
    // 2^24 + 1 is not a float: a float sum rounds it away, a double one would not.
    EXPECT_EQ((op_add<float, float, float>::evaluate(16777216.0f, 1.0f)), 16777216.0f);
    EXPECT_EQ((op_div<float, float, float>::evaluate(1.0f, 3.0f)), 1.0f / 3.0f);
    // Floating division by zero is a valid IEEE operation that gives infinity, in contrast to
    // integer division.
    EXPECT_TRUE(std::isinf((op_div<double, double, double>::evaluate(1.0, 0.0))));
    EXPECT_EQ((op_pow<float, float, float>::evaluate(2.0f, 3.0f)), 8.0f);
    // op_rpow swaps base and exponent, so 3 and 2 give 2 to the power 3.
    EXPECT_EQ((op_rpow<float, float, float>::evaluate(3.0f, 2.0f)), 8.0f);
    EXPECT_TRUE(std::isnan((op_pow<double, double, double>::evaluate(-2.0, 0.5))));
}

TEST(ComparisonRules, IeeeAndSignednessAware)
{
    const double nan = std::nan("");
    // NaN is unequal to itself, so only op_ne gives 1 for it.
    EXPECT_EQ((op_eq<double, double, int>::evaluate(nan, nan)), 0);
    EXPECT_EQ((op_ne<double, double, int>::evaluate(nan, nan)), 1);
    EXPECT_EQ((op_lt<double, double, int>::evaluate(nan, 1.0)), 0);
    // Both op_lt and op_ge give 0 for NaN, so neither can be written as the negation of the other.
    EXPECT_EQ((op_ge<double, double, int>::evaluate(nan, 1.0)), 0);
    EXPECT_EQ((op_eq<float, float, int>::evaluate(-0.0f, 0.0f)), 1);
    // Read as a signed int, 4294967295 would be -1 and the answer 0; the comparison has to stay
    // unsigned. The same goes for 200 in unsigned char, which would be -56 if signed.
    EXPECT_EQ((op_gt<uint, uint, int>::evaluate(4294967295u, 1u)), 1);
    EXPECT_EQ((op_gt<uchar, uchar, int>::evaluate(200, 100)), 1);
    EXPECT_EQ((op_le<schar, schar, int>::evaluate(-1, 1)), 1);
    EXPECT_EQ((op_ne<bool, bool, int>::evaluate(true, false)), 1);
}

// Tells whether checkDivisor threw a MathExc, and checks its message on the way. An exception of
// another type is not caught and fails the calling test. The divisor may be a scalar or an array,
// and length serves both as the size of self and as the number of elements in the call.
template <class Op, class U>
bool refused(const U& divisor, size_t length = 3)
{
    FixedArray<int> self(length);
    try
    {
        checkDivisor<Op>(length, self, divisor);
    }
    catch (const Zid::MathExc& e)
    {
        EXPECT_STREQ(e.what(), "Division by zero");
        return true;
    }
    return false;
}

TEST(DivisorCheck, RefusesIntegerZeroScalarsAndAnyZeroElementOfANonEmptyCall)
{
    FixedArray<int> withZero(3);
    withZero[0] = 1;
    withZero[1] = 0;
    withZero[2] = 1;
    FixedArray<int> noZero(2, 3);
    FixedArray<int> source(5);
    // The mask is set at index 1 alone, the same place as the 4, so the masked view selects that
    // element and leaves out the others.
    source[1] = 4;
    FixedArray<int> mask(5);
    mask[1] = 1;
    FixedArray<int> maskedNonZero(source, mask);

    EXPECT_TRUE((refused<op_div<int, int, int>>(0)));
    // The divisor type is spelled out because a literal 0 would otherwise be deduced as int.
    EXPECT_TRUE((refused<op_mod<uchar, uchar, uchar>, uchar>(0)));
    EXPECT_TRUE((refused<op_idiv<int, int>>(withZero)));
    EXPECT_TRUE((refused<op_imod<int, int>>(withZero)));
    EXPECT_FALSE((refused<op_div<int, int, int>>(noZero)));
    EXPECT_FALSE((refused<op_div<int, int, int>>(maskedNonZero)));  // only selected elements count
    // The guard depends on both operation and type: zero is accepted for floating division, and
    // for integer addition and multiplication.
    EXPECT_FALSE((refused<op_div<double, double, double>>(0.0)));
    EXPECT_FALSE((refused<op_add<int, int, int>>(0)));
    EXPECT_FALSE((refused<op_mul<int, int, int>>(withZero)));
    EXPECT_FALSE((refused<op_div<int, int, int>>(0, 0)));  // no element is divided
    EXPECT_FALSE((refused<op_imod<int, int>>(FixedArray<int>(0), 0)));
}

TEST(ArgumentListText, JoinsKeywordNamesWithoutBlanks)
{
    namespace bp = boost::python;
    EXPECT_EQ(argumentListText(bp::args("x")), "(x) - ");
    EXPECT_EQ(argumentListText(bp::args("a", "b")), "(a,b) - ");
    EXPECT_EQ(argumentListText(bp::args("a", "b", "c")), "(a,b,c) - ");
    // The inner parentheses hold an assignment that gives the keyword a default value; the text
    // shows the name and leaves the default out.
    EXPECT_EQ(argumentListText((bp::arg("x") = 1)), "(x) - ");
}

} // namespace

namespace {

// Division and remainder agree with exact 64-bit truncating division, reduced
// to the element width, over every pair of 8-bit values and a spread of wider
// ones (zero divisors aside).
template <class T>
void expectExactDivision(long long a, long long b)
{
    // The operands are narrowed to T first, so that the reference and the functors start from the
    // same values.
    const T x = static_cast<T>(a), y = static_cast<T>(b);
    // In 64 bits, the smallest 32-bit value divided by -1 is simply 2147483648, so the reference
    // cannot overflow for types up to 32 bits. The cast to T below then wraps it as the functor
    // must.
    const long long q = static_cast<long long>(x) / static_cast<long long>(y);
    const long long r = static_cast<long long>(x) % static_cast<long long>(y);
    // A failing ASSERT leaves only this function, so the loops that call it go on with the
    // remaining pairs.
    ASSERT_EQ((op_div<T, T, T>::evaluate(x, y)), static_cast<T>(q)) << a << " / " << b;
    ASSERT_EQ((op_mod<T, T, T>::evaluate(x, y)), static_cast<T>(r)) << a << " % " << b;
}

template <class T>
void checkAllPairs()
{
    // The counters are long long because one of type T could never exceed the maximum of T, and
    // the loop would not end. For an 8-bit type this makes 256 * 255 = 65280 divisions.
    for (long long a = std::numeric_limits<T>::min(); a <= std::numeric_limits<T>::max(); ++a)
        for (long long b = std::numeric_limits<T>::min(); b <= std::numeric_limits<T>::max(); ++b)
            if (b != 0)
                expectExactDivision<T>(a, b);
}

template <class T>
void checkSpread()
{
    const long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // The list is the same for each type and holds values that narrower types lack; the loops at
    // the end drop them. lo and -1 are both present, so the overflowing quotient of signed types
    // is covered.
    std::vector<long long> samples{lo, lo + 1, -65537, -65536, -32769, -3, -2, -1, 1, 2, 3, 7, 255, 32767,
                                   65535, 65536, 1000003, 46341, hi - 1, hi};
    // Steps run 1, 4, 13, 40 and so on below hi / 3, which spreads samples over all magnitudes:
    // for short the last one is 9841.
    for (long long step = 1; step < hi / 3; step = step * 3 + 1)
    {
        samples.push_back(step);
        samples.push_back(-step);
    }
    // Samples outside T are skipped, not cast, because a cast could turn them into zero: 65536
    // becomes 0 in unsigned short, and the reference would then divide by zero. For unsigned types
    // this also drops the negative samples.
    for (long long a : samples)
        for (long long b : samples)
            if (a >= lo && a <= hi && b >= lo && b <= hi && b != 0)
                expectExactDivision<T>(a, b);
}

} // namespace

TEST(DivisionExactness, EveryEightBitPair)
{
    checkAllPairs<signed char>();
    checkAllPairs<unsigned char>();
}

TEST(DivisionExactness, WiderTypesOverASpreadOfValues)
{
    // Trying every pair of a 16-bit type would take about 2^32 divisions, so the wider types get
    // samples instead.
    checkSpread<short>();
    checkSpread<unsigned short>();
    checkSpread<int>();
    checkSpread<unsigned int>();
}
