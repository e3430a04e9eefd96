#ifndef VEXEL_COLORARRAYREGISTERROWS_H
#define VEXEL_COLORARRAYREGISTERROWS_H

// The Python classes of the one-dimensional color arrays: the array
// template's members and one read-only channel view per channel. They have
// no arithmetic of their own: element-wise work runs through the views.

#include <boost/python/class.hpp>

#include <core/FixedArrayRegister.h>

#include "ColorChannelView.h"
#include "ColorRegister.h"
#include "ColorTraits.h"

namespace Vexel {

template <class T>
boost::python::class_<FixedArray<Veriv::Color3<T>>> register_Color3Array()
{
    using C = Veriv::Color3<T>;
    auto cls = FixedArray<C>::register_(VecTraits<C>::arrayDoc);
    cls.add_property("r", arrayChannelView<C, 0>);
    cls.add_property("g", arrayChannelView<C, 1>);
    cls.add_property("b", arrayChannelView<C, 2>);
    return cls;
}

template <class T>
boost::python::class_<FixedArray<Veriv::Color4<T>>> register_Color4Array()
{
    using C = Veriv::Color4<T>;
    auto cls = FixedArray<C>::register_(VecTraits<C>::arrayDoc);
    cls.add_property("r", arrayChannelView<C, 0>);
    cls.add_property("g", arrayChannelView<C, 1>);
    cls.add_property("b", arrayChannelView<C, 2>);
    cls.add_property("a", arrayChannelView<C, 3>);
    return cls;
}

} // namespace Vexel

#endif
