// The compiled versions of a vectorized loop (AVX2 and the baseline) give
// the same bits as the element-by-element reference, rare values and the
// edges of the common-case blocks included, over the whole range and over
// a range that starts and ends inside a block.

#include <gtest/gtest.h>

#include <core/ArraySum.h>
#include <core/VectorizedLoop.h>
#include <vec/VecOperationFunctors.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/DivisorCheck.h>
#include <vectorize/UnitStrideLoops.h>
#include <vectorize/VectorizedAccess.h>
#include <veriv/Vec3.h>

#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using namespace Vexel;
using Veriv::Vec3;

namespace {

// Picks in runAs which compiled form of a loop runs. Failure messages print it as a number, 0 for
// baseline and 1 for avx2.
enum class Version
{
    baseline,
    avx2
};

// The versions this processor runs.
std::vector<Version> versions()
{
    // The baseline is listed unconditionally, so every test compares at least one version. AVX2
    // joins only when the library reports that it uses it, because running those instructions on a
    // processor without them would end the program.
    std::vector<Version> all = {Version::baseline};
    if (vectorizedLoopsUseAvx2())
        all.push_back(Version::avx2);
    return all;
}

// The loop is a template argument, not a run-time pointer, so each wrapper is instantiated for one
// known loop. decltype(auto) passes the loop's result through unchanged, and also lets loops that
// return void be called this way.
template <auto loop, class... Args>
decltype(auto) runAs(Version version, Args&&... args)
{
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
    // Outside GCC on x86-64 this branch is not compiled, and either version value falls through to
    // the baseline loop.
    if (version == Version::avx2)
        return detail::avx2Loop<loop>(std::forward<Args>(args)...);
#endif
    return detail::baselineLoop<loop>(std::forward<Args>(args)...);
}

// An odd length, so that the vector loops also run their scalar tails, over
// several common-case blocks.
constexpr size_t length = 1029;

// Half-open ranges. The second covers indices 5 to 1025, so neither of its ends is a multiple of a
// vector width, and writes before 5 or from 1026 on can be noticed.
const std::pair<size_t, size_t> ranges[] = {{0, length}, {5, length - 3}};

// Compares bit patterns instead of values: with == a NaN would differ from itself and -0.0 would
// equal 0.0. The size test comes first so that memcmp cannot read past the shorter vector. T must
// have no padding bytes, since their content would count too.
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// The same seed gives the same values on each call, so a failure can be repeated.
std::vector<float> awkwardFloats(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-4.0f, 4.0f);
    std::vector<float> values(length);
    for (float& v : values)
        v = uniform(random);
    using limits = std::numeric_limits<float>;
    const float rare[] = {0.0f,           -0.0f,           limits::denorm_min(), limits::min(),
                          limits::max(),  limits::infinity(), -limits::infinity(), limits::quiet_NaN()};
    // Spreads the rare values 97 apart, starting at the seed: seed 3 puts 0.0 at index 3, -0.0 at
    // 100 and NaN at 682. Seeds 3 and 5 never share a position, so in ValueLoops a rare value in
    // one operand meets a uniform random one in the other.
    for (size_t i = 0; i < sizeof rare / sizeof rare[0]; ++i)
        values[(i * 97 + seed) % length] = rare[i];
    return values;
}

// Vectors that take the common case and, in some blocks, the rare branch
// (zero, tiny, infinite, NaN components).
std::vector<Vec3<float>> awkwardVectors()
{
    // Each component reads the float list at a different offset, wrapping at the end, so one rare
    // float reaches three vectors, as x, y and z in turn.
    const std::vector<float> f = awkwardFloats(11);
    std::vector<Vec3<float>> v(length);
    for (size_t i = 0; i < length; ++i)
        v[i] = Vec3<float>(f[i], f[(i + 1) % length], f[(i + 5) % length]);
    // A zero vector has no direction, and the square of the smallest normal float underflows to
    // zero although the vector at 301 is not zero. Both are cases that a plain division by the
    // length would get wrong.
    v[300] = Vec3<float>(0.0f);
    v[301] = Vec3<float>(std::numeric_limits<float>::min(), 0.0f, 0.0f);
    // A run of 256 vectors with moderate, nonzero components, long enough to hold stretches where
    // no element needs the rare branch.
    for (size_t i = 512; i < 768; ++i)
        v[i] = Vec3<float>(1.0f + i, 2.0f, -3.0f);
    return v;
}

