/*
 * Gives the code shared by the vector families what differs for Vec3 at compile time: error texts,
 * the array docstring, a change of base type and a reader for Python operands.
 */
#ifndef VEXEL_VEC3TRAITS_H
#define VEXEL_VEC3TRAITS_H

// The Vec3 classes' own texts and argument reader (see VecTraits.h).

#include <Python.h>

#include <core/ExtractVec.h>
#include <veriv/Vec3.h>

#include "VecTraits.h"

namespace Vexel {

// Leaves out readsOwnClass and releasesLockInArrayForms, the optional members that Vec4 sets.
template <class T>
struct VecTraits<Veriv::Vec3<T>>
{
    // VecOf names operand types through this: for Vec3<float> and S = double it is Vec3<double>,
    // which vecAdd converts to Vec3<float> before adding.
    template <class S>
    using Of = Veriv::Vec3<S>;

    static constexpr const char* constructorMessage = "invalid parameters passed to Vec3 constructor";
    static constexpr const char* tupleLengthMessage = "tuple must have length of 3";
    static constexpr const char* listLengthMessage = "list must have length of 3";
    static constexpr const char* divisorLengthMessage = "Vec3 expects tuple of length 3";
    static constexpr const char* tupleComparisonMessage = "tuple of length 3 expected";
    static constexpr const char* scaleTupleMessage = "tuple must have length of 1 or 3";
    static constexpr const char* inPlaceDivisionMessage = "V3 division expects an argumentconvertible to a V3";
    static constexpr const char* arraySetItemMessage = "tuple of length 3 expected";
    static constexpr const char* arrayDoc = "Fixed length array of VERIV_NAMESPACE::Vec3";

    static bool extract(PyObject* object, Veriv::Vec3<T>& result) { return extractVec3(object, result); }
};

} // namespace Vexel

#endif
