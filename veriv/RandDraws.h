#ifndef VERIV_RANDDRAWS_H
#define VERIV_RANDDRAWS_H

// Draws built on a generator's uniform nextf(a, b) (Rand32, Rand48):
//
//   gaussRand(rand)              a normally distributed float of mean 0 and
//                                variance 1, by Marsaglia's polar method (in
//                                double, one value per pair of accepted
//                                uniforms; no value is kept between calls)
//   solidSphereRand<Vec>(rand)   a point uniformly distributed inside the
//                                unit sphere (disc): points of the cube
//                                [-1, 1]^n are drawn until one lies within
//                                length 1
//   hollowSphereRand<Vec>(rand)  a point uniformly distributed on the unit
//                                sphere (circle): a solid draw other than the
//                                origin, scaled to length 1
//   gaussSphereRand<Vec>(rand)   a hollow draw times gaussRand(rand)
//
// Vec is Vec2 or Vec3 of float or double.

#include <cmath>

namespace Veriv {

template <class Vec, class Rand>
Vec solidSphereRand(Rand& rand)
{
    using T = typename Vec::BaseType;
    Vec v;
    do
    {
        for (int i = 0; i < Vec::dimensions(); ++i)
            v[i] = static_cast<T>(rand.nextf(-1, 1));
    } while (v.length2() > T(1));
    return v;
}

template <class Vec, class Rand>
Vec hollowSphereRand(Rand& rand)
{
    using T = typename Vec::BaseType;
    Vec v;
    T length;
    do
    {
        for (int i = 0; i < Vec::dimensions(); ++i)
            v[i] = static_cast<T>(rand.nextf(-1, 1));
        length = v.length();
    } while (length > T(1) || length == T(0));
    for (int i = 0; i < Vec::dimensions(); ++i)
        v[i] = v[i] / length;
    return v;
}

template <class Rand>
float gaussRand(Rand& rand)
{
    double x, y, s;
    do
    {
        x = static_cast<double>(rand.nextf(-1, 1));
        y = static_cast<double>(rand.nextf(-1, 1));
        s = x * x + y * y;
    } while (s >= 1.0 || s == 0.0);
    return static_cast<float>(x * std::sqrt(-2.0 * std::log(s) / s));
}

template <class Vec, class Rand>
Vec gaussSphereRand(Rand& rand)
{
    using T = typename Vec::BaseType;
    const Vec v = hollowSphereRand<Vec>(rand);
    return v * static_cast<T>(gaussRand(rand));
}

} // namespace Veriv

#endif
