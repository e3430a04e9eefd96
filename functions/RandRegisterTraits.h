#ifndef VEXEL_RANDREGISTERTRAITS_H
#define VEXEL_RANDREGISTERTRAITS_H

// What differs between the generator classes: the docstring of nextf, and
// whether the class's registration also defines the module functions that
// fill an array of points from a generator of its kind.

#include <veriv/Rand32.h>
#include <veriv/Rand48.h>

namespace Vexel {

template <class R>
struct RandRegisterTraits;

template <>
struct RandRegisterTraits<Veriv::Rand32>
{
    static constexpr const char* nextfDoc =
        "r.nextf() -- return the next floating-point value in the uniformly-distributed sequence\n"
        "r.nextf(float, float) -- return the next floating-point value in the uniformly-distributed sequence";
    static constexpr bool fillsSphereArrays = true;
};

template <>
struct RandRegisterTraits<Veriv::Rand48>
{
    static constexpr const char* nextfDoc =
        "r.nextf() -- return the next double value in the uniformly-distributed sequence\n"
        "r.nextf(double,double) -- return the next double value in the uniformly-distributed sequence";
    static constexpr bool fillsSphereArrays = false;
};

} // namespace Vexel

#endif
