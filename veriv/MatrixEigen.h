#ifndef VERIV_MATRIXEIGEN_H
#define VERIV_MATRIXEIGEN_H

// Eigen decomposition of a symmetric 3x3 or 4x4 matrix: A = Q * diag(S) *
// Q^T, the columns of Q the orthonormal eigenvectors, in no promised order.
// Only the lower triangle of A is read. The iteration is bounded: input that
// is not finite, or that does not converge, gives NaN everywhere. S is any
// vector type indexed by []. A is unchanged.

#include "Matrix33.h"
#include "Matrix44.h"

namespace Veriv {

// The decomposition proper, writing the n eigenvalues to
// eigenvalues[0..n-1]. It is compiled once (MatrixEigenSolver.h) for the
// 3x3 and 4x4 matrices of float and double.
template <template <class> class M, class T>
void jacobiEigenSolverValues(const M<T>& A, T* eigenvalues, M<T>& Q);

extern template void jacobiEigenSolverValues<Matrix33, float>(const Matrix33<float>&, float*, Matrix33<float>&);
extern template void jacobiEigenSolverValues<Matrix33, double>(const Matrix33<double>&, double*, Matrix33<double>&);
extern template void jacobiEigenSolverValues<Matrix44, float>(const Matrix44<float>&, float*, Matrix44<float>&);
extern template void jacobiEigenSolverValues<Matrix44, double>(const Matrix44<double>&, double*, Matrix44<double>&);

template <template <class> class M, class T, class S>
void jacobiEigenSolver(const M<T>& A, S& eigenvalues, M<T>& Q)
{
    constexpr int n = M<T>::dimensions();
    T values[n];
    jacobiEigenSolverValues(A, values, Q);
    for (int i = 0; i < n; ++i)
        eigenvalues[i] = values[i];
}

} // namespace Veriv

#endif
