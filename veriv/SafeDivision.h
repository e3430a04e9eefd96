#ifndef VERIV_SAFEDIVISION_H
#define VERIV_SAFEDIVISION_H

// The test that guards every division of the geometry classes whose result
// must be finite: n / d is computable when |d| > 1 or |n| < max * |d|, max
// being the largest finite value of T. A zero or NaN divisor is not
// computable, nor a divisor below 1 in size that would carry a finite
// numerator beyond the finite range.

#include "VerivLimits.h"

#include <cmath>

namespace Veriv {

template <class T>
inline bool divisionComputable(T n, T d)
{
    const T absD = std::abs(d);
    return absD > T(1) || std::abs(n) < Limits<T>::max() * absD;
}

} // namespace Veriv

#endif
