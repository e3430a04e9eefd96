// The Python class M33d.

#include "Matrix33RegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix33<double>> register_Matrix33<double>();

} // namespace Vexel
