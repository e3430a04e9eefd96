// The Python classes M33d and M44d.

#include "MatrixRegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix33<double>> register_Matrix<Veriv::Matrix33<double>>();
template boost::python::class_<Veriv::Matrix44<double>> register_Matrix<Veriv::Matrix44<double>>();

} // namespace Vexel
