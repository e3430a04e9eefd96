// The Python classes M33f and M44f.

#include "MatrixRegisterRows.h"

namespace Vexel {

template boost::python::class_<Veriv::Matrix33<float>> register_Matrix<Veriv::Matrix33<float>>();
template boost::python::class_<Veriv::Matrix44<float>> register_Matrix<Veriv::Matrix44<float>>();

} // namespace Vexel
