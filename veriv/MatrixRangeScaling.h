#ifndef VERIV_MATRIXRANGESCALING_H
#define VERIV_MATRIXRANGESCALING_H

// Keeping the products of matrix elements in the range of the element type.
// A determinant, minor or cofactor of K x K elements is a sum of products of
// K (or K - 1) elements, one from each row and each column it spans, so it
// leaves the range of T long before the elements do: a 4x4 float matrix
// with elements near 1e10 has a determinant near 1e40, one with elements
// near 1e-10 a determinant far below the normal range.
//
// The formulas run on the elements as they are while every element is 0 or
// has a magnitude in ProductRange<T, K> (no product of K such elements, nor
// a sum of K! such products, leaves the normal range). Otherwise they run on
// a scaled copy: row r multiplied by 2^-row[r], then column c by
// 2^-column[c], so that every row and every column has its largest
// magnitude in [1, 2). A power of two is exact, so each term of the scaled
// formula is the unscaled term times one power of two, the same for every
// term of the sum: the scaled result is the unscaled one, bit for bit,
// wherever neither leaves the normal range. Scaling back is one std::ldexp:
// a determinant by 2^(the sum of the row and column exponents), element
// (i, j) of an inverse by 2^-(column[i] + row[j]).
//
// The determinant and the adjugate inverse are scaled as well when the
// determinant of the elements as they are is not normal (0 included), so
// that no cancellation below the normal range makes a matrix singular.
// Arrays that hold NaN or an infinity are never scaled.

#include "VerivLimits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Veriv {
namespace detail {

template <class T>
constexpr T powerOfTwo(int exponent)
{
    T p = 1;
    for (; exponent > 0; --exponent)
        p = p * T(2);
    for (; exponent < 0; ++exponent)
        p = p / T(2);
    return p;
}

// The least e with 2^e >= n.
constexpr int exponentAbove(int n)
{
    int e = 0;
    while ((1 << e) < n)
        ++e;
    return e;
}

constexpr int factorial(int k)
{
    return k <= 1 ? 1 : k * factorial(k - 1);
}

// Magnitudes from 2^lowExponent to 2^highExponent. The smallest normal value
// is 2^(min_exponent - 1) and every finite value lies below 2^max_exponent;
// integer division rounds the negative bound up and the positive one down.
// The bounds are also given as the bit patterns of the two magnitudes.
template <class T, int K>
struct ProductRange
{
    static_assert(std::numeric_limits<T>::is_iec559 && (sizeof(T) == 4 || sizeof(T) == 8));
    static constexpr int lowExponent = (std::numeric_limits<T>::min_exponent - 1) / K;
    static constexpr int highExponent = (std::numeric_limits<T>::max_exponent - 1 - exponentAbove(factorial(K))) / K;

    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    static constexpr int fractionBits = std::numeric_limits<T>::digits - 1;
    static constexpr int bias = std::numeric_limits<T>::max_exponent - 1;
    static constexpr Bits magnitude = std::numeric_limits<Bits>::max() >> 1;
    static constexpr Bits lowBits = Bits(lowExponent + bias) << fractionBits;
    static constexpr Bits highBits = Bits(highExponent + bias) << fractionBits;

