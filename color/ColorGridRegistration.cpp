// The registration function of the color grids for unsigned char and float,
// and the grid template for its element types: the two colors and the
// primitive grids of masks (int) and channel views (unsigned char, float),
// whose classes the host module registers.

#include "Color4Array2DRegisterRows.h"

namespace Vexel {

template boost::python::class_<FixedArray2D<Veriv::Color4<unsigned char>>> register_Color4Array2D<unsigned char>();
template boost::python::class_<FixedArray2D<Veriv::Color4<float>>> register_Color4Array2D<float>();

template class FixedArray2D<Veriv::Color4<unsigned char>>;
template class FixedArray2D<Veriv::Color4<float>>;
template class FixedArray2D<unsigned char>;
template class FixedArray2D<float>;
template class FixedArray2D<int>;

} // namespace Vexel
