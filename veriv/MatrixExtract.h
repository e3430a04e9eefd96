#ifndef VERIV_MATRIXEXTRACT_H
#define VERIV_MATRIXEXTRACT_H

// Decomposition of a transform M = S * H * R * T for row vectors: S the
// scaling, H the shear, R a rotation, T the translation, as setScale,
// setShear, setRotation (or the XYZ Euler angles of MatrixEuler.h) and
// setTranslation build them. For 4x4 matrices the shear is (xy, xz, yz), the
// matrix H(xy, xz, yz, 0, 0, 0); for 3x3 matrices a single factor h, the
// matrix H(h, 0).
//
// The scaling and shear come from Gram-Schmidt orthogonalization of the rows
// of the upper-left block. When the orthonormal rows are left-handed (a
// mirrored transform, determinant below 0), R would be no rotation: for 4x4
// matrices the three scales and rows are negated, for 3x3 matrices the first
// scale and row and the shear factor, so that R is a rotation and S * H * R
// is still the block. A scale is nearly 0 when it is 0 or when dividing a
// row element by it overflows: then the functions throw ZeroScaleExc
// "Cannot remove zero scaling from matrix." if exc is true and return false
// otherwise. Out-values written before that point keep what was written;
// the matrix of the removing forms is changed only on success.

#include "Matrix33.h"
#include "Matrix44.h"
#include "MatrixEuler.h"
#include "Vec2.h"
#include "Vec3.h"
#include "VerivExc.h"
#include "VerivLimits.h"

#include <zid/ZidThrow.h>

#include <cmath>
#include <type_traits>

