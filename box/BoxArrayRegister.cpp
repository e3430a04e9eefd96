// The box array classes Box2sArray ... Box3dArray: every FixedArray member,
// then the corner views, the tuple assignment and the copies, which share
// the storage.

#include "BoxRegister.h"

#include <core/FixedArrayRegister.h>
#include <vec/CopyMethods.h>

#include "BoxArrayMembers.h"
#include "BoxClassName.h"

namespace Vexel {

namespace bp = boost::python;

template <class V>
bp::class_<FixedArray<Veriv::Box<V>>> register_BoxArray()
{
    using A = FixedArray<Veriv::Box<V>>;
    bp::class_<A> cls = A::register_("Fixed length array of VERIV_NAMESPACE::Box");
    cls.add_property("min", &boxArrayMinView<V>);
    cls.add_property("max", &boxArrayMaxView<V>);
    cls.def("__setitem__", &setBoxArrayItem<V>);
    bindCopyMethods<A>(cls);
    return cls;
}

#define VEXEL_INSTANTIATE_BOX_ARRAY(Dimension, BaseType, Name) \
    template bp::class_<FixedArray<Veriv::Box<Veriv::Vec##Dimension<BaseType>>>> \
    register_BoxArray<Veriv::Vec##Dimension<BaseType>>();

VEXEL_BOX_CLASSES(VEXEL_INSTANTIATE_BOX_ARRAY)

#undef VEXEL_INSTANTIATE_BOX_ARRAY

} // namespace Vexel
