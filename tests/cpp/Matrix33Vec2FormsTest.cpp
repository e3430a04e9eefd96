// The 3x3 matrix forms that take two-component vectors, called as the
// bindings call them: out-values of the decompositions, the vector and
// array transforms (inline, through masks and strides), the builders.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <core/FixedArray.h>
#include <matrix/MatrixDecomposition.h>
#include <matrix/MatrixTransforms.h>
#include <matrix/MatrixVecTransform.h>
#include <veriv/Matrix33.h>
#include <veriv/VerivExc.h>

#include <boost/python/object.hpp>

#include <cmath>

namespace {

using namespace Vexel;
using M33d = Veriv::Matrix33<double>;
using M33f = Veriv::Matrix33<float>;
using V2d = Veriv::Vec2<double>;
using V2f = Veriv::Vec2<float>;

// Builds a matrix from known parts so the tests can compare what comes out with what went in.
// Vectors multiply from the left, so a point is scaled first, then sheared, rotated and
// translated.
M33d shrt(double sx, double sy, double h, double angle, double tx, double ty)
{
    M33d s, sh, r, t;
    s.setScale(V2d(sx, sy));
    sh.setShear(V2d(h, 0));
    r.setRotation(angle);
    t.setTranslation(V2d(tx, ty));
    return s * sh * r * t;
}

TEST(Matrix33Vec2Forms, ShearAndAngleArriveAsValueAndZero)
{
    const M33d m = shrt(2, 3, 0.25, 0.5, 4, -1);
    // The nines are markers: a zero in y afterwards can only have been written by the call.
    V2d s, h(9, 9), r(9, 9), t;
    EXPECT_EQ(matrixExtractSHRT(m, s, h, r, t, 1), 1);
    EXPECT_TRUE(s.equalWithAbsError(V2d(2, 3), 1e-12));
    EXPECT_NEAR(h.x, 0.25, 1e-12);
    EXPECT_EQ(h.y, 0.0);
    EXPECT_NEAR(r.x, 0.5, 1e-12);
    EXPECT_EQ(r.y, 0.0);
    EXPECT_TRUE(t.equalWithAbsError(V2d(4, -1), 1e-12));

    V2d angle(9, 9);
    // An angle of -2 lies beyond a quarter turn, so it comes back only if the signs of both sine
    // and cosine are used.
    matrixExtractEuler(shrt(1, 1, 0, -2.0, 0, 0), angle);
    EXPECT_NEAR(angle.x, -2.0, 1e-12);
    EXPECT_EQ(angle.y, 0.0);
}

TEST(Matrix33Vec2Forms, EarlyFailureWritesZeroShearAndAngle)
{
    // A zero x scale leaves the first row all zero, so no shear or angle can be derived from it.
    // The last argument chooses between returning 0 and throwing.
    M33d m = shrt(0, 3, 0.25, 0.5, 4, -1);
    V2d s, h(9, 9), r(9, 9), t;
    EXPECT_EQ(matrixExtractSHRT(m, s, h, r, t, 0), 0);
    EXPECT_EQ(h, V2d(0, 0));
    EXPECT_EQ(r, V2d(0, 0));
    EXPECT_THROW(matrixExtractSHRT(m, s, h, r, t, 1), Veriv::ZeroScaleExc);
}

TEST(Matrix33Vec2Forms, ExtractAndRemoveChangesSelfOnlyOnSuccess)
{
    M33d zero = shrt(2, 0, 0, 0.5, 1, 1);
    const M33d before = zero;
    V2d s, h;
    matrixExtractAndRemoveScalingAndShear(zero, s, h, 0);
    // Compared exactly, without a tolerance: a failed call may not leave self partly changed.
    EXPECT_EQ(zero, before);
    EXPECT_THROW(matrixExtractAndRemoveScalingAndShear(zero, s, h, 1), Veriv::ZeroScaleExc);
    EXPECT_EQ(zero, before);

    M33d m = shrt(2, 3, 0.25, 0.5, 4, -1);
    matrixExtractAndRemoveScalingAndShear(m, s, h, 1);
    const M33d expected = shrt(1, 1, 0, 0.5, 4, -1);
    EXPECT_TRUE(m.equalWithAbsError(expected, 1e-12));
    EXPECT_NEAR(h.x, 0.25, 1e-12);
    // Only the scale goes here; the shear of 0.25 stays, unlike in the removal above.
    EXPECT_TRUE(matrixSansScaling(shrt(2, 3, 0.25, 0.5, 4, -1), true).equalWithAbsError(shrt(1, 1, 0.25, 0.5, 4, -1),
                                                                                         1e-12));
}

TEST(Matrix33Vec2Forms, PointsAndDirections)
{
    M33f m(1, 2, 0, 3, 4, 0, 5, 6, 1);
    // x is 1*1 + 1*3 + 5 = 9 and y is 1*2 + 1*4 + 6 = 12; a direction leaves out the 5 and 6.
    const V2d p = matrixTransform<PointTransform>(m, V2d(1, 1));
    EXPECT_EQ(p, V2d(9, 12));
    EXPECT_EQ(matrixTransform<DirectionTransform>(m, V2d(1, 1)), V2d(4, 6));
    V2f v(1, 1);
    // Source and destination are the same vector. Storing x before y is computed would give y =
    // 9*2 + 1*4 + 6 = 28.
    matrixTransformInto<PointTransform>(m, v, v);
    EXPECT_EQ(v, V2f(9, 12));
    M33d projective;
    // The third column now yields w = y, so (4, 2) is divided by 2.
    projective[1][2] = 1;
    projective[2][2] = 0;
    EXPECT_EQ(matrixTransform<PointTransform>(projective, V2d(4, 2)), V2d(2, 1));
}

TEST(Matrix33Vec2Forms, ArraysLoopInlineThroughMasksAndStrides)
{
    FixedArray<V2f> a(V2f(0, 0), 6);
    for (int i = 0; i < 6; ++i)
        a[i] = V2f(float(i), 1);
    M33d m;
    m.setTranslation(V2d(10, 0));
    const auto r = matrixTransformArray<PointTransform>(m, a);
    ASSERT_EQ(r.len(), 6);
    EXPECT_EQ(r[5], V2f(15, 1));

    FixedArray<int> mask(6);
    for (int i = 0; i < 6; ++i)
        mask[i] = i >= 4;
    // The mask picks elements 4 and 5, so the result has length 2 and starts with element 4, which
    // the translation doesn't move.
    const FixedArray<V2f> masked(a, mask);
    const auto rm = matrixTransformArray<DirectionTransform>(m, masked);
    ASSERT_EQ(rm.len(), 2);
    EXPECT_EQ(rm[0], V2f(4, 1));
    EXPECT_FALSE(rm.isMaskedReference());

    // Views elements 1, 3 and 5, so index 2 is (5, 1) moved by 10.
    const FixedArray<V2f> strided(&a[1], 3, 2, a.handle());
    const auto rs = matrixTransformArray<PointTransform>(m, strided);
    EXPECT_EQ(rs[2], V2f(15, 1));
    EXPECT_EQ(matrixTransformArray<PointTransform>(m, FixedArray<V2f>(V2f(0, 0), 0)).len(), 0);
}

TEST(Matrix33Vec2Forms, BuildersWithVectorsReturnTheReceiver)
{
    M33d m;
    // A default object is None; only its pointer is compared.
    const boost::python::object receiver;
    EXPECT_EQ(matrixScaleBy(MatrixSelf<M33d>(receiver.ptr(), m), V2d(2, 3)).ptr(), receiver.ptr());
    matrixShearBy(MatrixSelf<M33d>(receiver.ptr(), m), V2d(0, 1));
    matrixTranslateBy(MatrixSelf<M33d>(receiver.ptr(), m), V2d(1, 1));
    // Each builder multiplies from the left, so the translation passes through the earlier shear
    // and scale: (1, 1) becomes (2, 3) + (0, 3) = (2, 6).
    EXPECT_EQ(m, M33d(2, 3, 0, 0, 3, 0, 2, 6, 1));
    EXPECT_EQ(m.translation(), V2d(2, 6));
}

} // namespace
