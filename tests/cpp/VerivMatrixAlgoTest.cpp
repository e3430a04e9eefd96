// Veriv matrix algorithms checked by their defining identities on random
// well-conditioned matrices of both sizes and element types: inverses,
// the S * H * R * T decomposition, SVD and the symmetric eigensolver, Euler
// angles and the rotations between directions.

#include <gtest/gtest.h>

#include "CaseName.h"

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/MatrixEigen.h>
#include <veriv/MatrixEuler.h>
#include <veriv/MatrixExtract.h>
#include <veriv/MatrixRotation.h>
#include <veriv/MatrixSvd.h>
#include <veriv/VerivExc.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>

namespace {

using namespace Veriv;

template <class M>
using Elem = typename M::BaseType;

// The float bound is much looser because float carries only about 7 decimal digits and the checks
// multiply several matrices.
template <class M>
Elem<M> tolerance()
{
    return std::is_same_v<Elem<M>, float> ? Elem<M>(2e-4) : Elem<M>(1e-10);
}

// I + 0.4 * uniform(-1, 1) in every element: well conditioned.
template <class M>
M randomMatrix(std::mt19937& rng)
{
    // The numbers are drawn as double for both element types, so with equal seeds the float tests
    // see the double matrices rounded. The diagonal lies in 0.6 to 1.4, the rest in -0.4 to 0.4.
    std::uniform_real_distribution<double> d(-1, 1);
    M m;
    for (int r = 0; r < M::dimensions(); ++r)
        for (int c = 0; c < M::dimensions(); ++c)
            m[r][c] = Elem<M>((r == c ? 1.0 : 0.0) + 0.4 * d(rng));
    return m;
}

template <class M>
M diag(const std::array<Elem<M>, 4>& s)
{
    // A default matrix is the identity, so just the diagonal needs setting. The array always has
    // four entries, and a 3x3 matrix ignores the last.
    M m;
    for (int i = 0; i < M::dimensions(); ++i)
        m[i][i] = s[i];
    return m;
}

// A tolerance of 0 asks for equal elements, and a NaN fails at any tolerance.
template <class M>
void expectNear(const M& a, const M& b, Elem<M> tol)
{
    for (int r = 0; r < M::dimensions(); ++r)
        for (int c = 0; c < M::dimensions(); ++c)
            EXPECT_NEAR(a[r][c], b[r][c], tol) << "element " << r << ", " << c;
}

template <class M>
class VerivMatrixAlgo : public ::testing::Test
{
};

using MatrixTypes = ::testing::Types<Matrix33<float>, Matrix33<double>, Matrix44<float>, Matrix44<double>>;
TYPED_TEST_SUITE(VerivMatrixAlgo, MatrixTypes);

TYPED_TEST(VerivMatrixAlgo, BothInversesGiveTheIdentity)
{
    using M = TypeParam;
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 50; ++trial)
    {
        const M m = randomMatrix<M>(rng);
        expectNear(m * m.inverse(), M(), tolerance<M>());
        expectNear(m * m.gjInverse(), M(), tolerance<M>());
        M g = m;
        g.gjInvert();
        // The in-place and the copying form must agree to the last bit, hence the tolerance 0.
        expectNear(g, m.gjInverse(), Elem<M>(0));
    }
}

