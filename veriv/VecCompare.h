#ifndef VERIV_VECCOMPARE_H
#define VERIV_VECCOMPARE_H

// Tolerant comparison of two vectors, component by component from the first
// to the last; the first component that fails ends the test. V provides
// BaseType, dimensions() and component access by index.

#include "VerivScalarMath.h"

namespace Veriv {

// |a[i] - b[i]| <= e for every i.
template <class V>
bool vectorEqualWithAbsError(const V& a, const V& b, typename V::BaseType e)
{
    for (int i = 0; i < V::dimensions(); ++i)
        if (!equalWithAbsError(a[i], b[i], e))
            return false;
    return true;
}

// |a[i] - b[i]| <= e * |a[i]| for every i: relative to a's components.
template <class V>
bool vectorEqualWithRelError(const V& a, const V& b, typename V::BaseType e)
{
    for (int i = 0; i < V::dimensions(); ++i)
        if (!equalWithRelError(a[i], b[i], e))
            return false;
    return true;
}

} // namespace Veriv

#endif
