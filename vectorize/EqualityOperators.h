#ifndef VEXEL_EQUALITYOPERATORS_H
#define VEXEL_EQUALITYOPERATORS_H

// == and != of an array class, element by element, as an IntArray of 0 and 1.

#include <boost/python/args.hpp>

#include "BindVectorizedMethod.h"
#include "OperationFunctors.h"

namespace Vexel {

template <class T, class Cls>
void bindEqualityOperators(Cls& cls)
{
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_eq<T, T, int>, ScalarOrArrayVariants>(cls, "__eq__", "self==x", x);
    bindVectorizedMethod<op_ne<T, T, int>, ScalarOrArrayVariants>(cls, "__ne__", "self!=x", x);
}

} // namespace Vexel

#endif
