#ifndef VEXEL_VECARRAYBASETYPEOPERATORS_H
#define VEXEL_VECARRAYBASETYPEOPERATORS_H

// The vectorized products and quotients of a vector array with its base
// type T (a number or an array of T). A family's registration lists its
// own rows between the two parts: the product first, then whatever more
// __mul__ overloads it has, then the reflected, in-place and division forms.

#include <boost/python/args.hpp>

#include <vectorize/BindVectorizedMethod.h>
#include <vectorize/OperationFunctors.h>

namespace Vexel {

template <class V, class Cls>
void bindBaseTypeProduct(Cls& cls)
{
    using T = typename V::BaseType;
    bindVectorizedMethod<op_mul<V, T, V>, ScalarOrArrayVariants>(cls, "__mul__", "self*x", boost::python::args("x"));
}

template <class V, class Cls>
void bindBaseTypeScaling(Cls& cls)
{
    using T = typename V::BaseType;
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_mul<V, T, V>, ScalarOrArrayVariants>(cls, "__rmul__", "x*self", x);
    bindVectorizedMethod<op_imul<V, T>, ScalarOrArrayVariants>(cls, "__imul__", "self*=x", x);
    bindVectorizedMethod<op_div<V, T, V>, ScalarOrArrayVariants>(cls, "__div__", "self/x", x);
    bindVectorizedMethod<op_div<V, T, V>, ScalarOrArrayVariants>(cls, "__truediv__", "self/x", x);
    bindVectorizedMethod<op_idiv<V, T>, ScalarOrArrayVariants>(cls, "__idiv__", "self/=x", x);
    bindVectorizedMethod<op_idiv<V, T>, ScalarOrArrayVariants>(cls, "__itruediv__", "self/=x", x);
}

} // namespace Vexel

#endif
