// The box array classes Box2sArray, Box2iArray, Box2fArray, Box2dArray.

#include "BoxArrayRegisterRows.h"

namespace Vexel {

// Explicitly instantiates register_BoxArray for two-dimensional corners, one line per base type:
// short, int, float and double. An explicit instantiation emits its function in this translation
// unit even if nothing here calls it.
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec2<short>>>> register_BoxArray<Veriv::Vec2<short>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec2<int>>>> register_BoxArray<Veriv::Vec2<int>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec2<float>>>> register_BoxArray<Veriv::Vec2<float>>();
template boost::python::class_<FixedArray<Veriv::Box<Veriv::Vec2<double>>>> register_BoxArray<Veriv::Vec2<double>>();

} // namespace Vexel
