// The Python class M44d.

#include "Matrix44RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix44<double>> register_Matrix44<double>();

} // namespace Vexel
