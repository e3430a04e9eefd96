// The box array classes Box3sArray, Box3iArray, Box3fArray, Box3dArray.

#include "BoxArrayRegisterRows.h"

namespace Vexel {

// Explicitly instantiates register_BoxArray for three-dimensional corners, one line per base type:
// short, int, float and double. The template's body must be visible here, which is why the header
// with its definition is included.
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec3<short>>>> register_BoxArray<Veriv::Vec3<short>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec3<int>>>> register_BoxArray<Veriv::Vec3<int>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec3<float>>>> register_BoxArray<Veriv::Vec3<float>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec3<double>>>> register_BoxArray<Veriv::Vec3<double>>();

} // namespace Vexel
