// The registration function of the color grids for unsigned char and float
// (the grid template itself is instantiated in GridTemplateRegister.cpp).

#include "Color4Array2DRegisterRows.h"

namespace Vexel {

template boost::python::class_<FixedArray2D<Veriv::Color4<unsigned char>>> register_Color4Array2D<unsigned char>();
template boost::python::class_<FixedArray2D<Veriv::Color4<float>>> register_Color4Array2D<float>();

} // namespace Vexel
