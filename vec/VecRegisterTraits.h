#ifndef VEXEL_VECREGISTERTRAITS_H
#define VEXEL_VECREGISTERTRAITS_H

// What a vector family's Python classes have of their own, for the rows
// written once over the vector type V (VecRegisterRows.h for the value
// classes, VecArrayRegisterRows.h for the arrays), each used at its place
// there. One specialization per vector template (Vec3RegisterTraits.h for
// Veriv::Vec3), derived from VecRegisterDefaults<V> and giving what differs
// from it; the specializations are included at the end of this file, so
// the rows see every family.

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

// The rows a family does not have are none.
template <class V>
struct VecRegisterDefaults
{
    // The constructor from one object per component.
    static constexpr auto fromComponents = vecFromComponents<V>;
    static constexpr auto dimensions = &V::dimensions;
    // The class call builds vectors from plain numbers
    // (VecConstructorShortcut.h).
    static constexpr bool takesConstructorShortcut = true;
    static constexpr VecOperatorOrder operatorOrder = VecOperatorOrder::common;
    // a[i] = list as well as a[i] = tuple.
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
