#ifndef VEXEL_BOXARRAYREGISTERROWS_H
#define VEXEL_BOXARRAYREGISTERROWS_H

// The box array classes Box2sArray ... Box3dArray: register_BoxArray<B>,
// instantiated once per array row of the box class table. Every FixedArray
// member, then the corner views, the tuple assignment and the copies, which
// share the storage.

#include "BoxRegister.h"

#include <core/FixedArrayRegister.h>
#include <vec/CopyMethods.h>

#include "BoxArrayMembers.h"
#include "BoxClassName.h"

namespace Vexel {

template <class B>
boost::python::class_<FixedArray<B>> register_BoxArray()
{
    using V = BoxCorner<B>;
    using A = FixedArray<B>;
    boost::python::class_<A> cls = A::register_("Fixed length array of VERIV_NAMESPACE::Box");
    cls.add_property("min", &boxArrayMinView<V>);
    cls.add_property("max", &boxArrayMaxView<V>);
    cls.def("__setitem__", &setBoxArrayItem<V>);
    bindCopyMethods<A>(cls);
    return cls;
}

} // namespace Vexel

#endif
