#ifndef VEXEL_MODOPERATORS_H
#define VEXEL_MODOPERATORS_H

// The remainder operator set of an integer array class.

#include <boost/python/args.hpp>

#include "BindVectorizedMethod.h"
#include "OperationFunctors.h"

namespace Vexel {

template <class T, class Cls>
void bindModOperators(Cls& cls)
{
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_mod<T, T, T>, ScalarOrArrayVariants>(cls, "__mod__", "self%x", x);
    bindVectorizedMethod<op_imod<T, T>, ScalarOrArrayVariants>(cls, "__imod__", "self%=x", x);
}

} // namespace Vexel

#endif
