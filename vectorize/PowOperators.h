/*
 * Binds elementwise power to an array class, for element types that are neither bool nor integral.
 */
#ifndef VEXEL_POWOPERATORS_H
#define VEXEL_POWOPERATORS_H

// The power operator set of a floating array class.

#include <boost/python/args.hpp>

#include "BindVectorizedMethod.h"
#include "OperationFunctors.h"

namespace Vexel {

template <class T, class Cls>
void bindPowOperators(Cls& cls)
{
    const auto x = boost::python::args("x");
    bindVectorizedMethod<op_pow<T, T, T>, ScalarOrArrayVariants>(cls, "__pow__", "self**x", x);
    // An array on the left is served by its own __pow__, so the reflected form takes only a scalar
    // x.
    bindVectorizedMethod<op_rpow<T, T, T>, ScalarOnlyVariants>(cls, "__rpow__", "x**self", x);
    bindVectorizedMethod<op_ipow<T, T>, ScalarOrArrayVariants>(cls, "__ipow__", "x**=self", x);
}

} // namespace Vexel

#endif
