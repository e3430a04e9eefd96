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

#include <limits>

namespace Veriv {

// The decomposition proper, writing the n values to singular[0..n-1]. It is
// compiled once, in MatrixSvd.cpp, for the 3x3 and 4x4 matrices of float
// and double.
template <template <class> class M, class T>
void jacobiSVDValues(const M<T>& A, M<T>& U, T* singular, M<T>& V, T tol, bool forcePositiveDeterminant);

extern template void jacobiSVDValues<Matrix33, float>(const Matrix33<float>&, Matrix33<float>&, float*,
                                                      Matrix33<float>&, float, bool);
extern template void jacobiSVDValues<Matrix33, double>(const Matrix33<double>&, Matrix33<double>&, double*,
                                                       Matrix33<double>&, double, bool);
extern template void jacobiSVDValues<Matrix44, float>(const Matrix44<float>&, Matrix44<float>&, float*,
                                                      Matrix44<float>&, float, bool);
extern template void jacobiSVDValues<Matrix44, double>(const Matrix44<double>&, Matrix44<double>&, double*,
                                                       Matrix44<double>&, double, bool);

template <template <class> class M, class T, class S>
void jacobiSVD(const M<T>& A, M<T>& U, S& singular, M<T>& V, T tol = std::numeric_limits<T>::epsilon(),
               bool forcePositiveDeterminant = false)
{
    constexpr int n = M<T>::dimensions();
    T values[n];
    jacobiSVDValues(A, U, values, V, tol, forcePositiveDeterminant);
    for (int i = 0; i < n; ++i)
        singular[i] = values[i];
}

} // namespace Veriv

#endif