TYPED_TEST(VerivMatrixAlgo, SingularMatricesRaiseOrInvertToTheIdentity)
{
    using M = TypeParam;
    // The one-value constructor puts 2 in every element, so all rows are equal and the determinant
    // is 0.
    const M rankOne = M(Elem<M>(2));
    M tiny;
    // The product of these diagonal values underflows to 0, and the reciprocal of one of them
    // overflows, although no element on the diagonal is zero.
    for (int i = 0; i < M::dimensions(); ++i)
        tiny[i][i] = std::numeric_limits<Elem<M>>::denorm_min();
    for (const M& m : {M(Elem<M>(0)), rankOne, tiny})
    {
        M copy = m;
        EXPECT_THROW(copy.invert(), SingMatrixExc);
        // A throwing call must leave the matrix untouched. The non-throwing invert comes last
        // since it overwrites copy with the identity.
        EXPECT_EQ(copy, m);
        EXPECT_EQ(m.inverse(false), M());
        EXPECT_EQ(copy.invert(false), M());
    }
    // Gauss-Jordan fails only on a zero pivot.
    M copy = rankOne;
    // Here the elimination turns the equal second row into zeros and finds no pivot. The tiny
    // matrix is left out of this part because its pivots are not zero.
    EXPECT_THROW(copy.gjInvert(), SingMatrixExc);
    EXPECT_EQ(copy, rankOne);
    EXPECT_EQ(rankOne.gjInverse(false), M());
}

template <class T>
Matrix44<T> eulerXYZ(T x, T y, T z)
{
    const T cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
            sz = std::sin(z);
    // Rotations are written for row vectors: the second row (0, cos, sin) is where the y axis
    // goes, so a positive x angle turns y towards z. In the product below, the left factor acts
    // first.
    const Matrix44<T> rx(1, 0, 0, 0, 0, cx, sx, 0, 0, -sx, cx, 0, 0, 0, 0, 1);
    const Matrix44<T> ry(cy, 0, -sy, 0, 0, 1, 0, 0, sy, 0, cy, 0, 0, 0, 0, 1);
    const Matrix44<T> rz(cz, sz, 0, 0, -sz, cz, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return rx * ry * rz;
}

template <class T>
Matrix44<T> eulerZYX(T x, T y, T z)
{
    // With the other two angles at zero, eulerXYZ returns a single-axis rotation, so both orders
    // share one sign convention. The arguments stay in the order x, y, z; just the product is
    // reversed.
    const Matrix44<T> rx = eulerXYZ<T>(x, 0, 0), ry = eulerXYZ<T>(0, y, 0), rz = eulerXYZ<T>(0, 0, z);
    return rz * ry * rx;
}

template <class T>
class VerivMatrix44Algo : public ::testing::Test
{
};
using ElementTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivMatrix44Algo, ElementTypes);

TYPED_TEST(VerivMatrix44Algo, ExtractSHRTReturnsTheFactors)
{
    using T = TypeParam;
    using M = Matrix44<T>;
    // The scales are positive and the y angle is within a quarter turn, which makes the factors
    // unique; otherwise equal products could come back as different factors.
    const Vec3<T> s(2, 0.5, 3), h(0.3, -0.2, 0.1), r(0.4, -0.7, 1.2), t(5, -6, 7);
    M m;
    m.setScale(s);
    M hm;
    hm.setShear(h);
    M tm;
    tm.setTranslation(t);
    // Scale, shear, rotation, translation from left to right is the order extractSHRT undoes;
    // another order would mix the factors.
    m = m * hm * eulerXYZ(r.x, r.y, r.z) * tm;
    Vec3<T> es, eh, er, et;
    ASSERT_TRUE(extractSHRT(m, es, eh, er, et));
    const T tol = tolerance<M>();
    EXPECT_TRUE(es.equalWithAbsError(s, tol));
    EXPECT_TRUE(eh.equalWithAbsError(h, tol));
    EXPECT_TRUE(er.equalWithAbsError(r, tol));
    EXPECT_TRUE(et.equalWithAbsError(t, tol));

    M noScale = m;
    ASSERT_TRUE(removeScaling(noScale));
    // Removing the scaling keeps the shear, while sansScalingAndShear leaves just rotation and
    // translation.
    expectNear(noScale, hm * eulerXYZ(r.x, r.y, r.z) * tm, tol);
    expectNear(sansScalingAndShear(m), eulerXYZ(r.x, r.y, r.z) * tm, tol);
}

