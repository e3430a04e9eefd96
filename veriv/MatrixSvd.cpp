// The Jacobi singular value decomposition over Eigen, instantiated here
// alone: the rest of the library sees only its declaration (MatrixSvd.h).

#include "MatrixSvd.h"

#include <Eigen/Core>
#include <Eigen/LU> // determinant()
#include <Eigen/SVD>

namespace Veriv {

// Decomposes a 3x3 or 4x4 matrix by copying it into an Eigen matrix, running the Jacobi solver on
// it, optionally moving reflections into the last value, and writing the factors back. Outputs are
// written only after the input has been copied, so U or V may be the same object as A.
template <template <class> class M, class T>
void jacobiSVDValues(const M<T>& A, M<T>& U, T* singular, M<T>& V, T tol, bool forcePositiveDeterminant)
{
    constexpr int n = M<T>::dimensions();
    using EigenMatrix = Eigen::Matrix<T, n, n, Eigen::RowMajor>;
    const EigenMatrix a = Eigen::Map<const EigenMatrix>(&A.x[0][0]);
    const bool finite = a.allFinite();
    Eigen::JacobiSVD<EigenMatrix, Eigen::NoQRPreconditioner> svd;
    svd.setThreshold(tol);
    if (finite)
        svd.compute(a, Eigen::ComputeFullU | Eigen::ComputeFullV);
    // The finite test comes first because info() may be asked only after compute() has run.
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
        // An orthonormal matrix has determinant +1 or -1, so the sign alone reveals a reflection.
        // Negating the last column together with its value leaves U * diag(S) * V^T unchanged.
        if (u.determinant() < T(0))
        {
            u.col(n - 1) = -u.col(n - 1);
            values[n - 1] = -values[n - 1];
        }
        // If both factors reflect, the value flips twice: 2 becomes -2, then 2 again.
        if (v.determinant() < T(0))
        {
            v.col(n - 1) = -v.col(n - 1);
            values[n - 1] = -values[n - 1];
        }
    }
    // The row-major map matches x[row][column], so no transposition is needed.
    Eigen::Map<EigenMatrix>(&U.x[0][0]) = u;
    Eigen::Map<EigenMatrix>(&V.x[0][0]) = v;
    for (int i = 0; i < n; ++i)
        singular[i] = values[i];
}

template void jacobiSVDValues<Matrix33, float>(const Matrix33<float>&, Matrix33<float>&, float*, Matrix33<float>&,
                                               float, bool);
template void jacobiSVDValues<Matrix33, double>(const Matrix33<double>&, Matrix33<double>&, double*,
                                                Matrix33<double>&, double, bool);
template void jacobiSVDValues<Matrix44, float>(const Matrix44<float>&, Matrix44<float>&, float*, Matrix44<float>&,
                                               float, bool);
template void jacobiSVDValues<Matrix44, double>(const Matrix44<double>&, Matrix44<double>&, double*,
                                                Matrix44<double>&, double, bool);

} // namespace Veriv
