#ifndef VEXEL_VEC2MATRIXPRODUCTS_H
#define VEXEL_VEC2MATRIXPRODUCTS_H

// The point products of the Vec2 classes with the 3x3 matrices, inside a
// floating-point trap scope: the sums in the matrix's type (the wider type
// for float and double), narrowed to T, then divided by z'. An integer z'
// of 0 raises MathExc "Division by zero"; the in-place form then leaves
// self unchanged, and otherwise hands back the receiver object itself.

#include <boost/python/object.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Vec2.h>
#include <zid/FloatControl.h>

#include "VecArithmetic.h"

namespace Vexel {

template <class T, class S>
Veriv::Vec2<T> vec2MulMatrix33(const Veriv::Vec2<T>& v, const Veriv::Matrix33<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

template <class T, class S>
boost::python::object vec2IMulMatrix33(VecSelf<Veriv::Vec2<T>> self, const Veriv::Matrix33<S>& m)
{
    Zid::FloatTrapGuard guard;
    self.get() *= m;
    return self.source();
}

} // namespace Vexel

#endif
