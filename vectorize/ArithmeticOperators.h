#ifndef VEXEL_ARITHMETICOPERATORS_H
#define VEXEL_ARITHMETICOPERATORS_H

// The arithmetic operator set of an array class: + - * / with the reflected
// + - *, negation, the in-place forms and reduce. Division answers to both
// names the interpreter may use, "__div__" and "__truediv__" (and their
// in-place forms), with the same overloads in the same order.

#include <boost/python/args.hpp>

#include <core/ArraySum.h>

#include "BindVectorizedMethod.h"
#include "OperationFunctors.h"

namespace Vexel {

template <class T, class Cls>
void bindArithmeticOperators(Cls& cls)
{
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_add<T, T, T>, ScalarOrArrayVariants>(cls, "__add__", "self+x", x);
    bindVectorizedMethod<op_add<T, T, T>, ScalarOnlyVariants>(cls, "__radd__", "x+self", x);
    bindVectorizedMethod<op_sub<T, T, T>, ScalarOrArrayVariants>(cls, "__sub__", "self-x", x);
    bindVectorizedMethod<op_rsub<T, T, T>, ScalarOnlyVariants>(cls, "__rsub__", "x-self", x);
    bindVectorizedMethod<op_mul<T, T, T>, ScalarOrArrayVariants>(cls, "__mul__", "self*x", x);
    bindVectorizedMethod<op_mul<T, T, T>, ScalarOnlyVariants>(cls, "__rmul__", "x*self", x);
    bindVectorizedMethod<op_div<T, T, T>, ScalarOrArrayVariants>(cls, "__div__", "self/x", x);
    bindVectorizedMethod<op_div<T, T, T>, ScalarOrArrayVariants>(cls, "__truediv__", "self/x", x);
    bindVectorizedMethod<op_neg<T, T>>(cls, "__neg__", "-x");
    bindVectorizedMethod<op_iadd<T, T>, ScalarOrArrayVariants>(cls, "__iadd__", "self+=x", x);
    bindVectorizedMethod<op_isub<T, T>, ScalarOrArrayVariants>(cls, "__isub__", "self-=x", x);
    bindVectorizedMethod<op_imul<T, T>, ScalarOrArrayVariants>(cls, "__imul__", "self*=x", x);
    bindVectorizedMethod<op_idiv<T, T>, ScalarOrArrayVariants>(cls, "__idiv__", "self/=x", x);
    bindVectorizedMethod<op_idiv<T, T>, ScalarOrArrayVariants>(cls, "__itruediv__", "self/=x", x);
    cls.def("reduce", &arraySum<T>);
}

} // namespace Vexel

#endif
