#ifndef VEXEL_PRIMITIVEARRAY_H
#define VEXEL_PRIMITIVEARRAY_H

#include <boost/python/class_fwd.hpp>

#include <core/FixedArray.h>

namespace Vexel {

// Creates the Python array class of the primitive element type T in the
// current module (PrimitiveArrayRegisterRows.h), one instance per row of the
// primitive array table.
template <class T>
boost::python::class_<FixedArray<T>> register_PrimitiveArray();

} // namespace Vexel

#endif
