#ifndef VEXEL_VECREGISTERTRAITS_H
#define VEXEL_VECREGISTERTRAITS_H

// What a vector family's Python classes have of their own, for the rows
// written once over the vector type V (VecRegisterRows.h for the value
// classes, VecArrayRegisterRows.h for the arrays). Everything else of the
// rows, and their order, stands in those files. One specialization per
// vector template (Vec3RegisterTraits.h for Veriv::Vec3); the
// specializations are included at the end of this file, so the rows see
// every family.
//
// A specialization derives from VecRegisterDefaults<V> and gives what
// differs from its defaults, with C the value class (class_<V>) and A the
// array class (class_<FixedArray<V>>):
//   fromComponents                      the constructor from one object per
//                                       component (vecFromComponents)
//   dimensions                          the function bound as dimensions
//                                       (V::dimensions)
//   takesConstructorShortcut            the class call builds vectors from
//                                       plain numbers (VecConstructorShortcut.h;
//                                       yes)
//   operatorOrder                       the order of the operator rows (common)
//   static void defCross(C&)            the cross products among the methods,
//                                       before dimensions
//   static void defClosestVertex(C&)    closestVertex, after __setitem__
//   static void defMatrixProducts(C&)   the products with matrices
//   static void defInPlaceMatrixProducts(C&)
//   static void defProductOperators(C&) the product operators after __xor__
//   arraySetsItemsFromLists             a[i] = list as well as a[i] = tuple (no)
//   arrayHasBounds                      the arrays' bounds method (yes)
//   static void defArrayCross(A&)       the arrays' cross product, before dot
//   static void defArrayMatrixProducts(A&)
//                                       the arrays' products with matrices,
//                                       after the base-type product
// The rows a family does not have default to none.

#include <boost/python/class.hpp>

#include <core/FixedArray.h>

#include "VecConstruction.h"

namespace Vexel {

template <class V>
struct VecRegisterTraits;

// The operator rows of the value classes come in one of two orders:
//   common  (Vec3, Vec4): the products with a tuple among the sums, the
//           product with the own class after the first quotient, the in-place
//           matrix products after the differences, the tuple equality after
//           the orderings, a reflected sum with the own class last;
//   vec2    (Vec2): the products with a tuple and a list after those with
//           numbers and arrays, the products with the own class and with
//           matrices (the in-place ones too) before the first quotient, the
//           tuple equality after the vector equality, a reflected sum with
//           the own class first.
enum class VecOperatorOrder
{
    common,
    vec2
};

template <class V>
struct VecRegisterDefaults
{
    static constexpr auto fromComponents = vecFromComponents<V>;
    static constexpr auto dimensions = &V::dimensions;
    static constexpr bool takesConstructorShortcut = true;
    static constexpr VecOperatorOrder operatorOrder = VecOperatorOrder::common;
    static constexpr bool arraySetsItemsFromLists = false;
    static constexpr bool arrayHasBounds = true;

    static void defCross(boost::python::class_<V>&) {}
    static void defClosestVertex(boost::python::class_<V>&) {}
    static void defMatrixProducts(boost::python::class_<V>&) {}
    static void defInPlaceMatrixProducts(boost::python::class_<V>&) {}
    static void defProductOperators(boost::python::class_<V>&) {}
    static void defArrayCross(boost::python::class_<FixedArray<V>>&) {}
    static void defArrayMatrixProducts(boost::python::class_<FixedArray<V>>&) {}
};

} // namespace Vexel

#include "Vec2RegisterTraits.h"
#include "Vec3RegisterTraits.h"
#include "Vec4RegisterTraits.h"

#endif
