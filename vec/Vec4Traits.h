#ifndef VEXEL_VEC4TRAITS_H
#define VEXEL_VEC4TRAITS_H

// The Vec4 classes' own texts and argument reader (see VecTraits.h).

#include <Python.h>

#include <core/ExtractVec.h>
#include <veriv/Vec4.h>

#include "VecTraits.h"

namespace Vexel {

template <class T>
struct VecTraits<Veriv::Vec4<T>>
{
    template <class S>
    using Of = Veriv::Vec4<S>;

    static constexpr const char* constructorMessage = "invalid parameters passed to Vec4 constructor";
    static constexpr const char* tupleLengthMessage = "tuple must have length of 4";
    static constexpr const char* listLengthMessage = "list must have length of 4";
    static constexpr const char* divisorLengthMessage = "Vec4 expects tuple of length 4";
    static constexpr const char* tupleComparisonMessage = "tuple of length 4 expected";
    static constexpr const char* scaleTupleMessage = "tuple must have length of 1 or 4";
    static constexpr const char* inPlaceDivisionMessage = "V4 division expects an argument convertible to a V4";
    static constexpr const char* arraySetItemMessage = "tuple of length 4 expected";
    static constexpr const char* arrayDoc = "Fixed length array of VERIV_NAMESPACE::Vec4";

    // Optional members (see VecTraits.h): the one-object constructor and the
    // tolerance tests read self's own class first, also for V4c and V4s;
    // the value forms with an array operand give the interpreter lock up.
    // The in-place division reads only extractVec4's shapes, so a V4c or V4s
    // divisor of its own class is refused there.
    static constexpr bool readsOwnClass = true;
    static constexpr bool releasesLockInArrayForms = true;

    static bool extract(PyObject* object, Veriv::Vec4<T>& result) { return extractVec4(object, result); }
};

} // namespace Vexel

#endif
