#ifndef VERIV_BIASGAIN_H
#define VERIV_BIASGAIN_H

// Gamma corrections of the unit interval, in single precision:
//
//   bias(x, b)   x when b is 0.5, else powf(x, logf(b) * K) with
//                K = 1 / logf(0.5); so bias(0.5, b) = b
//   gain(x, g)   two bias curves of 1 - g joined at 0.5 into an S shape;
//                gain(0.5, g) = 0.5
//
// K is computed once, on the first call that needs it, and only read after
// that; the initialisation of the function-local static is thread-safe.

#include <math.h>

namespace Veriv {

inline float biasConstant()
{
    static const float k = 1.0f / logf(0.5f);
    return k;
}

inline float bias(float x, float b)
{
    if (b == 0.5f)
        return x;
    const float exponent = logf(b) * biasConstant();
    return powf(x, exponent);
}

inline float gain(float x, float g)
{
    const float b = 1.0f - g;
    if (x < 0.5f)
    {
        const float twice = 2.0f * x;
        return 0.5f * bias(twice, b);
    }
    const float twice = 2.0f * x;
    const float rest = 2.0f - twice;
    const float half = 0.5f * bias(rest, b);
    return 1.0f - half;
}

} // namespace Veriv

#endif
