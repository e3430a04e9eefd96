#ifndef VEXEL_MATRIXDECOMPOSITION_H
#define VEXEL_MATRIXDECOMPOSITION_H

// Inversion and decomposition methods of the matrix classes. The optional
// exc argument (true when omitted) decides whether a singular matrix or a
// nearly zero scale raises (SingMatrixExc, ZeroScaleExc) or lets the
// fallback stand. Out-values are vector objects of the caller, written in
// place; the 3x3 shear and angle, single numbers, arrive as (value, 0).
// All but the two Jacobi decompositions run in a floating-point trap scope.

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/MatrixEigen.h>
#include <veriv/MatrixEuler.h>
#include <veriv/MatrixExtract.h>
#include <veriv/MatrixSvd.h>
#include <veriv/Vec4.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <array>
#include <cmath>
#include <limits>

#include "MatrixArithmetic.h"

namespace Vexel {

template <class M>
boost::python::object matrixInvert(MatrixSelf<M> self, bool exc)
{
    Zid::FloatTrapGuard guard;
    self.get().invert(exc);
    return self.source();
}
template <class M>
boost::python::object matrixInvertDefault(MatrixSelf<M> self)
{
    return matrixInvert(self, true);
}
template <class M>
M matrixInverse(const M& m, bool exc)
{
    Zid::FloatTrapGuard guard;
    return m.inverse(exc);
}
template <class M>
M matrixInverseDefault(const M& m)
{
    return matrixInverse(m, true);
}
template <class M>
boost::python::object matrixGjInvert(MatrixSelf<M> self, bool exc)
{
    Zid::FloatTrapGuard guard;
    self.get().gjInvert(exc);
    return self.source();
}
template <class M>
boost::python::object matrixGjInvertDefault(MatrixSelf<M> self)
{
    return matrixGjInvert(self, true);
}
template <class M>
M matrixGjInverse(const M& m, bool exc)
{
    Zid::FloatTrapGuard guard;
    return m.gjInverse(exc);
}
template <class M>
M matrixGjInverseDefault(const M& m)
{
    return matrixGjInverse(m, true);
}

// The shear out-value of either size: a Vec3 starting as the caller's
// vector (what an early failure leaves unwritten keeps its value), a 3x3
// factor starting at 0 and stored as (factor, 0).
template <class M>
struct ShearOut;
template <class T>
struct ShearOut<Veriv::Matrix44<T>>
{
    using Out = Veriv::Vec3<T>;
    Out value;
    explicit ShearOut(const Out& out) : value(out) {}
    void store(Out& out) const { out = value; }
};
template <class T>
struct ShearOut<Veriv::Matrix33<T>>
{
    using Out = Veriv::Vec2<T>;
    T value = 0;
    explicit ShearOut(const Out&) {}
    void store(Out& out) const { out = Out(value, T(0)); }
};

// Works on a copy: self changes only when the scaling could be removed.
template <class M, class V>
void matrixExtractAndRemoveScalingAndShear(M& m, V& scl, V& shr, int exc)
{
    Zid::FloatTrapGuard guard;
    M copy(m);
    ShearOut<M> shear(shr);
    const bool removed = Veriv::extractAndRemoveScalingAndShear(copy, scl, shear.value, exc != 0);
    shear.store(shr);
    if (removed)
        m = copy;
}
template <class M, class V>
void matrixExtractAndRemoveScalingAndShearDefault(M& m, V& scl, V& shr)
{
    matrixExtractAndRemoveScalingAndShear(m, scl, shr, 1);
}

template <class M, class V>
void matrixExtractScalingAndShear(const M& m, V& scl, V& shr, int exc)
{
    Zid::FloatTrapGuard guard;
    ShearOut<M> shear(shr);
    Veriv::extractScalingAndShear(m, scl, shear.value, exc != 0);
    shear.store(shr);
}
template <class M, class V>
void matrixExtractScalingAndShearDefault(const M& m, V& scl, V& shr)
{
    matrixExtractScalingAndShear(m, scl, shr, 1);
}

template <class M, class V>
void matrixExtractScaling(const M& m, V& scl, int exc)
{
    Zid::FloatTrapGuard guard;
    Veriv::extractScaling(m, scl, exc != 0);
}
template <class M, class V>
void matrixExtractScalingDefault(const M& m, V& scl)
{
    matrixExtractScaling(m, scl, 1);
}

template <class T>
int matrixExtractSHRT(const Veriv::Matrix44<T>& m, Veriv::Vec3<T>& s, Veriv::Vec3<T>& h, Veriv::Vec3<T>& r,
                      Veriv::Vec3<T>& t, int exc)
{
    Zid::FloatTrapGuard guard;
    return Veriv::extractSHRT(m, s, h, r, t, exc != 0) ? 1 : 0;
}
template <class T>
int matrixExtractSHRT(const Veriv::Matrix33<T>& m, Veriv::Vec2<T>& s, Veriv::Vec2<T>& h, Veriv::Vec2<T>& r,
                      Veriv::Vec2<T>& t, int exc)
{
    Zid::FloatTrapGuard guard;
    T shear = 0, angle = 0;
    const bool extracted = Veriv::extractSHRT(m, s, shear, angle, t, exc != 0);
    h = Veriv::Vec2<T>(shear, T(0));
    r = Veriv::Vec2<T>(angle, T(0));
    return extracted ? 1 : 0;
}
template <class M, class V>
int matrixExtractSHRTDefault(const M& m, V& s, V& h, V& r, V& t)
{
    return matrixExtractSHRT(m, s, h, r, t, 1);
}

template <class T>
void matrixExtractEuler(const Veriv::Matrix33<T>& m, Veriv::Vec2<T>& r)
{
    Zid::FloatTrapGuard guard;
    T angle = 0;
    Veriv::extractEuler(m, angle);
    r = Veriv::Vec2<T>(angle, T(0));
}
template <class T>
void matrixExtractEulerXYZ(const Veriv::Matrix44<T>& m, Veriv::Vec3<T>& r)
{
    Zid::FloatTrapGuard guard;
    Veriv::extractEulerXYZ(m, r);
}
template <class T>
void matrixExtractEulerZYX(const Veriv::Matrix44<T>& m, Veriv::Vec3<T>& r)
{
    Zid::FloatTrapGuard guard;
    Veriv::extractEulerZYX(m, r);
}

template <class T>
void matrixOuterProduct(Veriv::Matrix33<T>& m, const Veriv::Vec3<T>& a, const Veriv::Vec3<T>& b)
{
    Zid::FloatTrapGuard guard;
    m.outerProduct(a, b);
}

template <class M>
int matrixRemoveScaling(M& m, int exc)
{
    Zid::FloatTrapGuard guard;
    return Veriv::removeScaling(m, exc != 0) ? 1 : 0;
}
template <class M>
int matrixRemoveScalingDefault(M& m)
{
    return matrixRemoveScaling(m, 1);
}
template <class M>
int matrixRemoveScalingAndShear(M& m, int exc)
{
    Zid::FloatTrapGuard guard;
    return Veriv::removeScalingAndShear(m, exc != 0) ? 1 : 0;
}
template <class M>
int matrixRemoveScalingAndShearDefault(M& m)
{
    return matrixRemoveScalingAndShear(m, 1);
}
template <class M>
M matrixSansScaling(const M& m, bool exc)
{
    Zid::FloatTrapGuard guard;
    return Veriv::sansScaling(m, exc);
}
template <class M>
M matrixSansScalingDefault(const M& m)
{
    return matrixSansScaling(m, true);
}
template <class M>
M matrixSansScalingAndShear(const M& m, bool exc)
{
    Zid::FloatTrapGuard guard;
    return Veriv::sansScalingAndShear(m, exc);
}
template <class M>
M matrixSansScalingAndShearDefault(const M& m)
{
    return matrixSansScalingAndShear(m, true);
}

// The diagonal S of the Jacobi decompositions as a Python object: a vector
// of self's element type with N components.
template <class M>
boost::python::object diagonalObject(const std::array<typename M::BaseType, 4>& s)
{
    using T = typename M::BaseType;
    if constexpr (M::dimensions() == 3)
        return boost::python::object(Veriv::Vec3<T>(s[0], s[1], s[2]));
    else
        return boost::python::object(Veriv::Vec4<T>(s[0], s[1], s[2], s[3]));
}

// (U, S, V) with U * diag(S) * V^T = self.
template <class M>
boost::python::tuple matrixSingularValueDecomposition(const M& m, bool forcePositiveDeterminant)
{
    using T = typename M::BaseType;
    M u, v;
    std::array<T, 4> s{};
    Veriv::jacobiSVD(m, u, s, v, std::numeric_limits<T>::epsilon(), forcePositiveDeterminant);
    return boost::python::make_tuple(u, diagonalObject<M>(s), v);
}

inline constexpr const char* symmetricMatrixMessage =
    "Symmetric eigensolve requires a symmetric matrix (matrix[i][j] == matrix[j][i]).";

// (Q, S) with Q * diag(S) * Q^T = self, after the symmetry test: every
// |m[i][j] - m[j][i]| below the square root of the element type's epsilon
// (a NaN difference passes).
template <class M>
boost::python::tuple matrixSymmetricEigensolve(const M& m)
{
    using T = typename M::BaseType;
    const T tol = std::sqrt(std::numeric_limits<T>::epsilon());
    for (int i = 0; i < M::dimensions(); ++i)
        for (int j = i + 1; j < M::dimensions(); ++j)
        {
            const T d = std::abs(T(m[i][j] - m[j][i]));
            if (d >= tol)
                Zid::throwExc<Zid::ArgExc>(symmetricMatrixMessage);
        }
    M q;
    std::array<T, 4> s{};
    Veriv::jacobiEigenSolver(m, s, q);
    return boost::python::make_tuple(q, diagonalObject<M>(s));
}

} // namespace Vexel

#endif
