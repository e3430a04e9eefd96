#ifndef VEXEL_ORDERINGOPERATORS_H
#define VEXEL_ORDERINGOPERATORS_H

// < <= > >= of an array class, element by element, as an IntArray of 0 and 1.

#include <boost/python/args.hpp>

#include "BindVectorizedMethod.h"
#include "OperationFunctors.h"

namespace Vexel {

template <class T, class Cls>
void bindOrderingOperators(Cls& cls)
{
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_lt<T, T, int>, ScalarOrArrayVariants>(cls, "__lt__", "self<x", x);
    bindVectorizedMethod<op_le<T, T, int>, ScalarOrArrayVariants>(cls, "__le__", "self<=x", x);
    bindVectorizedMethod<op_gt<T, T, int>, ScalarOrArrayVariants>(cls, "__gt__", "self>x", x);
    bindVectorizedMethod<op_ge<T, T, int>, ScalarOrArrayVariants>(cls, "__ge__", "self>=x", x);
}

} // namespace Vexel

#endif
