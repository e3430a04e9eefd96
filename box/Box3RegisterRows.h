#ifndef VEXEL_BOX3REGISTERROWS_H
#define VEXEL_BOX3REGISTERROWS_H

// The Python classes Box3s, Box3i, Box3f, Box3d, rows in definition order:
// as the Box2 classes, with the products with M44f and M44d after the
// comparisons, the array form of intersects and the copies.

#include "BoxRegister.h"

#include <vec/CopyMethods.h>
#include <veriv/Matrix44.h>

#include "BoxMatrixProducts.h"
#include "BoxRegisterRows.h"

namespace Vexel {

template <class B>
boost::python::class_<B> register_Box3()
{
    namespace bp = boost::python;
    using V = BoxCorner<B>;
    bp::class_<B> cls(pythonClassName<B>());
    bindBoxConstructors(cls);
    bindBoxEquality(cls);
    cls.def("__mul__", &boxTimesMatrix<V, float>);
    cls.def("__mul__", &boxTimesMatrix<V, double>);
    cls.def("__imul__", &boxTimesMatrixInPlace<V, float>);
    cls.def("__imul__", &boxTimesMatrixInPlace<V, double>);
    bindBoxCorners(cls);
    cls.def("__repr__", &boxRepr<V>);
    bindBoxOperations<V, true>(cls);
    bindCopyMethods<B>(cls);
    return cls;
}

} // namespace Vexel

#endif
