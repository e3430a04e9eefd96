#ifndef VEXEL_WRAPPINGARITHMETIC_H
#define VEXEL_WRAPPINGARITHMETIC_H

// The element arithmetic of the arrays is the math layer's own
// (veriv/VerivWrapping.h): integers wrap modulo 2^width without undefined
// behaviour, quotients truncate toward zero, the smallest signed value
// divided by -1 is itself, and a zero divisor that reaches an element gives 0
// (callers reject zero divisors before any element is computed). Floating
// types and class types use their own operators.

#include <veriv/VerivWrapping.h>

namespace Vexel {

using Veriv::isWrappingInteger;
using Veriv::WrapUnsigned;

template <class T>
inline T wrappingAdd(const T& a, const T& b) { return Veriv::wrapAdd<T>(a, b); }
template <class T>
inline T wrappingSub(const T& a, const T& b) { return Veriv::wrapSub<T>(a, b); }
template <class T>
inline T wrappingMul(const T& a, const T& b) { return Veriv::wrapMul<T>(a, b); }
template <class T>
inline T wrappingNeg(const T& a) { return Veriv::wrapNeg<T>(a); }
template <class T>
inline T wrappingDiv(const T& a, const T& b) { return Veriv::wrapDiv<T>(a, b); }
template <class T>
inline T wrappingMod(const T& a, const T& b) { return Veriv::wrapMod<T>(a, b); }

} // namespace Vexel

#endif
