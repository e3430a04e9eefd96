// The Python class M44f.

#include "Matrix44RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix44<float>> register_Matrix44<float>();

} // namespace Vexel
