#ifndef VERIV_MATRIXSQUARE_H
#define VERIV_MATRIXSQUARE_H

// What the 3x3 and 4x4 matrices share: element-wise arithmetic, tolerant
// comparison, transposition, the product, the determinant and both
// inversions. M derives from MatrixSquare<M, T, N> and holds nothing but
// T x[N][N], row by row; it provides plainMinorOf(row, column), the
// determinant of the submatrix without that row and column by its formula.
//
// The determinant and both inversions do not depend on the scale of the
// matrix (MatrixRangeScaling.h): a matrix with an element outside the
// product range, or (determinant, adjugate inverse) whose determinant is
// not normal, is scaled by powers of two first and its result scaled back.
// A matrix with NaN or an infinity is never scaled.
//
// Inversion:
//   invert/inverse     the adjugate divided by the determinant; singular
//                      when the determinant is 0, when dividing an adjugate
//                      element by it overflows, or when an element of the
//                      inverse scaled back overflows;
//   gjInvert/gjInverse Gauss-Jordan elimination pivoting on the largest
//                      element of each column (of the scaled matrix, where
//                      it is scaled); singular when that is 0. Elements of
//                      the inverse that overflow are infinite.
// A singular matrix throws SingMatrixExc "Cannot invert singular matrix."
// when singExc is true and inverts to the identity otherwise. The in-place
// forms change the matrix only once the inverse exists.

#include "MatrixRangeScaling.h"
#include "VerivExc.h"

#include <zid/ZidThrow.h>
#include "VerivLimits.h"
#include "VerivScalarMath.h"

#include <cmath>
#include <utility>

namespace Veriv {

inline constexpr const char* singularMatrixMessage = "Cannot invert singular matrix.";

template <class M, class T, int N>
class MatrixSquare
{
  public:
    using BaseType = T;

    static constexpr int dimensions() { return N; }

    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }

    // The i-th of the indices kept when index skipped is left out, chosen by
    // comparison: a skipped index below 0 acts as 0, one above N - 1 as N - 1.
    static constexpr int keptIndex(int skipped, int i) { return i + (skipped <= i); }

    void makeIdentity()
    {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                self().x[r][c] = r == c ? T(1) : T(0);
    }

    const M& setValue(const M& m) { return self() = m; }

    bool operator==(const M& m) const
    {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (!(self().x[r][c] == m.x[r][c]))
                    return false;
        return true;
    }
    bool operator!=(const M& m) const { return !(*this == m); }

    bool equalWithAbsError(const M& m, T e) const
    {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (!Veriv::equalWithAbsError(self().x[r][c], m.x[r][c], e))
                    return false;
        return true;
    }
    bool equalWithRelError(const M& m, T e) const
    {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (!Veriv::equalWithRelError(self().x[r][c], m.x[r][c], e))
                    return false;
        return true;
    }

    // Element-wise forms.
    template <class F>
    M& apply(F f)
    {
        for (auto& row : self().x)
            for (T& e : row)
                e = f(e);
        return self();
    }
    template <class F>
    M& apply(const M& m, F f)
    {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                self().x[r][c] = f(self().x[r][c], m.x[r][c]);
        return self();
    }

    const M& operator+=(const M& m) { return apply(m, [](T a, T b) { return a + b; }); }
    const M& operator+=(T s) { return apply([s](T a) { return a + s; }); }
    const M& operator-=(const M& m) { return apply(m, [](T a, T b) { return a - b; }); }
    const M& operator-=(T s) { return apply([s](T a) { return a - s; }); }
    const M& operator*=(T s) { return apply([s](T a) { return a * s; }); }
    const M& operator/=(T s) { return apply([s](T a) { return a / s; }); }
    const M& negate() { return apply([](T a) { return -a; }); }

    M operator+(const M& m) const { return M(self()) += m; }
    M operator-(const M& m) const { return M(self()) -= m; }
    M operator*(T s) const { return M(self()) *= s; }
    M operator/(T s) const { return M(self()) /= s; }
    M operator-() const { return M(self()).negate(); }

    // c = a * b, rows of a against columns of b; c may be a or b.
    static void multiply(const M& a, const M& b, M& c)
    {
        M r(T(0));
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
            {
                T sum = a.x[i][0] * b.x[0][j];
                for (int k = 1; k < N; ++k)
                    sum = sum + a.x[i][k] * b.x[k][j];
                r.x[i][j] = sum;
            }
        c = r;
    }
    M operator*(const M& m) const
    {
        M r;
        multiply(self(), m, r);
        return r;
    }
    const M& operator*=(const M& m)
    {
        multiply(self(), m, self());
        return self();
    }

    const M& transpose()
    {
        for (int r = 0; r < N; ++r)
            for (int c = r + 1; c < N; ++c)
                std::swap(self().x[r][c], self().x[c][r]);
        return self();
    }
    M transposed() const { return M(self()).transpose(); }

    // The cofactor of element (r, c): its minor with the sign (-1)^(r+c),
    // by the formula, unscaled.
    T cofactor(int r, int c) const
    {
        const T minor = self().plainMinorOf(r, c);
        return (r + c) % 2 == 0 ? minor : -minor;
    }

    T determinant() const
    {
        return detail::determinantInRange(self(), [](const M& m) { return m.plainDeterminant(); });
    }

    // Expansion along row 0, unscaled.
    T plainDeterminant() const
    {
        T sum = self().x[0][0] * cofactor(0, 0);
#pragma GCC unroll 4
        for (int c = 1; c < N; ++c)
            sum = sum + self().x[0][c] * cofactor(0, c);
        return sum;
    }

