#ifndef VERIV_RAND48_H
#define VERIV_RAND48_H

// A generator of 48-bit values: the linear congruential generator
// x' = (a * x + c) mod 2^48 with a = 0x5DEECE66D and c = 0xB, the one of the
// POSIX drand48 family (The Open Group Base Specifications, drand48), period
// 2^48. A 32-bit seed s starts the state at s * 2^16 + 0x330E, as srand48
// does. All arithmetic is in 64-bit unsigned integers, so equal seeds give
// equal sequences on every platform.
//
//   nexti()       the top 32 bits of the next state as a signed 32-bit
//                 value, in [-2^31, 2^31) (as jrand48)
//   nextf()       the next state / 2^48, a double in [0, 1) (as erand48)
//   nextf(a, b)   a * (1 - f) + b * f for one nextf() f
//   nextb()       the top bit (bit 47) of the next state

#include <cstdint>

namespace Veriv {

class Rand48
{
  public:
    explicit Rand48(std::uint32_t seed = 0) { init(seed); }

    void init(std::uint32_t seed) { m_state = (static_cast<std::uint64_t>(seed) << 16) | 0x330Eu; }

    long nexti() { return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(next48() >> 16))); }

    double nextf() { return static_cast<double>(next48()) * (1.0 / 281474976710656.0); }

    double nextf(double rangeMin, double rangeMax)
    {
        const double f = nextf();
        const double low = rangeMin * (1.0 - f);
        const double high = rangeMax * f;
        return low + high;
    }

    bool nextb() { return ((next48() >> 47) & 1u) != 0; }

  private:
    static constexpr std::uint64_t kMask = (std::uint64_t(1) << 48) - 1;

    std::uint64_t next48()
    {
        m_state = (m_state * 0x5DEECE66Dull + 0xBull) & kMask;
        return m_state;
    }

    std::uint64_t m_state;
};

} // namespace Veriv

#endif
