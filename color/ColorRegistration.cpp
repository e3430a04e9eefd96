// The registration functions of the color family for unsigned char and
// float, and the grid template for its element types: the two colors and
// the primitive grids of masks (int) and channel views (unsigned char,
// float), whose classes the host module registers.

#include "Color3RegisterRows.h"
#include "Color4Array2DRegisterRows.h"
#include "Color4RegisterRows.h"
#include "ColorArrayRegisterRows.h"

namespace Vexel {

#define VEXEL_INSTANTIATE_COLOR_FAMILY(T)                                                       \
    template boost::python::class_<Veriv::Color3<T>, boost::python::bases<Veriv::Vec3<T>>>      \
    register_Color3<T>();                                                                       \
    template boost::python::class_<Veriv::Color4<T>> register_Color4<T>();                      \
    template boost::python::class_<FixedArray<Veriv::Color3<T>>> register_Color3Array<T>();     \
    template boost::python::class_<FixedArray<Veriv::Color4<T>>> register_Color4Array<T>();     \
    template boost::python::class_<FixedArray2D<Veriv::Color4<T>>> register_Color4Array2D<T>(); \
    template class FixedArray2D<Veriv::Color4<T>>;                                              \
    template class FixedArray2D<T>;

VEXEL_INSTANTIATE_COLOR_FAMILY(unsigned char)
VEXEL_INSTANTIATE_COLOR_FAMILY(float)

#undef VEXEL_INSTANTIATE_COLOR_FAMILY

template class FixedArray2D<int>;

} // namespace Vexel
