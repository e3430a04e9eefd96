#ifndef VEXEL_VECARRAYREGISTERROWS_H
#define VEXEL_VECARRAYREGISTERROWS_H

// The Python classes of the arrays of every vector family:
// register_VecArray<V>, instantiated once per array row of the vector class
// table. A class's whole order reads from the top of this file to its end.
// The rows a family has of its own come from its VecRegisterTraits at their
// place. The operator rows and the product rows are parts, each compiled in
// a translation unit of its own (the build declares it extern in the unit
// that makes the class), called at their place. The integer arrays refuse a
// zero divisor before anything is written (vectorize/DivisorCheck.h).

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>
#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <core/FixedArrayRegister.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/EqualityOperators.h>

#include "CopyMethods.h"
#include "VecArray.h"
#include "VecArrayBaseTypeOperators.h"
#include "VecArrayComponent.h"
#include "VecArrayReductions.h"
#include "VecArraySetItem.h"
#include "VecOperationFunctors.h"
#include "VecRegisterTraits.h"
#include "VecTraits.h"

#include <utility>

namespace Vexel {

// The parts, in this order among the rows (defined below).
template <class V>
void register_VecArrayPartOperators(boost::python::class_<FixedArray<V>>& cls);
template <class V>
void register_VecArrayPartProducts(boost::python::class_<FixedArray<V>>& cls);

namespace detail {

// The component views x, y, z, w, as many as V has.
template <class V, int... I>
void defArrayComponents(boost::python::class_<FixedArray<V>>& cls, std::integer_sequence<int, I...>)
{
    static const char* const names[] = {"x", "y", "z", "w"};
    (cls.add_property(names[I], &vecArrayComponent<V, I>), ...);
}

} // namespace detail

template <class V>
boost::python::class_<FixedArray<V>> register_VecArray()
{
    namespace bp = boost::python;
    using Own = VecRegisterTraits<V>;

    auto cls = FixedArray<V>::register_(VecTraits<V>::arrayDoc);
    detail::defArrayComponents<V>(cls, std::make_integer_sequence<int, V::dimensions()>());
    cls.def("__setitem__", &vecArraySetItemTuple<V, bp::tuple>);
    if constexpr (Own::arraySetsItemsFromLists)
        cls.def("__setitem__", &vecArraySetItemTuple<V, bp::list>);
    cls.def("min", &vecArrayMin<V>);
    cls.def("max", &vecArrayMax<V>);
    if constexpr (Own::arrayHasBounds)
        cls.def("bounds", &vecArrayBounds<V>);

    register_VecArrayPartOperators<V>(cls);

    bindVectorizedMethod<op_vecLength<V>>(cls, "length", "");
    bindVectorizedMethod<op_vecLength2<V>>(cls, "length2", "");
    bindVectorizedMethod<op_vecNormalize<V>>(cls, "normalize", "");
    bindVectorizedMethod<op_vecNormalized<V>>(cls, "normalized", "");

    register_VecArrayPartProducts<V>(cls);

    bindCopyMethods<FixedArray<V>>(cls);
    return cls;
}

// The arithmetic and equality operator rows.
template <class V>
void register_VecArrayPartOperators(boost::python::class_<FixedArray<V>>& cls)
{
    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);
}

// The product rows: the family's cross product, the inner product, the
// products with the base type, the family's products with matrices, then
// the scaling by the base type.
template <class V>
void register_VecArrayPartProducts(boost::python::class_<FixedArray<V>>& cls)
{
    using Own = VecRegisterTraits<V>;
    Own::defArrayCross(cls);
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)",
                                                               boost::python::args("x"));
    bindBaseTypeProduct<V>(cls);
    Own::defArrayMatrixProducts(cls);
    bindBaseTypeScaling<V>(cls);
}

} // namespace Vexel

#endif
