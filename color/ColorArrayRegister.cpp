// The registration functions of the one-dimensional color arrays for
// unsigned char and float.

#include "ColorArrayRegisterRows.h"

namespace Vexel {

template boost::python::class_<FixedArray<Veriv::Color3<unsigned char>>> register_Color3Array<unsigned char>();
template boost::python::class_<FixedArray<Veriv::Color3<float>>> register_Color3Array<float>();
template boost::python::class_<FixedArray<Veriv::Color4<unsigned char>>> register_Color4Array<unsigned char>();
template boost::python::class_<FixedArray<Veriv::Color4<float>>> register_Color4Array<float>();

} // namespace Vexel
