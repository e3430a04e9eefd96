// The registration functions of the color classes for unsigned char and
// float.

#include "Color3RegisterRows.h"
#include "Color4RegisterRows.h"

namespace Vexel {

#define VEXEL_INSTANTIATE_COLOR_VALUES(T)                                                   \
    template boost::python::class_<Veriv::Color3<T>, boost::python::bases<Veriv::Vec3<T>>>  \
    register_Color3<T>();                                                                   \
    template boost::python::class_<Veriv::Color4<T>> register_Color4<T>();

VEXEL_INSTANTIATE_COLOR_VALUES(unsigned char)
VEXEL_INSTANTIATE_COLOR_VALUES(float)

#undef VEXEL_INSTANTIATE_COLOR_VALUES

} // namespace Vexel