// Op::evaluate, called one element at a time, is the reference, and its return type fixes the
// element type of both outputs.
template <class Op, class A, class B>
void expectValueLoopMatches(const std::vector<A>& a, const std::vector<B>& b)
{
    using R = decltype(Op::evaluate(a[0], b[0]));
    using CA = detail::ArrayCursor<const A>;
    using CB = detail::ArrayCursor<const B>;
    for (auto [start, end] : ranges)
    {
        std::vector<R> expected(length);
        for (size_t i = start; i < end; ++i)
            expected[i] = Op::evaluate(a[i], b[i]);
        for (Version version : versions())
        {
            // Starts zeroed like expected, so a nonzero value written outside [start, end) also
            // makes the comparison fail.
            std::vector<R> result(length);
            runAs<&detail::unitStrideLoop<Op, R, CA, CB>>(version, result.data(), start, end, CA{a.data()},
                                                          CB{b.data()});
            EXPECT_TRUE(sameBytes(expected, result)) << "version " << int(version) << " from " << start;
        }
    }
}

} // namespace

TEST(VectorizedLoopVersions, ValueLoops)
{
    const std::vector<float> a = awkwardFloats(3), b = awkwardFloats(5);
    expectValueLoopMatches<op_add<float, float, float>>(a, b);
    expectValueLoopMatches<op_div<float, float, float>>(a, b);
    std::vector<int> i(length), j(length);
    for (size_t k = 0; k < length; ++k)
    {
        // The product is cut to 32 bits, which spreads the values over the whole int range,
        // negative ones included: k = 1 gives -1640531535.
        i[k] = static_cast<int>(k * 2654435761u);
        // Cycles through -3 to 3, so negative, zero and positive factors all occur.
        j[k] = static_cast<int>(k % 7) - 3;
    }
    expectValueLoopMatches<op_mul<int, int, int>>(i, j);
}

TEST(VectorizedLoopVersions, CommonCaseValueAndInPlaceLoops)
{
    using V = Vec3<float>;
    using C = detail::ArrayCursor<const V>;
    using M = detail::ArrayCursor<V>;
    const std::vector<V> source = awkwardVectors();
    for (auto [start, end] : ranges)
    {
        // Both start as copies of source, as do the outputs of the loops below, so elements
        // outside the range must still hold their source bytes at the end.
        std::vector<V> normalized(source), inPlace(source);
        for (size_t k = start; k < end; ++k)
        {
            normalized[k] = op_vecNormalized<V>::evaluate(source[k]);
            op_vecNormalize<V>::evaluate(inPlace[k]);
        }
        for (Version version : versions())
        {
            std::vector<V> result(source), changed(source);
            runAs<&detail::unitStrideLoop<op_vecNormalized<V>, V, C>>(version, result.data(), start, end,
                                                                       C{source.data()});
            // The in-place loop takes no result pointer. It writes through its cursor, which is
            // why M is over a non-const V.
            runAs<&detail::unitStrideVoidLoop<op_vecNormalize<V>, M>>(version, start, end, M{changed.data()});
            EXPECT_TRUE(sameBytes(normalized, result)) << "version " << int(version) << " from " << start;
            EXPECT_TRUE(sameBytes(inPlace, changed)) << "version " << int(version) << " from " << start;
        }
    }
}

TEST(VectorizedLoopVersions, ScansAndSums)
{
    std::vector<int> values(length);
    // Setting the lowest bit makes every value odd and therefore nonzero, which the check for no
    // zero divisor below depends on.
    for (size_t k = 0; k < length; ++k)
        values[k] = static_cast<int>(k * 2246822519u) | 1;
    for (Version version : versions())
    {
        // Unsigned addition wraps modulo 2^32, while overflow of a signed sum would be undefined.
        // The total is converted to int only for the comparison.
        unsigned expected = 0;
        for (int v : values)
            expected += static_cast<unsigned>(v);
        EXPECT_EQ(runAs<&detail::contiguousIntegerSum<int>>(version, values.data(), length),
                  static_cast<int>(expected));
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_FALSE((runAs<&detail::unitStrideAny<ZeroDivisor<int>, int>>(version, values.data(), length)));
        // The first, a middle (514) and the last element. With an odd length the last one lies in
        // the scalar tail of a vector loop, so a scan that skipped its tail would miss it.
        for (size_t zeroAt : {size_t(0), length / 2, length - 1})
        {
            std::vector<int> withZero(values);
            withZero[zeroAt] = 0;
            EXPECT_TRUE((runAs<&detail::unitStrideAny<ZeroDivisor<int>, int>>(version, withZero.data(), length)))
                << "zero at " << zeroAt;
        }
    }
}
