#ifndef VERIV_RAND32_H
#define VERIV_RAND32_H

// A generator of uniformly distributed 32-bit values: the Mersenne Twister
// MT19937 (M. Matsumoto and T. Nishimura, "Mersenne Twister: a
// 623-dimensionally equidistributed uniform pseudo-random number
// generator", ACM TOMACS 8(1), 1998), period 2^19937 - 1, seeded by the
// published initialisation of a 32-bit seed (multiplier 1812433253). The
// C++ standard fixes this engine bit for bit (std::mt19937), so equal seeds
// give equal sequences on every platform; its reference value: the
// 10000th output of the seed 5489 is 4123659995.
//
//   nexti()       the next output, in [0, 2^32)
//   nextf()       its top 24 bits scaled into [0, 1), a float
//   nextf(a, b)   a * (1 - f) + b * f for one nextf() f
//   nextb()       the top bit of the next output

#include <cstdint>
#include <random>

namespace Veriv {

class Rand32
{
  public:
    explicit Rand32(std::uint32_t seed = 0) : m_engine(seed) {}

    void init(std::uint32_t seed) { m_engine.seed(seed); }

    unsigned long nexti() { return static_cast<unsigned long>(next32()); }

    float nextf() { return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f); }

    float nextf(float rangeMin, float rangeMax)
    {
        const float f = nextf();
        const float low = rangeMin * (1.0f - f);
        const float high = rangeMax * f;
        return low + high;
    }

    bool nextb() { return (next32() >> 31) != 0; }

  private:
    std::uint32_t next32() { return static_cast<std::uint32_t>(m_engine()); }

    std::mt19937 m_engine;
};

} // namespace Veriv

#endif
