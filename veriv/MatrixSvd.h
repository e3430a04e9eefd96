#ifndef VERIV_MATRIXSVD_H
#define VERIV_MATRIXSVD_H

// Singular value decomposition of a 3x3 or 4x4 matrix by two-sided Jacobi
// rotations: A = U * diag(S) * V^T, U and V orthonormal, the values by
// descending magnitude. With forcePositiveDeterminant false every value is
// >= 0 (U or V may hold a reflection); with it true det U = det V = +1 and
// only the last value may be negative. A is unchanged. Input that is not
// finite gives NaN everywhere. S is any vector type indexed by [].

#include "Matrix33.h"
#include "Matrix44.h"

#include <Eigen/Core>
#include <Eigen/SVD>

#include <limits>

namespace Veriv {

template <template <class> class M, class T, class S>
void jacobiSVD(const M<T>& A, M<T>& U, S& singular, M<T>& V, T tol = std::numeric_limits<T>::epsilon(),
               bool forcePositiveDeterminant = false)
{
    constexpr int n = M<T>::dimensions();
    using EigenMatrix = Eigen::Matrix<T, n, n, Eigen::RowMajor>;
    const EigenMatrix a = Eigen::Map<const EigenMatrix>(&A.x[0][0]);
    const bool finite = a.allFinite();
    Eigen::JacobiSVD<EigenMatrix, Eigen::NoQRPreconditioner> svd;
    svd.setThreshold(tol);
    if (finite)
        svd.compute(a, Eigen::ComputeFullU | Eigen::ComputeFullV);
    if (!finite || svd.info() != Eigen::Success)
    {
        const T nan = std::numeric_limits<T>::quiet_NaN();
        U = M<T>(nan);
        V = M<T>(nan);
        for (int i = 0; i < n; ++i)
            singular[i] = nan;
        return;
    }
    EigenMatrix u = svd.matrixU(), v = svd.matrixV();
    auto values = svd.singularValues();
    if (forcePositiveDeterminant)
    {
        if (u.determinant() < T(0))
        {
            u.col(n - 1) = -u.col(n - 1);
            values[n - 1] = -values[n - 1];
        }
        if (v.determinant() < T(0))
        {
            v.col(n - 1) = -v.col(n - 1);
            values[n - 1] = -values[n - 1];
        }
    }
    Eigen::Map<EigenMatrix>(&U.x[0][0]) = u;
    Eigen::Map<EigenMatrix>(&V.x[0][0]) = v;
    for (int i = 0; i < n; ++i)
        singular[i] = values[i];
}

} // namespace Veriv

#endif
