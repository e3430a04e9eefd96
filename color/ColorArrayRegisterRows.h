#ifndef VEXEL_COLORARRAYREGISTERROWS_H
#define VEXEL_COLORARRAYREGISTERROWS_H

// The Python classes of the one-dimensional color arrays:
// register_ColorArray<C>, C a Color3 or Color4. The array template's
// members and one read-only channel view per channel, r, g, b (and a).
// They have no arithmetic of their own: element-wise work runs through the
// views.

#include <boost/python/class.hpp>

#include <utility>

#include <core/FixedArrayRegister.h>

#include "ColorChannelView.h"
#include "ColorRegister.h"
#include "ColorTraits.h"

namespace Vexel {

template <class C, int... Channel>
void bindArrayChannelViews(boost::python::class_<FixedArray<C>>& cls, std::integer_sequence<int, Channel...>)
{
    static const char* const names[] = {"r", "g", "b", "a"};
    (cls.add_property(names[Channel], arrayChannelView<C, Channel>), ...);
}

template <class C>
boost::python::class_<FixedArray<C>> register_ColorArray()
{
    auto cls = FixedArray<C>::register_(VecTraits<C>::arrayDoc);
    bindArrayChannelViews(cls, std::make_integer_sequence<int, C::dimensions()>());
    return cls;
}

} // namespace Vexel

#endif
