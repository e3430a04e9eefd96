// The Python class M33f.

#include "Matrix33RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix33<float>> register_Matrix33<float>();

} // namespace Vexel
