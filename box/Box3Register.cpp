// The Python classes Box3s, Box3i, Box3f, Box3d, rows in definition order:
// as the Box2 classes, with the products with M44f and M44d after the
// comparisons, the array form of intersects and the copies.

#include "BoxRegister.h"

#include <vec/CopyMethods.h>
#include <veriv/Matrix44.h>

#include "BoxMatrixProducts.h"
#include "BoxRegisterRows.h"

namespace Vexel {

namespace bp = boost::python;

template <class V>
bp::class_<Veriv::Box<V>> register_Box3()
{
    bp::class_<Veriv::Box<V>> cls(pythonClassName<Veriv::Box<V>>());
    bindBoxConstructors(cls);
    bindBoxEquality(cls);
    cls.def("__mul__", &boxTimesMatrix<V, float>);
    cls.def("__mul__", &boxTimesMatrix<V, double>);
    cls.def("__imul__", &boxTimesMatrixInPlace<V, float>);
    cls.def("__imul__", &boxTimesMatrixInPlace<V, double>);
    bindBoxCorners(cls);
    cls.def("__repr__", &boxRepr<V>);
    bindBoxOperations<V, true>(cls);
    bindCopyMethods<Veriv::Box<V>>(cls);
    return cls;
}

template bp::class_<Veriv::Box<Veriv::Vec3<short>>> register_Box3<Veriv::Vec3<short>>();
template bp::class_<Veriv::Box<Veriv::Vec3<int>>> register_Box3<Veriv::Vec3<int>>();
template bp::class_<Veriv::Box<Veriv::Vec3<float>>> register_Box3<Veriv::Vec3<float>>();
template bp::class_<Veriv::Box<Veriv::Vec3<double>>> register_Box3<Veriv::Vec3<double>>();

} // namespace Vexel
