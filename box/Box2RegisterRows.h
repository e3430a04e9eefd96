#ifndef VEXEL_BOX2REGISTERROWS_H
#define VEXEL_BOX2REGISTERROWS_H

// The Python classes Box2s, Box2i, Box2f, Box2d, rows in definition order.

#include "BoxRegister.h"

#include "BoxRegisterRows.h"

namespace Vexel {

template <class V>
boost::python::class_<Veriv::Box<V>> register_Box2()
{
    namespace bp = boost::python;
    bp::class_<Veriv::Box<V>> cls(pythonClassName<Veriv::Box<V>>());
    bindBoxConstructors(cls);
    bindBoxCorners(cls);
    bindBoxEquality(cls);
    cls.def("__repr__", &boxRepr<V>);
    bindBoxOperations<V, false>(cls);
    return cls;
}

} // namespace Vexel

#endif
