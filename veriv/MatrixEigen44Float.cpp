// The symmetric eigensolver for the 4x4 matrix of float.

#include "MatrixEigenSolver.h"

namespace Veriv {

template void jacobiEigenSolverValues<Matrix44, float>(const Matrix44<float>&, float*, Matrix44<float>&);

} // namespace Veriv
