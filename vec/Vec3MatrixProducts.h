#ifndef VEXEL_VEC3MATRIXPRODUCTS_H
#define VEXEL_VEC3MATRIXPRODUCTS_H

// The products of the Vec3 classes with the 3x3 and 4x4 matrices, inside a
// floating-point trap scope. The in-place form changes self's vector and
// hands back the receiver object itself.
//
// An integer array's product with a 4x4 matrix takes 9 to 11 ns an element
// on one thread (the components converted to the matrix's type, the
// product, the division by w and the conversion back), 7 ns beyond its
// bytes, which the pool counts (ElementWork.h); a floating array's product
// takes less than its bytes count.

#include <boost/python/object.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/ElementWork.h>
#include <zid/FloatControl.h>

#include <type_traits>

#include "VecArithmetic.h"

namespace Vexel {

// The row vector v times the 3x3 matrix, in the wider element type.
template <class T, class S>
Veriv::Vec3<T> vec3MulMatrix33(const Veriv::Vec3<T>& v, const Veriv::Matrix33<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

// The point v times the 4x4 matrix, divided by its w in T: an integer w of 0
// raises MathExc "Division by zero".
template <class T, class S>
Veriv::Vec3<T> vec3MulMatrix44(const Veriv::Vec3<T>& v, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    return v * m;
}

template <class T, class S>
struct ElementWork<op_mul<Veriv::Vec3<T>, Veriv::Matrix44<S>, Veriv::Vec3<T>>>
{
    static constexpr double unitStride = std::is_integral_v<T> ? 7.0 : 0;
    static constexpr double oneAtATime = unitStride;
};

// Self is unchanged when the product raises.
template <class T, class S>
boost::python::object vec3IMulMatrix44(VecSelf<Veriv::Vec3<T>> self, const Veriv::Matrix44<S>& m)
{
    Zid::FloatTrapGuard guard;
    self.get() *= m;
    return self.source();
}

} // namespace Vexel

#endif