TYPED_TEST(VerivMatrix44Algo, NegativeDeterminantNegatesTheScales)
{
    using T = TypeParam;
    Matrix44<T> m;
    m.setScale(Vec3<T>(1, -2, 3));
    Vec3<T> s, h;
    ASSERT_TRUE(extractScalingAndShear(m, s, h));
    // Row lengths alone give (1, 2, 3). The determinant is -6, so all three are negated, and the
    // remaining rotation diag(-1, 1, -1) has determinant +1: -1 * -1 = 1, -2 * 1 = -2, -3 * -1 =
    // 3.
    EXPECT_TRUE(s.equalWithAbsError(Vec3<T>(-1, -2, -3), tolerance<Matrix44<T>>()));
}

TYPED_TEST(VerivMatrix44Algo, ZeroScaleRaisesOrFailsLeavingTheMatrix)
{
    using T = TypeParam;
    // In the last case each scale fits in a float, but the ratio 1e-30 / 1e30 = 1e-60 does not and
    // becomes 0.
    for (const Vec3<T>& scale : {Vec3<T>(0, 1, 1), Vec3<T>(1, 1, 0), Vec3<T>(1e-30f, 1, 1e30f)})
    {
        Matrix44<T> m;
        m.setScale(scale);
        if (scale.x != T(0) && std::is_same_v<T, double>)
            continue; // representable in double
        const Matrix44<T> before = m;
        Vec3<T> s, h;
        EXPECT_THROW(extractAndRemoveScalingAndShear(m, s, h), ZeroScaleExc);
        // The last argument false turns the exception into a false return; the matrix must be
        // unchanged either way.
        EXPECT_FALSE(extractAndRemoveScalingAndShear(m, s, h, false));
        EXPECT_EQ(m, before);
        EXPECT_FALSE(removeScaling(m, false));
        EXPECT_EQ(m, before);
        // The form that returns a matrix has no flag to report failure with, so it hands back its
        // input.
        EXPECT_EQ(sansScaling(m, false), before);
    }
}

TYPED_TEST(VerivMatrix44Algo, EulerAnglesRebuildTheRotation)
{
    using T = TypeParam;
    const T halfPi = T(M_PI / 2);
    // The cases with y at plus or minus a quarter turn are gimbal lock: the x and z turns share
    // one axis and only their combination is determined. That is why rebuilt matrices are
    // compared, not angles.
    const T cases[][3] = {{0.3, -0.5, 1.1}, {-2.5, 1.2, 3.0}, {1.0, halfPi, 0.5}, {0.2, -halfPi, -0.7}, {0, 0, 0}};
    for (const auto& c : cases)
    {
        Vec3<T> xyz, zyx;
        Matrix44<T> m = eulerXYZ(c[0], c[1], c[2]);
        // The rows get different lengths here, yet the result is compared with the unscaled
        // rotation, so extractEulerXYZ has to normalize them itself.
        m.scale(Vec3<T>(2, 3, 4));
        extractEulerXYZ(m, xyz);
        EXPECT_LE(std::abs(xyz.y), halfPi + tolerance<Matrix44<T>>());
        expectNear(eulerXYZ(xyz.x, xyz.y, xyz.z), eulerXYZ(c[0], c[1], c[2]), T(1e-3));

        Matrix44<T> n = eulerZYX(c[0], c[1], c[2]);
        extractEulerZYX(n, zyx);
        EXPECT_LE(std::abs(zyx.y), halfPi + tolerance<Matrix44<T>>());
        expectNear(eulerZYX(zyx.x, zyx.y, zyx.z), n, T(1e-3));
    }
}

template <class T>
Vec3<T> transformed(const Vec3<T>& v, const Matrix44<T>& m)
{
    Vec3<T> r;
    m.multDirMatrix(v, r);
    return r;
}

