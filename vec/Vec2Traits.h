#ifndef VEXEL_VEC2TRAITS_H
#define VEXEL_VEC2TRAITS_H

// The Vec2 classes' own texts and argument reader (see VecTraits.h).

#include <Python.h>

#include <core/ExtractVec.h>
#include <core/PythonOperand.h>
#include <veriv/Vec2.h>

#include "VecTraits.h"

namespace Vexel {

template <class T>
struct VecTraits<Veriv::Vec2<T>>
{
    template <class S>
    using Of = Veriv::Vec2<S>;

    static constexpr const char* constructorMessage = "invalid parameters passed to Vec2 constructor";
    static constexpr const char* tupleLengthMessage = "tuple must have length of 2";
    static constexpr const char* listLengthMessage = "list must have length of 2";
    static constexpr const char* divisorLengthMessage = "Vec2 expects tuple of length 2";
    static constexpr const char* tupleComparisonMessage = "tuple of length 2 expected";
    static constexpr const char* scaleTupleMessage = "tuple must have length of 1 or 2";
    static constexpr const char* inPlaceDivisionMessage = "V2 division expects an argumentconvertible to a V2";
    static constexpr const char* arraySetItemMessage = "tuple of length 2 expected";
    static constexpr const char* arrayDoc = "Fixed length array of VERIV_NAMESPACE::Vec2";

    // Optional members, read by the wrappers only where a family has them:
    // the ordering comparisons test a tuple's length; the vector operands
    // read by the wrappers themselves (one-object constructor, tolerance
    // tests) accept self's own class first, also where that is no int,
    // float or double class.
    static constexpr const char* orderingLengthMessage = "Vec2 expects tuple of length 2";
    static constexpr bool readsOwnClass = true;

    // Self's own class, then extractVec2's shapes.
    static bool extract(PyObject* object, Veriv::Vec2<T>& result)
    {
        return readBoundValue<Veriv::Vec2<T>>(object, result) || extractVec2(object, result);
    }
};

} // namespace Vexel

#endif
