#ifndef VEXEL_VEC2REGISTERTRAITS_H
#define VEXEL_VEC2REGISTERTRAITS_H

// The rows the Vec2 classes and arrays have of their own (see
// VecRegisterTraits.h): the constructor from two range-tested numbers, no
// constructor shortcut, the operator order of its own, the cross products,
// closestVertex, the products with the 3x3 matrices, the cross product as
// `%` and the arrays' assignment of a list to an element.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/BindVectorizedMethod.h>
#include <veriv/Vec2.h>

#include "Vec2Construction.h"
#include "Vec2Cross.h"
#include "Vec2MatrixProducts.h"
#include "Vec2Traits.h"
#include "VecArray.h"
#include "VecGeometry.h"
#include "VecRegisterTraits.h"

namespace Vexel {

template <class T>
struct VecRegisterTraits<Veriv::Vec2<T>> : VecRegisterDefaults<Veriv::Vec2<T>>
{
    using V = Veriv::Vec2<T>;

    static constexpr auto fromComponents = &vec2FromNumbers<V>;
    static constexpr bool takesConstructorShortcut = false;
    static constexpr VecOperatorOrder operatorOrder = VecOperatorOrder::vec2;
    static constexpr bool arraySetsItemsFromLists = true;

    static void defCross(boost::python::class_<V>& cls)
    {
        cls.def("cross", &vec2Cross<T>, "v1.cross(v2) right handed cross product");
        cls.def("cross", &vec2CrossArray<T>, "v1.cross(v2) right handed array cross product");
    }

    static void defClosestVertex(boost::python::class_<V>& cls) { cls.def("closestVertex", &vecClosestVertex<V>); }

    static void defMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__mul__", &vec2MulMatrix33<T, float>);
        cls.def("__mul__", &vec2MulMatrix33<T, double>);
    }

    static void defInPlaceMatrixProducts(boost::python::class_<V>& cls)
    {
        cls.def("__imul__", &vec2IMulMatrix33<T, float>);
        cls.def("__imul__", &vec2IMulMatrix33<T, double>);
    }

    static void defProductOperators(boost::python::class_<V>& cls) { cls.def("__mod__", &vec2Cross<T>); }

    static void defArrayCross(boost::python::class_<FixedArray<V>>& cls)
    {
        bindVectorizedMethod<op_vec2Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)",
                                                                     boost::python::args("x"));
    }
};

} // namespace Vexel

#endif