    // Of the bit patterns of elements (one, or a vector of them), the top
    // bit set where an element is outside the range. Without the sign, the
    // patterns order as the magnitudes do: highBits - a wraps below 0 for a
    // magnitude above the range (an infinity and NaN included), a - lowBits
    // for one below it, which ~(a - 1) keeps for every magnitude but 0.
    template <class B>
    static B outside(B bits)
    {
        const B a = bits & magnitude;
        return (highBits - a) | ((a - lowBits) & ~(a - 1));
    }
};

// A K x K array of elements by value, for the minors taken out of a matrix.
template <class T, int K>
struct SquareBlock
{
    T x[K][K];
};

// Whether every element of x is 0 or has a magnitude in the product range.
// The elements are tested 16 bytes at a time, the few left one by one.
template <class T, int K>
bool inProductRange(const T (&x)[K][K])
{
    using Range = ProductRange<T, K>;
    using U = typename Range::Bits;
    typedef U Lanes __attribute__((vector_size(16)));
    constexpr int lanes = sizeof(Lanes) / sizeof(U);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(x);
    Lanes flags = {};
    int i = 0;
#pragma GCC unroll 8
    for (; i + lanes <= K * K; i += lanes)
    {
        Lanes a;
        std::memcpy(&a, bytes + i * sizeof(U), sizeof a);
        flags |= Range::outside(a);
    }
    U f = 0;
    for (int l = 0; l < lanes; ++l)
        f |= flags[l];
    for (; i < K * K; ++i)
    {
        U a;
        std::memcpy(&a, bytes + i * sizeof(U), sizeof a);
        f |= Range::outside(a);
    }
    return (f >> (8 * sizeof(U) - 1)) == 0;
}

template <class T, int K>
bool allFinite(const T (&x)[K][K])
{
    for (const auto& row : x)
        for (const T e : row)
            if (!std::isfinite(e))
                return false;
    return true;
}

// The exponent e of 1 <= largest / 2^e < 2; 0 for 0.
template <class T>
int exponentOf(T largest)
{
    return largest == T(0) ? 0 : std::ilogb(largest);
}

template <int K>
struct RangeScaling
{
    int row[K];
    int column[K];

    int determinantExponent() const
    {
        int e = 0;
        for (int i = 0; i < K; ++i)
            e += row[i] + column[i];
        return e;
    }

    // The inverse of the unscaled array from that of the scaled one; false
    // when an element overflows.
    template <class T>
    bool undoOnInverse(T (&inverse)[K][K]) const
    {
        bool finite = true;
        for (int i = 0; i < K; ++i)
            for (int j = 0; j < K; ++j)
            {
                inverse[i][j] = std::ldexp(inverse[i][j], -(column[i] + row[j]));
                finite = finite & !std::isinf(inverse[i][j]);
            }
        return finite;
    }
};

// The largest magnitude of the K elements at(0) .. at(K - 1) of a line.
template <class T, int K, class At>
T largestMagnitude(At at)
{
    T largest = 0;
    for (int i = 0; i < K; ++i)
        largest = std::fmax(largest, std::abs(at(i)));
    return largest;
}

// Divides the K elements of a line by 2^e.
template <int K, class At>
void divideByPowerOfTwo(At at, int e)
{
    for (int i = 0; i < K; ++i)
        at(i) = std::ldexp(at(i), -e);
}

// Scales the K elements of a row or column so that the largest magnitude
// lies in [1, 2); the exponent divided out.
template <class T, int K, class At>
int scaleLine(At at)
{
    const int e = exponentOf(largestMagnitude<T, K>(at));
    divideByPowerOfTwo<K>(at, e);
    return e;
}

// Scales the finite array x in place, rows first.
template <class T, int K>
RangeScaling<K> scaleIntoRange(T (&x)[K][K])
{
    RangeScaling<K> s;
    for (int r = 0; r < K; ++r)
        s.row[r] = scaleLine<T, K>([&](int c) -> T& { return x[r][c]; });
    for (int c = 0; c < K; ++c)
        s.column[c] = scaleLine<T, K>([&](int r) -> T& { return x[r][c]; });
    return s;
}

// determinant(e) of e's elements x scaled, or as they are where one is not
// finite (d, which determinant(e) gave). Out of line: the rare case.
template <class E, class F, class T>
__attribute__((noinline)) T scaledDeterminant(const E& e, F determinant, T d)
{
    if (!allFinite(e.x))
        return d;
    E scaled(e);
    const auto s = scaleIntoRange(scaled.x);
    return std::ldexp(determinant(scaled), s.determinantExponent());
}

// determinant(e), of e's elements x as they are where they lie in the
// product range and the determinant is normal, otherwise scaled. E is
// copyable and holds nothing but x.
template <class E, class F>
auto determinantInRange(const E& e, F determinant)
{
    const auto d = determinant(e);
    if (inProductRange(e.x) && std::abs(d) >= Limits<decltype(d)>::smallest())
        return d;
    return scaledDeterminant(e, determinant, d);
}

} // namespace detail
} // namespace Veriv

#endif
