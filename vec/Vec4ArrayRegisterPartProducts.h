#ifndef VEXEL_VEC4ARRAYREGISTERPARTPRODUCTS_H
#define VEXEL_VEC4ARRAYREGISTERPARTPRODUCTS_H

// The product rows of the Vec4 arrays (see Vec4ArrayRegisterRows.h): the
// inner product, then the products and quotients with the base type.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <vectorize/BindVectorizedMethod.h>
#include <veriv/Vec4.h>

#include "VecArray.h"
#include "VecArrayBaseTypeOperators.h"
#include "VecOperationFunctors.h"

namespace Vexel {

template <class T>
void register_Vec4ArrayPartProducts(boost::python::class_<FixedArray<Veriv::Vec4<T>>>& cls)
{
    using V = Veriv::Vec4<T>;
    bindVectorizedMethod<op_vecDot<V>, ScalarOrArrayVariants>(cls, "dot", "return the inner product of (self,x)",
                                                               boost::python::args("x"));
    bindBaseTypeProduct<V>(cls);
    bindBaseTypeScaling<V>(cls);
}

} // namespace Vexel

#endif
