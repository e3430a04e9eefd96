// The grid template for its element types: the two colors and the
// primitive grids of masks (int) and channel views (unsigned char, float),
// whose classes the host module registers. Every member the color grids'
// registration sees is instantiated here.

#include "Color4Array2DRegisterRows.h"
#include "ColorClassTable.h"

namespace Vexel {

template class FixedArray2D<Veriv::Color4<unsigned char>>;
template class FixedArray2D<Veriv::Color4<float>>;
template class FixedArray2D<unsigned char>;
template class FixedArray2D<float>;
template class FixedArray2D<int>;

} // namespace Vexel