TYPED_TEST(VerivMatrix44Algo, RotationsMapFromOntoTo)
{
    using T = TypeParam;
    // The list holds a direction and its exact opposite, (1, 2, 3) and (-1, -2, -3), and one of
    // length 2. The loops also pair each direction with itself and use up vectors parallel to from
    // or to, where a cross product vanishes.
    const Vec3<T> dirs[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -2}, {1, 2, 3}, {-1, -2, -3}, {0.3, -4, 0.1}};
    const T tol = tolerance<Matrix44<T>>();
    for (const Vec3<T>& from : dirs)
        for (const Vec3<T>& to : dirs)
            for (const Vec3<T>& up : dirs)
            {
                // A rotation keeps lengths, so unit vectors are compared.
                const Vec3<T> target = to.normalized();
                const Matrix44<T> m = rotationMatrixWithUpDir(from, to, up);
                EXPECT_TRUE(transformed(from.normalized(), m).equalWithAbsError(target, tol));
                // Determinant +1 rules out a mirror: for opposite directions the negated identity
                // would also map from onto to, but its 3x3 part has determinant -1.
                EXPECT_NEAR(m.determinant(), T(1), tol);
                const Matrix44<T> r = rotationMatrix(from, to);
                EXPECT_TRUE(transformed(from.normalized(), r).equalWithAbsError(target, tol));
                EXPECT_NEAR(r.determinant(), T(1), tol);
            }
    // A zero direction has nothing to turn, and the identity comes back.
    EXPECT_EQ(rotationMatrixWithUpDir(Vec3<T>(0, 0, 0), Vec3<T>(1, 0, 0), Vec3<T>(0, 1, 0)), Matrix44<T>());
    EXPECT_EQ(rotationMatrix(Vec3<T>(0, 0, 0), Vec3<T>(1, 0, 0)), Matrix44<T>());
}

TYPED_TEST(VerivMatrix44Algo, AlignZAxisRowsAreSideUpTarget)
{
    using T = TypeParam;
    // The up vector is neither unit nor perpendicular to the target. Up cross target is (10, 0,
    // 0), so the side is x, the corrected up is y, and the result is the identity.
    const Matrix44<T> m = alignZAxisWithTargetDir(Vec3<T>(0, 0, 5), Vec3<T>(0, 2, 1));
    expectNear(m, Matrix44<T>(), tolerance<Matrix44<T>>());
    // Up is parallel to the target, so their cross product is zero and another side must be
    // chosen; the result still has to be a rotation.
    const Matrix44<T> parallel = alignZAxisWithTargetDir(Vec3<T>(0, 1, 0), Vec3<T>(0, 3, 0));
    EXPECT_NEAR(parallel.determinant(), T(1), tolerance<Matrix44<T>>());
}

// The product U * S * V transposed, which must give the decomposed matrix back.
template <class M>
M fromValues(const M& u, const std::array<Elem<M>, 4>& s, const M& v)
{
    return u * diag<M>(s) * v.transposed();
}

TYPED_TEST(VerivMatrixAlgo, SvdReconstructsWithOrderedValuesAndSigns)
{
    using M = TypeParam;
    using T = Elem<M>;
    constexpr int n = M::dimensions();
    std::mt19937 rng(11);
    for (int trial = 0; trial < 40; ++trial)
    {
        M a = randomMatrix<M>(rng);
        // The first element lies in 0.6 to 1.4, so this moves it to between -4.4 and -3.6.
        if (trial % 2)
            a[0][0] = -a[0][0] - 3; // some with a negative determinant
        for (bool force : {false, true})
        {
            M u, v;
            std::array<T, 4> s{};
            // The last argument asks for both u and v to be rotations, with determinant +1,
            // instead of possible mirrors.
            jacobiSVD(a, u, s, v, std::numeric_limits<T>::epsilon(), force);
            expectNear(fromValues(u, s, v), a, tolerance<M>() * 10);
            expectNear(u * u.transposed(), M(), tolerance<M>());
            expectNear(v * v.transposed(), M(), tolerance<M>());
            // Sizes are compared because the last value may be negative when rotations are forced.
            for (int i = 0; i + 1 < n; ++i)
                EXPECT_GE(std::abs(s[i]), std::abs(s[i + 1]));
            if (force)
            {
                EXPECT_NEAR(u.determinant(), T(1), tolerance<M>());
                EXPECT_NEAR(v.determinant(), T(1), tolerance<M>());
                // The loop stops before the last value. The determinant of a is the product of the
                // three factors' determinants, so with u and v at +1 a negative sign must go into
                // s, and it goes into the last entry.
                for (int i = 0; i + 1 < n; ++i)
                    EXPECT_GE(s[i], T(0));
            }
            else
                for (int i = 0; i < n; ++i)
                    EXPECT_GE(s[i], T(0));
        }
    }
}

