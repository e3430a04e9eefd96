#ifndef VERIV_VERIVEXC_H
#define VERIV_VERIVEXC_H

// Exceptions of the Veriv math layer. All are math errors in Zid's
// hierarchy, so a handler for Zid::MathExc catches them too.

#include <zid/ZidExc.h>

namespace Veriv {

// Normalizing a vector of length zero where the operation requires a length.
ZID_DEFINE_EXC(NullVecExc, Zid::MathExc)

// Normalizing an integer vector that does not lie along one axis.
ZID_DEFINE_EXC(IntVecNormalizeExc, Zid::MathExc)

// Inverting a matrix whose inverse does not exist in the element type.
ZID_DEFINE_EXC(SingMatrixExc, Zid::MathExc)

// Removing a scaling that is zero, or so small that dividing by it overflows.
ZID_DEFINE_EXC(ZeroScaleExc, Zid::MathExc)

} // namespace Veriv

#endif
