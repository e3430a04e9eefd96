// The symmetric eigensolver for the 3x3 matrices of float and double.

#include "MatrixEigenSolver.h"

namespace Veriv {

template void jacobiEigenSolverValues<Matrix33, float>(const Matrix33<float>&, float*, Matrix33<float>&);
template void jacobiEigenSolverValues<Matrix33, double>(const Matrix33<double>&, double*, Matrix33<double>&);

} // namespace Veriv
