// The symmetric eigensolver for the 4x4 matrix of double.

#include "MatrixEigenSolver.h"

namespace Veriv {

template void jacobiEigenSolverValues<Matrix44, double>(const Matrix44<double>&, double*, Matrix44<double>&);

} // namespace Veriv