    // The inverse into result; false, result unspecified, when singular.
    // The plain inverse stands where the matrix needs no scaling.
    bool adjugateInverse(M& result) const
    {
        T det;
        const bool invertible = plainAdjugateInverse(result, det);
        if (std::abs(det) >= Limits<T>::smallest() && detail::inProductRange(self().x))
            return invertible;
        return scaledAdjugateInverse(result, invertible);
    }

    bool gaussJordanInverse(M& result) const
    {
        if (detail::inProductRange(self().x))
            return plainGaussJordanInverse(result);
        return scaledGaussJordanInverse(result);
    }

    M inverse(bool singExc = true) const { return inverted(&MatrixSquare::adjugateInverse, singExc); }
    M gjInverse(bool singExc = true) const { return inverted(&MatrixSquare::gaussJordanInverse, singExc); }
    const M& invert(bool singExc = true) { return self() = inverse(singExc); }
    const M& gjInvert(bool singExc = true) { return self() = gjInverse(singExc); }

  private:
    M& self() { return static_cast<M&>(*this); }
    const M& self() const { return static_cast<const M&>(*this); }

    // The adjugate divided by the determinant det, expanded along row 0;
    // false when det is 0 or a quotient overflows. Inlined where the
    // inversion takes it as it stands, so that the test for scaling is all
    // that the common case adds.
    __attribute__((always_inline)) bool plainAdjugateInverse(M& result, T& det) const
    {
        M adjugate;
        // Unrolled, the minors take their rows and columns at constant indexes.
#pragma GCC unroll 4
        for (int r = 0; r < N; ++r)
#pragma GCC unroll 4
            for (int c = 0; c < N; ++c)
                adjugate.x[c][r] = cofactor(r, c);
        det = self().x[0][0] * adjugate.x[0][0];
        for (int c = 1; c < N; ++c)
            det = det + self().x[0][c] * adjugate.x[c][0];
        if (det == T(0))
            return false;
        const T bound = std::abs(det) * Limits<T>::max();
        if (std::abs(det) < T(1))
            for (auto& row : adjugate.x)
                for (T e : row)
                    if (std::abs(e) > bound)
                        return false;
        for (auto& row : adjugate.x)
            for (T& e : row)
                e = e / det;
        result = adjugate;
        return true;
    }

    // The inverse of the scaled matrix, scaled back; of a matrix with NaN
    // or an infinity, the plain one already in result (plainInvertible).
    // Out of line: the rare case.
    __attribute__((noinline)) bool scaledAdjugateInverse(M& result, bool plainInvertible) const
    {
        if (!detail::allFinite(self().x))
            return plainInvertible;
        T det;
        M scaled(self());
        const auto scaling = detail::scaleIntoRange(scaled.x);
        return scaled.plainAdjugateInverse(result, det) && scaling.undoOnInverse(result.x);
    }

    // Out of line: the rare case.
    __attribute__((noinline)) bool scaledGaussJordanInverse(M& result) const
    {
        if (!detail::allFinite(self().x))
            return plainGaussJordanInverse(result);
        M scaled(self());
        const auto scaling = detail::scaleIntoRange(scaled.x);
        if (!scaled.plainGaussJordanInverse(result))
            return false;
        scaling.undoOnInverse(result.x);
        return true;
    }

    __attribute__((always_inline)) bool plainGaussJordanInverse(M& result) const
    {
        M t(self());
        M s;
        for (int i = 0; i < N; ++i)
        {
            int pivot = i;
            T pivotSize = std::abs(t.x[i][i]);
            for (int j = i + 1; j < N; ++j)
            {
                const T size = std::abs(t.x[j][i]);
                if (size > pivotSize)
                {
                    pivot = j;
                    pivotSize = size;
                }
            }
            if (!(pivotSize != T(0)))
                return false;
            if (pivot != i)
                for (int j = 0; j < N; ++j)
                {
                    std::swap(t.x[i][j], t.x[pivot][j]);
                    std::swap(s.x[i][j], s.x[pivot][j]);
                }
            for (int j = i + 1; j < N; ++j)
            {
                const T f = t.x[j][i] / t.x[i][i];
#pragma GCC unroll 4
                for (int k = 0; k < N; ++k)
                {
                    t.x[j][k] = t.x[j][k] - f * t.x[i][k];
                    s.x[j][k] = s.x[j][k] - f * s.x[i][k];
                }
            }
        }
        for (int i = N - 1; i >= 0; --i)
        {
            const T f = t.x[i][i];
            if (f == T(0))
                return false;
#pragma GCC unroll 4
            for (int j = 0; j < N; ++j)
            {
                t.x[i][j] = t.x[i][j] / f;
                s.x[i][j] = s.x[i][j] / f;
            }
            for (int j = 0; j < i; ++j)
            {
                const T g = t.x[j][i];
#pragma GCC unroll 4
                for (int k = 0; k < N; ++k)
                {
                    t.x[j][k] = t.x[j][k] - g * t.x[i][k];
                    s.x[j][k] = s.x[j][k] - g * s.x[i][k];
                }
            }
        }
        result = s;
        return true;
    }

    M inverted(bool (MatrixSquare::*method)(M&) const, bool singExc) const
    {
        M result;
        if ((this->*method)(result))
            return result;
        if (singExc)
            Zid::throwExc<SingMatrixExc>(singularMatrixMessage);
        return M();
    }
};

} // namespace Veriv

#endif
