// The determinant, the minors and the adjugate inverse of matrices scaled by
// powers of two, from the smallest to the largest scale the element type
// holds: each is the formula's result on the unscaled matrix, scaled bit for
// bit, wherever that result is normal.

#include <gtest/gtest.h>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace Veriv;

template <class M>
using Elem = typename M::BaseType;

template <class M>
class VerivMatrixRange : public ::testing::Test
{
};

using MatrixTypes = ::testing::Types<Matrix33<float>, Matrix33<double>, Matrix44<float>, Matrix44<double>>;
TYPED_TEST_SUITE(VerivMatrixRange, MatrixTypes);

// Elements of magnitude 1/8 to 8, a diagonal that dominates.
template <class M>
M ordinaryMatrix(std::mt19937& rng)
{
    std::uniform_real_distribution<double> magnitude(0.125, 1);
    std::bernoulli_distribution negative(0.5);
    M m;
    for (int r = 0; r < M::dimensions(); ++r)
        for (int c = 0; c < M::dimensions(); ++c)
            m[r][c] = Elem<M>((negative(rng) ? -1 : 1) * magnitude(rng) * (r == c ? 8 : 1));
    return m;
}

template <class M>
M scaled(const M& m, int k)
{
    M s;
    for (int r = 0; r < M::dimensions(); ++r)
        for (int c = 0; c < M::dimensions(); ++c)
            s[r][c] = std::ldexp(m[r][c], k);
    return s;
}

TYPED_TEST(VerivMatrixRange, PowersOfTwoScaleTheFormulasResultsExactly)
{
    using M = TypeParam;
    using T = Elem<M>;
    constexpr int n = M::dimensions();
    const int largest = std::numeric_limits<T>::max_exponent;
    std::mt19937 rng(40);
    int leastScale = largest, greatestScale = -largest;
    for (int trial = 0; trial < 20; ++trial)
    {
        const M m = ordinaryMatrix<M>(rng);
        const M inverse = m.inverse();
        for (int k = -largest; k <= largest; ++k)
        {
            if (!std::isnormal(std::ldexp(T(0.125), k)) || !std::isnormal(std::ldexp(T(8), k)))
                continue;
            const M s = scaled(m, k);
            const T det = std::ldexp(m.plainDeterminant(), n * k);
            if (std::isnormal(det))
            {
                EXPECT_EQ(s.determinant(), det) << "k " << k;
            }
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                {
                    const T minor = std::ldexp(m.plainMinorOf(r, c), (n - 1) * k);
                    if (std::isnormal(minor))
                    {
                        EXPECT_EQ(s.minorOf(r, c), minor) << "k " << k << ", minor " << r << ", " << c;
                    }
                }
            bool invertible = true;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    invertible = invertible && std::isnormal(std::ldexp(inverse[r][c], -k));
            if (!invertible)
                continue;
            const M si = s.inverse();
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    EXPECT_EQ(si[r][c], std::ldexp(inverse[r][c], -k)) << "k " << k << ", element " << r << ", " << c;
            leastScale = std::min(leastScale, k);
            greatestScale = std::max(greatestScale, k);
        }
    }
    // Inverses were compared from near the smallest scale to near the largest.
    EXPECT_LT(leastScale, 16 - largest);
    EXPECT_GT(greatestScale, largest - 16);
}

} // namespace
