#ifndef VERIV_MATRIXEIGEN_H
#define VERIV_MATRIXEIGEN_H

// Eigen decomposition of a symmetric 3x3 or 4x4 matrix: A = Q * diag(S) *
// Q^T, the columns of Q the orthonormal eigenvectors, in no promised order.
// Only the lower triangle of A is read. The iteration is bounded: input that
// is not finite, or that does not converge, gives NaN everywhere. S is any
// vector type indexed by []. A is unchanged.

#include "Matrix33.h"
#include "Matrix44.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>

#include <limits>

namespace Veriv {

template <template <class> class M, class T, class S>
void jacobiEigenSolver(const M<T>& A, S& eigenvalues, M<T>& Q)
{
    constexpr int n = M<T>::dimensions();
    using EigenMatrix = Eigen::Matrix<T, n, n, Eigen::RowMajor>;
    const EigenMatrix a = Eigen::Map<const EigenMatrix>(&A.x[0][0]);
    const bool finite = a.allFinite();
    Eigen::SelfAdjointEigenSolver<EigenMatrix> solver;
    if (finite)
        solver.compute(a, Eigen::ComputeEigenvectors);
    if (!finite || solver.info() != Eigen::Success)
    {
        const T nan = std::numeric_limits<T>::quiet_NaN();
        Q = M<T>(nan);
        for (int i = 0; i < n; ++i)
            eigenvalues[i] = nan;
        return;
    }
    Eigen::Map<EigenMatrix>(&Q.x[0][0]) = solver.eigenvectors();
    for (int i = 0; i < n; ++i)
        eigenvalues[i] = solver.eigenvalues()[i];
}

} // namespace Veriv

#endif