namespace Veriv {

inline constexpr const char* zeroScaleMessage = "Cannot remove zero scaling from matrix.";

namespace detail {

// False (or ZeroScaleExc) when dividing an element of row by scale would
// overflow, which includes a zero scale.
template <class V>
bool checkForZeroScaleInRow(typename V::BaseType scale, const V& row, bool exc)
{
    using T = typename V::BaseType;
    const T size = std::abs(scale);
    for (int i = 0; i < V::dimensions(); ++i)
        if (size < T(1) && std::abs(row[i]) >= Limits<T>::max() * size)
        {
            if (exc)
                Zid::throwExc<ZeroScaleExc>(zeroScaleMessage);
            return false;
        }
    return true;
}

// Divides the rows by their largest element, so the lengths below neither
// overflow nor underflow; that element, or 0 for a zero block.
template <class V, int N>
bool normalizeRowsByLargest(V (&row)[N], typename V::BaseType& largest, bool exc)
{
    using T = typename V::BaseType;
    largest = 0;
    for (const V& r : row)
        for (int j = 0; j < V::dimensions(); ++j)
            if (std::abs(r[j]) > largest)
                largest = std::abs(r[j]);
    if (largest != T(0))
        for (V& r : row)
        {
            if (!checkForZeroScaleInRow(largest, r, exc))
                return false;
            r = r / largest;
        }
    return true;
}

// The shear factor k: the one factor of a 3x3 matrix, or element k of the
// 4x4 shear (xy, xz, yz).
template <class H>
auto& shearFactor(H& shr, int k)
{
    if constexpr (std::is_arithmetic_v<H>)
        return shr;
    else
        return shr[k];
}

// Gram-Schmidt over the rows in order: row i loses its parts along the rows
// before it (the shear factors, in the order (0,1), (0,2), (1,2)), its length
// is scale i, and the factors found for it are divided by that scale.
template <class V, int N, class H>
bool orthonormalizeRows(V (&row)[N], V& scl, H& shr, bool exc)
{
    int k = 0;
    for (int i = 0; i < N; ++i)
    {
        const int firstFactor = k;
        for (int j = 0; j < i; ++j, ++k)
        {
            shearFactor(shr, k) = row[j].dot(row[i]);
            row[i] = row[i] - row[j] * shearFactor(shr, k);
        }
        scl[i] = row[i].length();
        if (!checkForZeroScaleInRow(scl[i], row[i], exc))
            return false;
        row[i] = row[i] / scl[i];
        for (int f = firstFactor; f < k; ++f)
            shearFactor(shr, f) = shearFactor(shr, f) / scl[i];
    }
    return true;
}

template <class T>
bool isLeftHanded(const Vec3<T> (&row)[3])
{
    return row[0].dot(row[1].cross(row[2])) < T(0);
}

template <class T>
bool isLeftHanded(const Vec2<T> (&row)[2])
{
    return row[0].x * row[1].y - row[0].y * row[1].x < T(0);
}

// Makes left-handed orthonormal rows right-handed, keeping S * H * R. Three
// rows are all negated with their scales, which leaves every shear factor
// as it was. Of two rows, negating both keeps the handedness, so the first
// row and its scale carry the flip; the shear factor measures the second
// row along the first and changes its sign with it.
template <class T>
void undoFlip(Vec3<T> (&row)[3], Vec3<T>& scl, Vec3<T>&)
{
    for (int i = 0; i < 3; ++i)
    {
        scl[i] = -scl[i];
        row[i] = -row[i];
    }
}

template <class T>
void undoFlip(Vec2<T> (&row)[2], Vec2<T>& scl, T& shr)
{
    scl[0] = -scl[0];
    row[0] = -row[0];
    shr = -shr;
}

// The scaling and shear of the upper-left block of mat, which keeps only
// the orthonormal rows there.
template <class M, class V, class H>
bool extractAndRemoveScalingAndShearOfBlock(M& mat, V& scl, H& shr, bool exc)
{
    using T = typename V::BaseType;
    constexpr int n = V::dimensions();
    V row[n];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            row[i][j] = mat[i][j];
    T largest;
    if (!normalizeRowsByLargest(row, largest, exc) || !orthonormalizeRows(row, scl, shr, exc))
        return false;

    if (isLeftHanded(row))
        undoFlip(row, scl, shr);

    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            mat[i][j] = row[i][j];
    if (largest != T(0))
        scl = scl * largest;
    return true;
}

} // namespace detail

template <class T>
bool extractAndRemoveScalingAndShear(Matrix44<T>& mat, Vec3<T>& scl, Vec3<T>& shr, bool exc = true)
{
    return detail::extractAndRemoveScalingAndShearOfBlock(mat, scl, shr, exc);
}

template <class T>
bool extractAndRemoveScalingAndShear(Matrix33<T>& mat, Vec2<T>& scl, T& shr, bool exc = true)
{
    return detail::extractAndRemoveScalingAndShearOfBlock(mat, scl, shr, exc);
}

template <class M, class V, class H>
bool extractScalingAndShear(const M& mat, V& scl, H& shr, bool exc = true)
{
    M copy(mat);
    return extractAndRemoveScalingAndShear(copy, scl, shr, exc);
}

template <class T>
bool extractScaling(const Matrix44<T>& mat, Vec3<T>& scl, bool exc = true)
{
    Vec3<T> shr;
    return extractScalingAndShear(mat, scl, shr, exc);
}

template <class T>
bool extractScaling(const Matrix33<T>& mat, Vec2<T>& scl, bool exc = true)
{
    T shr = 0;
    return extractScalingAndShear(mat, scl, shr, exc);
}

namespace detail {

template <class T>
void extractRotation(const Matrix44<T>& r, Vec3<T>& rot)
{
    extractEulerXYZ(r, rot);
}

template <class T>
void extractRotation(const Matrix33<T>& r, T& rot)
{
    extractEuler(r, rot);
}

template <class M, class V, class H, class R>
bool extractSHRTOf(const M& mat, V& s, H& h, R& rot, V& tran, bool exc)
{
    M r(mat);
    if (!extractAndRemoveScalingAndShear(r, s, h, exc))
        return false;
    extractRotation(r, rot);
    tran = mat.translation();
    return true;
}

} // namespace detail

// rot the XYZ Euler angles (4x4) or the angle (3x3) of R, tran the
// translation row. mat is unchanged.
template <class T>
bool extractSHRT(const Matrix44<T>& mat, Vec3<T>& s, Vec3<T>& h, Vec3<T>& rot, Vec3<T>& tran, bool exc = true)
{
    return detail::extractSHRTOf(mat, s, h, rot, tran, exc);
}

template <class T>
bool extractSHRT(const Matrix33<T>& mat, Vec2<T>& s, T& h, T& rot, Vec2<T>& tran, bool exc = true)
{
    return detail::extractSHRTOf(mat, s, h, rot, tran, exc);
}

// The matrix without its scaling and shear: R * T.
template <class M>
bool removeScalingAndShear(M& mat, bool exc = true)
{
    M r(mat);
    if constexpr (M::dimensions() == 4)
    {
        Vec3<typename M::BaseType> scl, shr;
        if (!extractAndRemoveScalingAndShear(r, scl, shr, exc))
            return false;
    }
    else
    {
        Vec2<typename M::BaseType> scl;
        typename M::BaseType shr = 0;
        if (!extractAndRemoveScalingAndShear(r, scl, shr, exc))
            return false;
    }
    mat = r;
    return true;
}

// The matrix without its scaling: H * R * T.
template <class M>
bool removeScaling(M& mat, bool exc = true)
{
    using T = typename M::BaseType;
    M r(mat);
    if constexpr (M::dimensions() == 4)
    {
        Vec3<T> scl, shr;
        if (!extractAndRemoveScalingAndShear(r, scl, shr, exc))
            return false;
        r.shear(shr);
    }
    else
    {
        Vec2<T> scl;
        T shr = 0;
        if (!extractAndRemoveScalingAndShear(r, scl, shr, exc))
            return false;
        r.shear(Vec2<T>(shr, T(0)));
    }
    mat = r;
    return true;
}

// Copies of mat without its scaling (and shear); an unchanged copy when the
// scaling is nearly 0 and exc is false.
template <class M>
M sansScaling(const M& mat, bool exc = true)
{
    M r(mat);
    removeScaling(r, exc);
    return r;
}

template <class M>
M sansScalingAndShear(const M& mat, bool exc = true)
{
    M r(mat);
    removeScalingAndShear(r, exc);
    return r;
}

} // namespace Veriv

#endif
