#ifndef VERIV_MATRIXEIGENSOLVER_H
#define VERIV_MATRIXEIGENSOLVER_H

// The symmetric eigensolver over Eigen: the definition of
// jacobiEigenSolverValues (MatrixEigen.h), included only by the files that
// instantiate it, MatrixEigen33.cpp, MatrixEigen44Float.cpp and
// MatrixEigen44Double.cpp (the 4x4 solver is the heavy one to compile).

#include "MatrixEigen.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>

#include <limits>

namespace Veriv {

template <template <class> class M, class T>
void jacobiEigenSolverValues(const M<T>& A, T* eigenvalues, M<T>& Q)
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
