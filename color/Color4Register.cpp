// The registration function of the Color4 classes for unsigned char and
// float.

#include "Color4RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Color4<unsigned char>> register_Color4<unsigned char>();
template boost::python::class_<Veriv::Color4<float>> register_Color4<float>();

} // namespace Vexel