TYPED_TEST(VerivMatrixAlgo, EigenSolverReconstructsSymmetricMatrices)
{
    using M = TypeParam;
    using T = Elem<M>;
    std::mt19937 rng(13);
    for (int trial = 0; trial < 40; ++trial)
    {
        const M r = randomMatrix<M>(rng);
        // Adding the transpose makes the matrix exactly symmetric, which the solver requires.
        const M a = r + r.transposed();
        M q;
        std::array<T, 4> s{};
        jacobiEigenSolver(a, s, q);
        // The columns of q are the eigenvectors, matching the values in s by index. No order or
        // sign of the values is checked.
        expectNear(q * diag<M>(s) * q.transposed(), a, tolerance<M>() * 10);
        expectNear(q * q.transposed(), M(), tolerance<M>());
    }
}

TYPED_TEST(VerivMatrixAlgo, NonFiniteInputReturns)
{
    using M = TypeParam;
    using T = Elem<M>;
    for (T bad : {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity()})
    {
        M a;
        // Both mirrored elements are set so that the matrix suits the symmetric solver as well. A
        // sweep that waits for the off-diagonal to become small would never see that with NaN, so
        // returning at all is part of the test.
        a[0][1] = a[1][0] = bad;
        M u, v, q;
        std::array<T, 4> s{};
        jacobiSVD(a, u, s, v, std::numeric_limits<T>::epsilon(), true);
        EXPECT_TRUE(std::isnan(s[0]));
        jacobiEigenSolver(a, s, q);
        EXPECT_TRUE(std::isnan(s[0]));
    }
}

// A 3x3 transform S(scale) * H(shear, 0) * R(angle) * Tr(-1, 5) and the
// factors extractSHRT gives back: a mirror's flip lies in the first scale,
// a flip of the second row becomes a half turn more (angles modulo 2 pi).
constexpr double pi = 3.141592653589793;

struct Shrt33Case
{
    const char* what;
    // The first three values build the matrix; the extracted ones are what must come back, and
    // they differ when a flip is moved elsewhere.
    Vec2<double> scale;
    double shear, angle;
    Vec2<double> extractedScale;
    double extractedShear, extractedAngle;
};

void PrintTo(const Shrt33Case& c, std::ostream* os)
{
    *os << c.what;
}

class VerivMatrix33Shrt : public ::testing::TestWithParam<Shrt33Case>
{
};

