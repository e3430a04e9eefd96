// The per-element operations of the module functions, value by value: signs
// and magnitudes at the limits, conversions to int that never trap, the
// interpolations in their own precision, the integer divisions with their
// guards, bias and gain, and the comparisons.

#include <gtest/gtest.h>

#include <functions/FunctionOperations.h>
#include <zid/ZidExc.h>

#include <climits>
#include <cmath>
#include <limits>

#include "ArrayTestSupport.h"

using namespace Vexel;
using namespace VexelTest;

namespace {

// Feeds chosen values straight into the static evaluate functions of the element operations and
// compares each result with a written-out expectation. Several tests loop over a local table of
// rows and stream the inputs on failure, so the failing row can be told from the message. The
// typed suites run one body per element type, and the floating ones cast double rows to that type
// first. sameValue does the comparing where NaN or the sign of zero matters, because plain
// equality sees neither. The tests share just the constants and helpers and keep no state, so they
// can run in any order.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Whether two floating values are the same, NaN matching NaN and the sign
// of zero counted.
template <class T>
bool sameValue(T a, T b)
{
    // NaN compares unequal to itself, so it has to be settled before the == below; NaN against a
    // number gives false here.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so signbit is what tells the two zeros apart.
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(FunctionFunctorTest, IntegerMagnitudeAndSign)
{
    struct Row
    {
        int value, abs, sign;
    };
    // INT_MIN has no positive counterpart: 2147483648 is one above INT_MAX. Its magnitude is
    // therefore expected to stay INT_MIN, and a caller cannot rely on abs_op<int> giving a
    // non-negative result.
    const Row rows[] = {{INT_MIN, INT_MIN, -1}, {-3, 3, -1}, {0, 0, 0}, {-5, 5, -1}, {7, 7, 1}, {INT_MAX, INT_MAX, 1}};
    for (const Row& r : rows)
    {
        EXPECT_EQ(abs_op<int>::evaluate(r.value), r.abs) << r.value;
        EXPECT_EQ(sign_op<int>::evaluate(r.value), r.sign) << r.value;
    }
}

// Empty fixture that only carries the element type; tests read it as TypeParam.
template <class T>
class FloatingFunctorTest : public ::testing::Test
{
};

using FloatingTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(FloatingFunctorTest, FloatingTypes);

TYPED_TEST(FloatingFunctorTest, MagnitudeClearsTheSignBitAndSignIsNeverNegativeZero)
{
    using T = TypeParam;
    struct Row
    {
        double value, abs, sign;
    };
    // Both zeros expect a sign of +0.0. NaN expects a sign of 0 while its magnitude stays NaN, and
    // the negated NaN is there to differ in its sign bit.
    const Row rows[] = {{-0.0, 0.0, 0.0}, {0.0, 0.0, 0.0},  {2.5, 2.5, 1.0},   {-2.5, 2.5, -1.0},
                        {-kInf, kInf, -1.0}, {kInf, kInf, 1.0}, {kNaN, kNaN, 0.0}, {-kNaN, kNaN, 0.0}};
    for (const Row& r : rows)
    {
        const T v = static_cast<T>(r.value);
        EXPECT_TRUE(sameValue(abs_op<T>::evaluate(v), static_cast<T>(r.abs))) << r.value;
        // sameValue takes any two NaNs as equal whatever their sign bits, so the cleared bit of a
        // NaN magnitude needs this separate check.
        EXPECT_FALSE(std::signbit(abs_op<T>::evaluate(v))) << r.value;
        EXPECT_TRUE(sameValue(sign_op<T>::evaluate(v), static_cast<T>(r.sign))) << r.value;
    }
}

TYPED_TEST(FloatingFunctorTest, ConversionsToInt)
{
    using T = TypeParam;
    struct Row
    {
        double value;
        int floor, ceil, trunc;
    };
    // A plain cast to int is undefined for NaN and for values outside the int range, so the rows
    // fix the results instead: NaN gives 0, and too large or too small values stop at INT_MAX or
    // INT_MIN. 2147483648.0 is the first whole number past INT_MAX.
    const Row rows[] = {
        {-2.5, -3, -2, -2},
        {-2.0, -2, -2, -2},
        {2.5, 2, 3, 2},
        {2.0, 2, 2, 2},
        {-2.7, -3, -2, -2},
        {2.7, 2, 3, 2},
        {-0.0, 0, 0, 0},
        {0.25, 0, 1, 0},
        {-0.25, -1, 0, 0},
        {kNaN, 0, 0, 0},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {1e20, INT_MAX, INT_MAX, INT_MAX},
        {-1e20, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0, INT_MIN, INT_MIN, INT_MIN},
        {-1073741824.5, -1073741825, -1073741824, -1073741824},
    };
    for (const Row& r : rows)
    {
        const T v = static_cast<T>(r.value);
        // The expectations belong to the double value, so a row that changes when cast to float is
        // skipped: -1073741824.5 becomes -1073741824, whose floor is no longer -1073741825. The
        // isfinite test keeps the NaN row, which would otherwise be skipped because NaN differs
        // from itself.
        if (std::is_same_v<T, float> && static_cast<double>(v) != r.value && std::isfinite(r.value))
            continue; // not a float value
        EXPECT_EQ(floor_op<T>::evaluate(v), r.floor) << r.value;
        EXPECT_EQ(ceil_op<T>::evaluate(v), r.ceil) << r.value;
        EXPECT_EQ(trunc_op<T>::evaluate(v), r.trunc) << r.value;
    }
}

TEST(FunctionFunctorTest, DoubleConversionsJustInsideTheIntRange)
{
    // These values need double, since floats just below 2^31 lie 128 apart. The floor here is
    // exactly INT_MAX, so nothing has to be limited.
    EXPECT_EQ(floor_op<double>::evaluate(2147483647.5), INT_MAX);
    EXPECT_EQ(ceil_op<double>::evaluate(2147483646.5), INT_MAX);
    // The exact ceiling is 2147483648, which does not fit, so the result stops at INT_MAX. One
    // lower, 2147483646.5 reaches INT_MAX without limiting.
    EXPECT_EQ(ceil_op<double>::evaluate(2147483647.5), INT_MAX);
    EXPECT_EQ(floor_op<double>::evaluate(-2147483647.5), INT_MIN);
    // The floor would be -2147483649 and is held at INT_MIN, while truncating the same value gives
    // INT_MIN exactly.
    EXPECT_EQ(floor_op<double>::evaluate(-2147483648.5), INT_MIN);
    EXPECT_EQ(trunc_op<double>::evaluate(-2147483648.5), INT_MIN);
}

TYPED_TEST(FloatingFunctorTest, Interpolation)
{
    using T = TypeParam;
    struct Row
    {
        double a, b, t, lerp;
    };
    // t is not limited to 0..1: with t = 1.5 the first row gives -0.5 * 0 + 1.5 * 10 = 15. The
    // inputs and results are exact in float as well, so EXPECT_EQ is enough.
    const Row rows[] = {{0, 10, 1.5, 15}, {3, 7, 0, 3}, {3, 7, 1, 7}, {-4, 4, 0.5, 0}, {2, 2, 0.25, 2}};
    for (const Row& r : rows)
        EXPECT_EQ(lerp_op<T>::evaluate(T(r.a), T(r.b), T(r.t)), T(r.lerp)) << r.a << " " << r.b << " " << r.t;

    struct FactorRow
    {
        double m, a, b, factor;
    };
    // The factor is (m - a) / (b - a), also outside 0..1: (12 - 2) / (7 - 2) = 2. With a equal to
    // b, as in 3, 2, 2, the divisor is zero and the result is 0 rather than infinity.
    const FactorRow factors[] = {{5, 0, 10, 0.5}, {3, 2, 2, 0}, {0, 0, 4, 0}, {-2, 0, 4, -0.5}, {12, 2, 7, 2}};
    for (const FactorRow& r : factors)
        EXPECT_EQ(lerpfactor_op<T>::evaluate(T(r.m), T(r.a), T(r.b)), T(r.factor)) << r.m << " " << r.a;
    // A NaN m gives 0 over the narrow range 0..0.5 but comes through as NaN over 0..4, so a caller
    // cannot count on either outcome without knowing the range. A NaN bound b gives 0.
    EXPECT_EQ(lerpfactor_op<T>::evaluate(T(kNaN), T(0), T(0.5)), T(0));
    EXPECT_TRUE(std::isnan(lerpfactor_op<T>::evaluate(T(kNaN), T(0), T(4))));
    EXPECT_EQ(lerpfactor_op<T>::evaluate(T(1), T(0), T(kNaN)), T(0));
}

TEST(FunctionFunctorTest, LerpfactorBoundIsThatOfTheElementType)
{
    // |d| * MAX is about 3.4e8 in float, below |n|: 0, and no infinity.
    EXPECT_EQ(lerpfactor_op<float>::evaluate(1e10f, 0.0f, 1e-30f), 0.0f);
    // The quotient 1e40 fits in double, so here it is computed, not replaced by 0. The tolerance
    // is 1e-14 of the result, which leaves room for rounding.
    EXPECT_NEAR(lerpfactor_op<double>::evaluate(1e10, 0.0, 1e-30), 1e40, 1e26);
}

TEST(FunctionFunctorTest, FloatInstancesRoundEachStepInSinglePrecision)
{
    // (1 - t) * a + t * b with every step a float: the double form differs.
    const float a = 0.1f, b = 0.7f, t = 0.3f;
    // Assigning each step to a float rounds it there, so the next step starts from the rounded
    // value.
    const float s = 1.0f - t;
    const float sa = s * a;
    const float tb = t * b;
    EXPECT_EQ(lerp_op<float>::evaluate(a, b, t), sa + tb);
    EXPECT_EQ(log_op<float>::evaluate(10.0f), logf(10.0f));
    EXPECT_EQ(log10_op<float>::evaluate(2.0f), log10f(2.0f));
    EXPECT_EQ(log_op<double>::evaluate(10.0), std::log(10.0));
    // Arguments outside the domain follow IEEE results, minus infinity for zero and NaN for a
    // negative number, and raise no exception.
    EXPECT_EQ(log_op<double>::evaluate(0.0), -kInf);
    EXPECT_TRUE(std::isnan(log10_op<double>::evaluate(-1.0)));
}

template <class T>
class ClampFunctorTest : public ::testing::Test
{
};

using ClampTypes = ::testing::Types<int, float, double>;
TYPED_TEST_SUITE(ClampFunctorTest, ClampTypes);

TYPED_TEST(ClampFunctorTest, LowBoundIsTestedFirst)
{
    using T = TypeParam;
    struct Row
    {
        T value, low, high, result;
    };
    // The first two rows have low above high, which makes the order visible. 5 is below 10 and
    // gives 10, though it is also above high 0; 15 passes the low test, then exceeds 0 and gives
    // 0.
    const Row rows[] = {{5, 10, 0, 10}, {15, 10, 0, 0}, {7, 0, 10, 7}, {-3, 0, 10, 0}, {12, 0, 10, 10}, {0, 0, 0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(clamp_op<T>::evaluate(r.value, r.low, r.high), r.result);
}

TYPED_TEST(FloatingFunctorTest, ClampPassesNaNValueAndNeverChoosesNaNBound)
{
    using T = TypeParam;
    // Comparisons with NaN are false, so a NaN value trips neither bound and a NaN bound never
    // takes effect.
    EXPECT_TRUE(std::isnan(clamp_op<T>::evaluate(T(kNaN), T(0), T(1))));
    EXPECT_EQ(clamp_op<T>::evaluate(T(0.5), T(kNaN), T(1)), T(0.5));
    EXPECT_EQ(clamp_op<T>::evaluate(T(0.5), T(0), T(kNaN)), T(0.5));
}

TEST(FunctionFunctorTest, IntegerDivisions)
{
    struct Row
    {
        int x, y, divs, mods, divp, modp;
    };
    // divs truncates toward zero and mods takes the sign of x, so -7 and 2 give -3 and -1. divp
    // picks the quotient that leaves a remainder of zero or more: -7 = 2 * -4 + 1, and -7 = -2 * 4
    // + 1. INT_MIN / -1 is 2147483648, which wraps back to INT_MIN.
    const Row rows[] = {
        {7, 2, 3, 1, 3, 1},
        {-7, 2, -3, -1, -4, 1},
        {7, -2, -3, 1, -3, 1},
        {-7, -2, 3, -1, 4, 1},
        {-8, 2, -4, 0, -4, 0},
        {-1, 5, 0, -1, -1, 4},
        // Near the limits: 64-bit intermediates, results wrapped to 32 bits.
        {INT_MIN, -1, INT_MIN, 0, INT_MIN, 0},
        {INT_MIN, 1, INT_MIN, 0, INT_MIN, 0},
        {INT_MIN, 2, -1073741824, 0, -1073741824, 0},
        {INT_MIN, 3, -715827882, -2, -715827883, 1},
        {INT_MIN, -3, 715827882, -2, 715827883, 1},
        {INT_MIN, INT_MAX, -1, -1, -2, 2147483646},
        {INT_MIN, INT_MIN, 1, 0, 1, 0},
        {INT_MAX, INT_MIN, 0, INT_MAX, 0, INT_MAX},
        {-1, INT_MIN, 0, -1, 1, INT_MAX},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(divs_op::evaluate(r.x, r.y), r.divs) << r.x << " " << r.y;
        EXPECT_EQ(mods_op::evaluate(r.x, r.y), r.mods) << r.x << " " << r.y;
        // divp and modp belong together: before wrapping, x = y * divp + modp with modp from 0 to
        // |y| - 1. For INT_MIN and INT_MAX that is 2147483647 * -2 + 2147483646, whose product
        // needs more than 32 bits.
        EXPECT_EQ(divp_op::evaluate(r.x, r.y), r.divp) << r.x << " " << r.y;
        EXPECT_EQ(modp_op::evaluate(r.x, r.y), r.modp) << r.x << " " << r.y;
    }
}

TEST(FunctionFunctorTest, ZeroDivisorRaisesMathExcWithoutASignal)
{
    using Division = int (*)(int, int);
    // An integer division by zero is undefined and on x86 would end the whole test process, so
    // each operation must look at the divisor before dividing.
    const Division divisions[] = {&divs_op::evaluate, &mods_op::evaluate, &divp_op::evaluate, &modp_op::evaluate};
    for (Division division : divisions)
        for (int x : {0, 7, -7, INT_MIN, INT_MAX})
            EXPECT_EQ(messageOf<Zid::MathExc>([&] { division(x, 0); }), "Division by zero") << x;
}

TEST(FunctionFunctorTest, BiasAndGain)
{
    // The exponent is log(b) / log(0.5), which is 1 for b = 0.5, so x comes back exactly, negative
    // x included.
    for (float x : {-3.0f, 0.0f, 0.3f, 1.0f, 7.5f})
        EXPECT_EQ(bias_op::evaluate(x, 0.5f), x) << x;
    // At x = 0.5 the power undoes the logarithm and yields b itself: for b = 0.2 the exponent is
    // about 2.32, and 0.5 to that power is about 0.2. Rounding calls for a tolerance.
    for (float b : {0.01f, 0.2f, 0.7f, 0.99f})
        EXPECT_NEAR(bias_op::evaluate(0.5f, b), b, 4e-7f) << b;
    // The midpoint stays fixed for each of these gains, and exactly so.
    for (float g : {0.0f, 0.1f, 0.5f, 0.9f})
        EXPECT_EQ(gain_op::evaluate(0.5f, g), 0.5f) << g;
    EXPECT_EQ(gain_op::evaluate(0.25f, 0.5f), 0.25f);
    // The expected value multiplies by the reciprocal of logf(0.5) instead of dividing. In float
    // the two forms can differ in the last bit, which EXPECT_EQ would report.
    EXPECT_EQ(bias_op::evaluate(0.25f, 0.7f), powf(0.25f, logf(0.7f) * (1.0f / logf(0.5f))));
    EXPECT_TRUE(std::isnan(bias_op::evaluate(0.25f, std::nanf(""))));
}

TEST(FunctionFunctorTest, RotationFromAZeroDirectionIsZero)
{
    using V = Veriv::Vec3<float>;
    const V zero(0, 0, 0);
    for (const V& to : {V(1, 0, 0), V(0, 0, 0), V(0.3f, -2, 5)})
        for (const V& up : {V(0, 1, 0), V(0, 0, 0), V(1, 1, 1)})
        {
            const V r = rotationXYZWithUpDir_op<float>::evaluate(zero, to, up);
            // NaN fails these tests, so they also rule out the NaN that normalizing a zero vector
            // by division would give. A negative zero passes.
            EXPECT_TRUE(r.x == 0 && r.y == 0 && r.z == 0);
        }
}

TEST(FunctionFunctorTest, RotationTurnsFromDirOntoToDir)
{
    using V = Veriv::Vec3<float>;
    const V rot = rotationXYZWithUpDir_op<float>::evaluate(V(1, 0, 0), V(0, 1, 0), V(0, 0, 1));
    // The expected angles come from the library's own matrix for the same three vectors, not from
    // numbers worked out by hand. Exact equality therefore requires the operation to round just as
    // this route does.
    const Veriv::Matrix44<float> m = Veriv::rotationMatrixWithUpDir(V(1, 0, 0), V(0, 1, 0), V(0, 0, 1));
    Veriv::Vec3<float> expected;
    Veriv::extractEulerXYZ(m, expected);
    EXPECT_EQ(rot.x, expected.x);
    EXPECT_EQ(rot.y, expected.y);
    EXPECT_EQ(rot.z, expected.z);
}

template <class T>
class ComparisonTest : public ::testing::Test
{
};

TYPED_TEST_SUITE(ComparisonTest, FloatingTypes);

TYPED_TEST(ComparisonTest, ToleranceBoundsAreInclusive)
{
    using T = TypeParam;
    EXPECT_EQ(Veriv::cmp(T(1), T(2)), -1);
    EXPECT_EQ(Veriv::cmp(T(2), T(2)), 0);
    EXPECT_EQ(Veriv::cmp(T(3), T(2)), 1);
    // 0 means neither less nor greater, so it does not prove equality: NaN against 2 also gives 0,
    // and so does the cmpt case with NaN below.
    EXPECT_EQ(Veriv::cmp(T(kNaN), T(2)), 0);
    EXPECT_EQ(Veriv::cmpt(T(1.0), T(1.05), T(0.1)), 0);
    EXPECT_EQ(Veriv::cmpt(T(1.0), T(1.5), T(0.1)), -1);
    EXPECT_EQ(Veriv::cmpt(T(2.0), T(1.5), T(0.1)), 1);
    EXPECT_EQ(Veriv::cmpt(T(kNaN), T(1.5), T(0.1)), 0);
    EXPECT_TRUE(Veriv::iszero(T(-1e-7), T(1e-6)));
    EXPECT_TRUE(Veriv::iszero(T(0.5), T(0.5)));
    EXPECT_FALSE(Veriv::iszero(T(kNaN), T(1)));
    // 1.0, 1.5 and 0.5 are exact in both types, so the difference meets the tolerance exactly and
    // tests that the bound is included. Unlike cmpt, equal rejects NaN.
    EXPECT_TRUE(Veriv::equal(T(1.0), T(1.5), T(0.5)));
    EXPECT_FALSE(Veriv::equal(T(1.0), T(1.6), T(0.5)));
    EXPECT_FALSE(Veriv::equal(T(kNaN), T(kNaN), T(1)));
}

} // namespace
