#ifndef VEXEL_VEC4MATRIXPRODUCTS_H
#define VEXEL_VEC4MATRIXPRODUCTS_H

// The row-vector products of the Vec4 classes with the 4x4 matrices, inside
// a floating-point trap scope: in double when either side is double, no
// division by w, each component converted to T. The in-place form reads
// all four old components before it writes and hands back the receiver
// object itself.

#include <boost/python/object.hpp>

#include <veriv/Matrix44.h>
#include <veriv/Vec4.h>
#include <veriv/Vec4MatrixProduct.h>
#include <zid/FloatControl.h>

#include "VecArithmetic.h"

namespace Vexel {

template <class T, class S>
Veriv::Vec4<T> vec4MulMatrix44(const Veriv::Vec4<T>& v, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

template <class T, class S>
boost::python::object vec4IMulMatrix44(VecSelf<Veriv::Vec4<T>> self, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    self.get() *= m;
    return self.source();
}

} // namespace Vexel

#endif
