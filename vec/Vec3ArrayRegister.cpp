/*
 * Builds the Python class of a float or double Vec3 array: it takes the class object that
 * FixedArray's registration returns, adds members to it in steps and hands it back. Component
 * views, tuple assignment and reductions are bound as plain functions, while arithmetic and vector
 * methods are bound from functors. Boost.Python tries overloads of one name newest first, so the
 * order of the steps decides which overload sees an argument first.
 */
#include "Vec3ArrayRegister.h"

#include <boost/python.hpp>

#include <core/FixedArrayRegister.h>
#include <vectorize/ArithmeticOperators.h>
#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/EqualityOperators.h>
#include <vectorize/OperationFunctors.h>
#include <veriv/Matrix44.h>

#include "CopyMethods.h"
#include "Vec3ArrayComponent.h"
#include "Vec3ArrayReductions.h"
#include "Vec3ArraySetItem.h"
#include "VecOperationFunctors.h"

namespace Vexel {

namespace {

// The products and quotients with the base type and the point transforms.
template <class T, class Cls>
void bindBaseTypeAndMatrixOperators(Cls& cls)
{
    using V = Veriv::Vec3<T>;
    const auto x = boost::python::args("x");
    // An operand of `*` is offered to the double matrix, then the float matrix, then this base
    // type product, the reverse of the binding order.
    bindVectorizedMethod<op_mul<V, T, V>, ScalarOrArrayVariants>(cls, "__mul__", "self*x", x);
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<float>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    bindVectorizedMethod<op_mul<V, Veriv::Matrix44<double>, V>, ScalarOnlyVariants>(cls, "__mul__", "self*x", x);
    // Scaling by a number commutes, so x*self can use the functor of self*x unchanged.
    bindVectorizedMethod<op_mul<V, T, V>, ScalarOrArrayVariants>(cls, "__rmul__", "x*self", x);
    bindVectorizedMethod<op_imul<V, T>, ScalarOrArrayVariants>(cls, "__imul__", "self*=x", x);
    bindVectorizedMethod<op_div<V, T, V>, ScalarOrArrayVariants>(cls, "__div__", "self/x", x);
    // Python 3 looks up __truediv__ for `/`, Python 2 by default __div__; both names get the same
    // functor.
    bindVectorizedMethod<op_div<V, T, V>, ScalarOrArrayVariants>(cls, "__truediv__", "self/x", x);
    bindVectorizedMethod<op_idiv<V, T>, ScalarOrArrayVariants>(cls, "__idiv__", "self/=x", x);
    bindVectorizedMethod<op_idiv<V, T>, ScalarOrArrayVariants>(cls, "__itruediv__", "self/=x", x);
}

} // namespace

template <class T>
boost::python::class_<FixedArray<Veriv::Vec3<T>>> register_Vec3Array()
{
    using V = Veriv::Vec3<T>;
    auto cls = FixedArray<V>::register_("Fixed length array of VERIV_NAMESPACE::Vec3");
    // Only getters are given, so a.x cannot be assigned, but writing to the view changes the
    // elements. With stride 1, y of element 2 is at 1 + 2 * 3 = 7 in component storage.
    cls.add_property("x", &vec3ArrayComponent<T, 0>);
    cls.add_property("y", &vec3ArrayComponent<T, 1>);
    cls.add_property("z", &vec3ArrayComponent<T, 2>);
    cls.def("__setitem__", &vec3ArraySetItemTuple<T>);
    cls.def("min", &vec3ArrayMin<T>);
    cls.def("max", &vec3ArrayMax<T>);
    cls.def("bounds", &vec3ArrayBounds<T>);

    bindArithmeticOperators<V>(cls);
    bindEqualityOperators<V>(cls);

    bindVectorizedMethod<op_vecLength<V>>(cls, "length", "");
    bindVectorizedMethod<op_vecLength2<V>>(cls, "length2", "");
    bindVectorizedMethod<op_vecNormalize<V>>(cls, "normalize", "");
    bindVectorizedMethod<op_vecNormalized<V>>(cls, "normalized", "");

    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_vec3Cross<T>, ScalarOrArrayVariants>(cls, "cross", "return the cross product of (self,x)", x);
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)", x);
    bindBaseTypeAndMatrixOperators<T>(cls);

    bindCopyMethods<FixedArray<V>>(cls);
    return cls;
}

// The header only declares the template, so other source files link to these instantiations.
template boost::python::class_<FixedArray<Veriv::Vec3<float>>> register_Vec3Array<float>();
template boost::python::class_<FixedArray<Veriv::Vec3<double>>> register_Vec3Array<double>();

} // namespace Vexel