TEST_P(VerivMatrix33Shrt, ExtractsTheFactorsAndLeavesARotation)
{
    using M = Matrix33<double>;
    const Shrt33Case& c = GetParam();
    M s, h, r, t;
    s.setScale(c.scale);
    // The second shear is 0 because the extraction returns a single shear value.
    h.setShear(Vec2<double>(c.shear, 0));
    r.setRotation(c.angle);
    t.setTranslation(Vec2<double>(-1, 5));
    const M m = s * h * r * t;
    Vec2<double> es, et;
    double eh = 0, er = 0;
    ASSERT_TRUE(extractSHRT(m, es, eh, er, et));
    EXPECT_TRUE(es.equalWithAbsError(c.extractedScale, 1e-12)) << es.x << ", " << es.y;
    EXPECT_NEAR(eh, c.extractedShear, 1e-12);
    // The remainder lies between -pi and pi, so angles a full turn apart, such as pi and -pi,
    // count as equal.
    EXPECT_NEAR(std::remainder(er - c.extractedAngle, 2 * pi), 0, 1e-12) << er;
    EXPECT_TRUE(et.equalWithAbsError(Vec2<double>(-1, 5), 1e-12));

    Vec2<double> scale;
    double shear = 0;
    ASSERT_TRUE(extractScalingAndShear(m, scale, shear));
    // Both functions must give identical factors, hence no tolerance.
    EXPECT_EQ(scale, es);
    EXPECT_EQ(shear, eh);
    M rt;
    rt.setRotation(er);
    rt = rt * t;
    const M left = sansScalingAndShear(m);
    EXPECT_TRUE(left.equalWithAbsError(rt, 1e-12));
    // Determinant +1 shows that a mirror went entirely into the scale and none of it stayed in the
    // rotation.
    EXPECT_NEAR(left.determinant(), 1, 1e-12);
}

// Negating both axes is a half turn, and it commutes with the shear. So the scale (2, -3) equals
// (-2, 3) followed by a half turn: the shear 0.4 stays, and the angle 0.9 becomes 0.9 - pi. With
// both scales negative, the half turn absorbs both signs and the scale comes back as (2, 3).
INSTANTIATE_TEST_SUITE_P(
    Table, VerivMatrix33Shrt,
    ::testing::Values(Shrt33Case{"unmirrored", {2, 3}, 0.4, 0.9, {2, 3}, 0.4, 0.9},
                      Shrt33Case{"both flipped", {-2, -3}, 0.4, 0.9, {2, 3}, 0.4, 0.9 - pi},
                      Shrt33Case{"first flipped", {-2, 3}, 0.4, 0.9, {-2, 3}, 0.4, 0.9},
                      Shrt33Case{"second flipped", {2, -3}, 0.4, 0.9, {-2, 3}, 0.4, 0.9 - pi},
                      Shrt33Case{"mirror in x", {-1, 1}, 0, 0, {-1, 1}, 0, 0},
                      Shrt33Case{"mirror in y", {1, -1}, 0, 0, {-1, 1}, 0, pi}),
    VexelTest::CaseName());

TEST(VerivMatrix33Algo, ZeroScaleRaises)
{
    Vec2<double> zs;
    double zh = 0;
    Matrix33<double> zero;
    zero.setScale(Vec2<double>(0, 1));
    // The first row has length zero, so it cannot be normalized; without a flag argument the
    // function throws.
    EXPECT_THROW(extractScalingAndShear(zero, zs, zh), ZeroScaleExc);
}

TEST(VerivMatrixMinors, FastMinorAndDeterminant)
{
    const Matrix44<double> m(2, 0, 1, 3, 1, 4, 0, 2, 0, 1, 5, 1, 3, 0, 2, 6);
    EXPECT_DOUBLE_EQ(m.determinant(), m.transposed().determinant());
    // Indices beyond the ends are clamped: 7 becomes 3 and -3 becomes 0. Wrapping modulo 4 would
    // turn -3 into 1 and give another minor.
    EXPECT_DOUBLE_EQ(m.minorOf(7, -3), m.minorOf(3, 0));
    // minorOf names the row and column to leave out, fastMinor the ones to keep.
    EXPECT_DOUBLE_EQ(m.minorOf(0, 0), m.fastMinor(1, 2, 3, 1, 2, 3));
    const Matrix33<double> n(1, 2, 3, 4, 5, 6, 7, 8, 10);
    // 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = 2 + 4 - 9 = -3.
    EXPECT_DOUBLE_EQ(n.determinant(), -3);
    // The upper left 2x2 block: 1 * 5 - 2 * 4 = -3, equal to the full determinant by coincidence.
    EXPECT_DOUBLE_EQ(n.fastMinor(0, 1, 0, 1), -3);
}

} // namespace
