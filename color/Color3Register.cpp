// The registration function of the Color3 classes for unsigned char and
// float.

#include "Color3RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Color3<unsigned char>, boost::python::bases<Veriv::Vec3<unsigned char>>>
register_Color3<unsigned char>();
template boost::python::class_<Veriv::Color3<float>, boost::python::bases<Veriv::Vec3<float>>> register_Color3<float>();

} // namespace Vexel
