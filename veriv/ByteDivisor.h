#ifndef VERIV_BYTEDIVISOR_H
#define VERIV_BYTEDIVISOR_H

// Quotients of unsigned bytes without a division instruction. For a divisor
// d >= 2, n / d (n and d in 0..255, truncated) is the high half of the
// 16-bit product n * m with m = ceil(2^16 / d): m * d exceeds 2^16 by less
// than d, so n * m / 2^16 exceeds n / d by less than n / 2^16 < 1 / d, never
// enough to reach the next integer. m is at most 2^15 and fits in 16 bits,
// so a loop of these becomes one high-half multiply per lane. The divisor 1
// keeps the dividend through a mask instead (its multiplier, 2^16, would
// not fit). The divisor 0, which callers refuse before any quotient is
// formed, gives 0, as wrapDiv does.
//
//   ByteDivisor(d).divide(n)   n / d, the same as wrapDiv(n, d), for one
//                              divisor prepared once and used many times
//   byteQuotient(n, d)         the same quotient for a divisor used once

#include <cstdint>

namespace Veriv {

struct ByteDivisor
{
    constexpr ByteDivisor() = default;
    explicit constexpr ByteDivisor(unsigned char d)
        : multiplier(static_cast<std::uint16_t>(d >= 2 ? (65536u + d - 1u) / d : 0u)),
          keep(static_cast<std::uint8_t>(d == 1 ? 0xffu : 0u))
    {
    }

    constexpr unsigned char divide(unsigned char n) const
    {
        const std::uint16_t wide = n;
        const std::uint16_t high = static_cast<std::uint16_t>((std::uint32_t(wide) * multiplier) >> 16);
        return static_cast<unsigned char>(high | (n & keep));
    }

    std::uint16_t multiplier = 0;
    std::uint8_t keep = 0;
};

// n / d for a divisor that changes from one quotient to the next, where a
// multiplier would have to be looked up each time: the single-precision
// quotient truncated. Both are exact in float and the rounded quotient lies
// closer to n / d than 2^-16, less than n / d's distance 1 / d to the next
// integer, so the truncation is exact; a loop of these divides eight lanes
// at a time. The divisor 0 divides as 1 and its quotient is cleared to 0.
inline unsigned char byteQuotient(unsigned char n, unsigned char d)
{
    const float quotient = static_cast<float>(n) / static_cast<float>(d | (d == 0));
    return static_cast<unsigned char>(static_cast<int>(quotient) & -static_cast<int>(d != 0));
}

} // namespace Veriv

#endif
