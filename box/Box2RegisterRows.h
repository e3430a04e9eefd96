#ifndef VEXEL_BOX2REGISTERROWS_H
#define VEXEL_BOX2REGISTERROWS_H

// The Python classes Box2s, Box2i, Box2f, Box2d, rows in definition order.

#include "BoxRegister.h"

#include "BoxRegisterRows.h"

namespace Vexel {

template <class B>
boost::python::class_<B> register_Box2()
{
    namespace bp = boost::python;
    using V = BoxCorner<B>;
    bp::class_<B> cls(pythonClassName<B>());
    bindBoxConstructors(cls);
    bindBoxCorners(cls);
    bindBoxEquality(cls);
    cls.def("__repr__", &boxRepr<V>);
    bindBoxOperations<V, false>(cls);
    return cls;
}

} // namespace Vexel

#endif
