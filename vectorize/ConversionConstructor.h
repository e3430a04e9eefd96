#ifndef VEXEL_CONVERSIONCONSTRUCTOR_H
#define VEXEL_CONVERSIONCONSTRUCTOR_H

// A constructor of the array class of T from an array of S: new storage,
// each element converted from the source element at the same index.

#include <boost/python/init.hpp>

#include <core/FixedArray.h>

namespace Vexel {

template <class T, class S, class Cls>
void bindConversionConstructor(Cls& cls)
{
    cls.def(boost::python::init<const FixedArray<S>&>("copy contents of other array into this one"));
}

} // namespace Vexel

#endif
