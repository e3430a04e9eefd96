// Veriv quaternions: layout, the product and its order as rotations, axis
// and angle, the rotation matrix, inversion and normalization with their
// degenerate values, extraction from matrices, setRotation, slerp, log and
// exp.

#include <gtest/gtest.h>

#include "RotationTestSupport.h"
#include "VerivPrinters.h"

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>
#include <veriv/QuatAlgo.h>

#include <cmath>
#include <limits>

namespace {

using namespace rotationtest;

template <class T>
class VerivQuat : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivQuat, FloatTypes);

// The angle is in radians and is converted to T here, so that the tests can write double constants
// for both precisions.
template <class T>
Veriv::Quat<T> axisAngle(T x, T y, T z, double angle)
{
    Veriv::Quat<T> q;
    return q.setAxisAngle(Veriv::Vec3<T>(x, y, z), T(angle));
}

// ---------------------------------------------------------------------------
// Storage and construction

TYPED_TEST(VerivQuat, IsFourComponentsInTheOrderRxyz)
{
    using T = TypeParam;
    const Veriv::Quat<T> q(1, 2, 3, 4);
    // Walks from r into the vector part v, which must follow it without a gap.
    const T* flat = &q.r;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(flat[i], T(i + 1));
    EXPECT_EQ(sizeof(q), 4 * sizeof(T));
    EXPECT_EQ(Veriv::Quat<T>(1, Veriv::Vec3<T>(2, 3, 4)), q);
    EXPECT_EQ(Veriv::Quat<T>(), Veriv::Quat<T>(1, 0, 0, 0));
    EXPECT_EQ(Veriv::Quat<T>::identity(), Veriv::Quat<T>(1, 0, 0, 0));
}

TEST(VerivQuatPrecision, ConvertsEachComponentToTheNearestValue)
{
    // Beyond the range of float, -1e300 becomes minus infinity; 0.1 and 0.2 become the nearest
    // floats.
    const Veriv::Quat<float> f(Veriv::Quat<double>(0.1, 0.2, -1e300, 3));
    EXPECT_EQ(f.r, 0.1f);
    EXPECT_EQ(f.v.x, 0.2f);
    EXPECT_EQ(f.v.y, -std::numeric_limits<float>::infinity());
    const Veriv::Quat<double> d(Veriv::Quat<float>(0.1f, 0, 0, 0));
    EXPECT_EQ(d.r, double(0.1f));
}

TYPED_TEST(VerivQuat, EqualityIsPerComponentIeee)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    // A comparison of the bytes would get both rules wrong: it would tell -0.0 from 0 and find a
    // NaN equal to itself.
    const T nan = std::numeric_limits<T>::quiet_NaN();
    EXPECT_TRUE(Q(1, 0, -0.0, 0) == Q(1, 0, 0, 0));
    EXPECT_FALSE(Q(1, nan, 0, 0) == Q(1, nan, 0, 0));
    EXPECT_TRUE(Q(1, nan, 0, 0) != Q(1, nan, 0, 0));
    EXPECT_TRUE(Q(1, 2, 3, 4) != Q(1, 2, 3, 5));
}

// ---------------------------------------------------------------------------
// Arithmetic

TYPED_TEST(VerivQuat, ComponentOperators)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    const Q q(1, 2, 3, 4);
    // ~ keeps r and negates the vector part, while the unary minus negates all four.
    EXPECT_EQ(~q, Q(1, -2, -3, -4));
    EXPECT_EQ(-q, Q(-1, -2, -3, -4));
    EXPECT_EQ(q * T(2), Q(2, 4, 6, 8));
    EXPECT_EQ(T(2) * q, q * T(2));
    EXPECT_EQ(q / T(2), Q(0.5, 1, 1.5, 2));
    EXPECT_EQ(q + Q(1, 1, 1, 1), Q(2, 3, 4, 5));
    EXPECT_EQ(q - Q(1, 1, 1, 1), Q(0, 1, 2, 3));
    // ^ is the dot product of all four components: 1 + 4 + 9 + 16 = 30. In C++ it binds more
    // loosely than + and ==, so it needs parentheses inside a longer expression.
    EXPECT_EQ(q ^ q, T(30));
    EXPECT_EQ(q.length(), std::sqrt(T(30)));
    EXPECT_EQ(Q(0, 3, 0, 4).length(), T(5));

    // The steps build on each other: q doubled, then divided by 4 to give q/2, then q added and
    // taken away again. These values are exact in float as well.
    Q p = q;
    EXPECT_EQ(&(p *= T(2)), &p);
    EXPECT_EQ(p, Q(2, 4, 6, 8));
    EXPECT_EQ(&(p /= T(4)), &p);
    EXPECT_EQ(p, Q(0.5, 1, 1.5, 2));
    EXPECT_EQ(&(p += q), &p);
    EXPECT_EQ(p, Q(1.5, 3, 4.5, 6));
    EXPECT_EQ(&(p -= q), &p);
    EXPECT_EQ(p, Q(0.5, 1, 1.5, 2));
}

TYPED_TEST(VerivQuat, HamiltonProduct)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    // i j = k, j i = -k, i i = -1.
    EXPECT_EQ(Q(0, 1, 0, 0) * Q(0, 0, 1, 0), Q(0, 0, 0, 1));
    EXPECT_EQ(Q(0, 0, 1, 0) * Q(0, 1, 0, 0), Q(0, 0, 0, -1));
    EXPECT_EQ(Q(0, 1, 0, 0) * Q(0, 1, 0, 0), Q(-1, 0, 0, 0));
    // The real part is 1*5 - 2*6 - 3*7 - 4*8 = -60 and the first vector component 1*6 + 2*5 + 3*8
    // - 4*7 = 12.
    EXPECT_EQ(Q(1, 2, 3, 4) * Q(5, 6, 7, 8), Q(-60, 12, 30, 24));

    Q q(1, 2, 3, 4);
    // The argument is the right factor. The order matters, as i j and j i above differ in sign.
    EXPECT_EQ(&(q *= Q(5, 6, 7, 8)), &q);
    EXPECT_EQ(q, Q(-60, 12, 30, 24));
}

TYPED_TEST(VerivQuat, ProductAppliesTheRightFactorFirst)
{
    using T = TypeParam;
    Random random(21);
    for (int n = 0; n < 100; ++n)
    {
        const Veriv::Quat<T> q = random.unitQuat<T>(), p = random.unitQuat<T>();
        const Veriv::Vec3<T> v = random.angles<T>();
        // Applying q * p is the same as applying p and then q.
        EXPECT_TRUE(nearVec(v * (q * p), (v * p) * q));
        // Row vectors stand to the left of their matrices, so the matrix applied first is the left
        // factor, and the order is the reverse of the quaternion product.
        EXPECT_TRUE(near33((q * p).toMatrix33(), times(p.toMatrix33(), q.toMatrix33())));
    }
}

TYPED_TEST(VerivQuat, DivisionMultipliesByTheInverse)
{
    using T = TypeParam;
    Random random(22);
    for (int n = 0; n < 50; ++n)
    {
        // The lengths 3 and 0.5 are there on purpose: with unit quaternions the conjugate would do
        // as the inverse, and a missing division by the squared length would go unseen.
        const Veriv::Quat<T> q = random.unitQuat<T>() * T(3), p = random.unitQuat<T>() * T(0.5);
        // The product has length 3, not 1, so its rounding errors are larger and the bound is
        // wider.
        EXPECT_TRUE(sameRotation((q / p) * p, q, T(8) * tolerance<T>));
        Veriv::Quat<T> r = q;
        EXPECT_EQ(&(r /= p), &r);
        EXPECT_TRUE(sameRotation(r, q / p));
        EXPECT_TRUE(sameRotation(q * q.inverse(), Veriv::Quat<T>()));
    }
}

TYPED_TEST(VerivQuat, InverseIsConjugateOverSquaredLength)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    // The squared length is 4, so 2 becomes 2/4 = 0.5, and below, the vector component 2 becomes
    // -2/4 = -0.5.
    EXPECT_EQ(Q(2, 0, 0, 0).inverse(), Q(0.5, 0, 0, 0));
    Q q(0, 0, 2, 0);
    EXPECT_EQ(&q.invert(), &q);
    EXPECT_EQ(q, Q(0, 0, -0.5, 0));
}

TYPED_TEST(VerivQuat, ZeroDivisorsGiveIeeeValues)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    // Nothing throws: 1/0, -3/0 and 0/0 give infinity, minus infinity and NaN.
    const Q q = Q(1, 2, -3, 0) / T(0);
    EXPECT_EQ(q.r, std::numeric_limits<T>::infinity());
    EXPECT_EQ(q.v.y, -std::numeric_limits<T>::infinity());
    EXPECT_TRUE(std::isnan(q.v.z));
    // The squared length is 0, so r is 0/0. Unlike normalize, which the next test covers, inverse
    // does not replace zero by the identity.
    const Q z = Q(0, 0, 0, 0).inverse();
    EXPECT_TRUE(std::isnan(z.r));
}

TYPED_TEST(VerivQuat, NormalizeDividesByLengthAndMakesZeroTheIdentity)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    struct Case
    {
        Q q, expected;
    };
    // Zero has no direction and becomes the identity. (0, 3, 0, 4) has length 5. (-2, 0, 0, 0)
    // keeps its sign, although -1 and 1 stand for the same rotation.
    const Case cases[] = {
        {Q(0, 0, 0, 0), Q(1, 0, 0, 0)},
        {Q(2, 0, 0, 0), Q(1, 0, 0, 0)},
        {Q(0, 3, 0, 4), Q(0, 0.6, 0, 0.8)},
        {Q(-2, 0, 0, 0), Q(-1, 0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(sameRotation(c.q.normalized(), c.expected, tolerance<T>));
        // An exact check of r, which also holds the sign: r must be -1 for the last case.
        EXPECT_EQ(c.q.normalized().r, c.expected.r);
        Q q = c.q;
        EXPECT_EQ(&q.normalize(), &q);
        // The in-place form and the copying form must agree to the last bit.
        EXPECT_EQ(q, c.q.normalized());
    }
}

// ---------------------------------------------------------------------------
// Axis, angle and the matrix

TYPED_TEST(VerivQuat, QuarterTurnAboutZTakesXToY)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    const Veriv::Quat<T> q = axisAngle<T>(0, 0, 1, pi / 2);
    EXPECT_TRUE(nearVec(V(1, 0, 0) * q, V(0, 1, 0)));
    EXPECT_NEAR(q.angle(), T(pi / 2), tolerance<T>);
    EXPECT_TRUE(nearVec(q.axis(), V(0, 0, 1)));
    // The components hold the half angle: cos and sin of pi/4 are both the square root of 0.5.
    EXPECT_NEAR(q.r, std::sqrt(T(0.5)), tolerance<T>);
    EXPECT_NEAR(q.v.z, std::sqrt(T(0.5)), tolerance<T>);
}

TYPED_TEST(VerivQuat, SetAxisAngleNormalizesTheAxis)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    // With the axis used as given, the vector part would be five times too long.
    const Veriv::Quat<T> q = axisAngle<T>(0, 5, 0, 1.0);
    EXPECT_NEAR(q.r, std::cos(T(0.5)), tolerance<T>);
    EXPECT_TRUE(nearVec(q.v, V(0, std::sin(T(0.5)), 0)));
    // A zero axis stays zero and does not become NaN, but r is still cos(0.5), about 0.88. The
    // result is therefore shorter than 1 and is not a rotation quaternion; a caller has to rule
    // out a zero axis first.
    const Veriv::Quat<T> zero = axisAngle<T>(0, 0, 0, 1.0);
    EXPECT_EQ(zero.r, std::cos(T(0.5)));
    EXPECT_EQ(zero.v, V(0, 0, 0));
    EXPECT_EQ(zero.axis(), V(0, 0, 0));
    EXPECT_EQ(Veriv::Quat<T>().angle(), T(0));
}

TYPED_TEST(VerivQuat, MatrixOfAnAxisQuaternionIsTheAxisRotation)
{
    using T = TypeParam;
    // Both signs, and an angle close to the half turn.
    for (double a : {0.3, -1.2, 2.9})
    {
        EXPECT_TRUE(near33(axisAngle<T>(1, 0, 0, a).toMatrix33(), rx(T(a))));
        EXPECT_TRUE(near33(axisAngle<T>(0, 1, 0, a).toMatrix33(), ry(T(a))));
        EXPECT_TRUE(near33(axisAngle<T>(0, 0, 1, a).toMatrix33(), rz(T(a))));
        const Veriv::Matrix44<T> m = axisAngle<T>(0, 1, 0, a).toMatrix44();
        const Veriv::Matrix33<T> r = ry(T(a));
        // Outside the 3x3 block the matrix must be the identity: no translation, and a last column
        // that leaves w at 1.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(m[i][j], i < 3 && j < 3 ? r[i][j] : (i == j ? T(1) : T(0)), tolerance<T>);
    }
}

TYPED_TEST(VerivQuat, AxisAndAngleRoundTrip)
{
    using T = TypeParam;
    Random random(23);
    for (int n = 0; n < 100; ++n)
    {
        const Veriv::Vec3<T> axis = random.angles<T>().normalized();
        // At 0 and 2 pi the vector part vanishes and the axis with it, so both ends are kept away.
        // Angles above pi must come back as they are: 5 gives r = cos(2.5), about -0.8, and
        // angle() returns 5, not 2 pi - 5 about the opposite axis.
        const T angle = T(random.uniform(0.01, 2 * pi - 0.01));
        Veriv::Quat<T> q;
        q.setAxisAngle(axis, angle);
        EXPECT_NEAR(q.angle(), angle, T(4) * tolerance<T>);
        EXPECT_TRUE(nearVec(q.axis(), axis, T(4) * tolerance<T>));
    }
}

// ---------------------------------------------------------------------------
// Extraction from a matrix

TYPED_TEST(VerivQuat, QuaternionToMatrixToQuaternionUpToSign)
{
    using T = TypeParam;
    Random random(24);
    for (int n = 0; n < 500; ++n)
    {
        const Veriv::Quat<T> q = random.unitQuat<T>();
        // q and -q have the same matrix, so the extraction cannot know which of them it came from.
        EXPECT_TRUE(sameRotation(Veriv::extractQuat(q.toMatrix33()), q, T(4) * tolerance<T>));
        EXPECT_TRUE(sameRotation(Veriv::extractQuat(q.toMatrix44()), q, T(4) * tolerance<T>));
    }
}

TYPED_TEST(VerivQuat, ExtractionTakesEachBranchOfTheTraceMethod)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    // The identity (trace 3), half turns about each axis (the largest
    // diagonal element), and near half turns about diagonal axes.
    const Q cases[] = {
        Q(1, 0, 0, 0),
        Q(0, 1, 0, 0),
        Q(0, 0, 1, 0),
        Q(0, 0, 0, 1),
        axisAngle<T>(1, 1, 0, 3.1),
        axisAngle<T>(0, 1, -1, 3.0),
        axisAngle<T>(-1, 0.2, 1, 3.14159),
        axisAngle<T>(1, 1, 1, 2 * pi / 3),
    };
    // A half turn about x has the diagonal (1, -1, -1) and trace -1, where r is 0 and cannot serve
    // as a divisor. The third of a turn about (1, 1, 1) lies on the border: its trace is 0 and its
    // diagonal elements are equal.
    for (const Q& q : cases)
        EXPECT_TRUE(sameRotation(Veriv::extractQuat(q.toMatrix33()), q));
}

// ---------------------------------------------------------------------------
// setRotation

TYPED_TEST(VerivQuat, SetRotationTurnsFromIntoToByTheSmallestAngle)
{
    using T = TypeParam;
    Random random(25);
    for (int n = 0; n < 200; ++n)
    {
        // The factor 7 makes the lengths differ, since only the directions may count.
        const Veriv::Vec3<T> from = random.angles<T>(), to = random.angles<T>() * T(7);
        Veriv::Quat<T> q;
        EXPECT_EQ(&q.setRotation(from, to), &q);
        EXPECT_NEAR(q.length(), T(1), tolerance<T>);
        EXPECT_TRUE(nearVec(from.normalized() * q, to.normalized(), T(4) * tolerance<T>));
        // Rounding can carry the dot product of two unit vectors just past 1, where acos gives
        // NaN, hence the clamp.
        const T expected = std::acos(std::max(T(-1), std::min(T(1), from.normalized().dot(to.normalized()))));
        // acos is steep near 1 and -1: an error of 6e-8 in a float dot product near 1 becomes an
        // angle of about 3.5e-4. That is why these bounds are much wider than the others.
        EXPECT_NEAR(q.angle(), expected, (std::is_same_v<T, float> ? T(1e-3) : T(1e-7)));
    }
}

TYPED_TEST(VerivQuat, SetRotationEdgeCases)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    using Q = Veriv::Quat<T>;
    struct Case
    {
        V from, to;
    };
    // Equal, opposite and nearly opposite directions.
    const Case cases[] = {
        {V(1, 0, 0), V(2, 0, 0)},         {V(1, 0, 0), V(-1, 0, 0)},     {V(0, 0, 3), V(0, 0, -1)},
        {V(1, 2, 3), V(-1, -2, -3)},      {V(1, 0, 0), V(-1, 1e-3, 0)},  {V(0, 1, 0), V(0.01, -1, 0)},
        {V(1, 0, 0), V(0, 1, 0)},
    };
    for (const Case& c : cases)
    {
        Q q;
        q.setRotation(c.from, c.to);
        EXPECT_NEAR(q.length(), T(1), tolerance<T>);
        // For opposite directions the cross product is zero and many axes serve equally well, so
        // the test checks where the vector lands and not which axis was chosen.
        EXPECT_TRUE(nearVec(c.from.normalized() * q, c.to.normalized(), T(10) * tolerance<T>));
    }
    Q q;
    q.setRotation(V(1, 0, 0), V(0, 1, 0));
    // Fixes the sense of the turn: from x to y is a positive quarter turn about z.
    EXPECT_TRUE(sameRotation(q, axisAngle<T>(0, 0, 1, pi / 2)));
    // A zero direction on either side: the identity.
    EXPECT_EQ(Q(0, 1, 0, 0).setRotation(V(0, 0, 0), V(1, 0, 0)), Q());
    // The quaternion starts as a half turn about x, so the identity must have been written and not
    // just left in place.
    EXPECT_EQ(Q(0, 1, 0, 0).setRotation(V(1, 0, 0), V(0, 0, 0)), Q());
}

// ---------------------------------------------------------------------------
// slerp

TYPED_TEST(VerivQuat, SlerpEndsAtItsEndpointsWithoutFlippingSigns)
{
    using T = TypeParam;
    Random random(26);
    for (int n = 0; n < 100; ++n)
    {
        const Veriv::Quat<T> q = random.unitQuat<T>(), p = random.unitQuat<T>();
        // The endpoints are compared exactly, so weights of 0 and 1 must not bring in rounding.
        EXPECT_EQ(Veriv::slerp(q, p, T(0)), q);
        EXPECT_EQ(Veriv::slerp(q, p, T(1)), p);
        // -q is the same rotation as q, yet it has to be reached as given. An interpolation that
        // flipped a sign to take the shorter way would end at q.
        EXPECT_EQ(Veriv::slerp(q, -q, T(1)), -q);
        EXPECT_TRUE(sameRotation(Veriv::slerp(q, q, T(0.3)), q));
    }
}

TYPED_TEST(VerivQuat, SlerpStaysOnTheUnitSphereAlongTheGreatCircle)
{
    using T = TypeParam;
    Random random(27);
    for (int n = 0; n < 100; ++n)
    {
        const Veriv::Quat<T> q = random.unitQuat<T>(), p = random.unitQuat<T>();
        const T t = T(random.uniform(0, 1));
        const Veriv::Quat<T> s = Veriv::slerp(q, p, t);
        EXPECT_NEAR(s.length(), T(1), T(4) * tolerance<T>);
        // The angle from q to s is t times the angle from q to p.
        const T whole = std::acos(std::max(T(-1), std::min(T(1), q ^ p)));
        // These are angles between four-component vectors, half of the rotation angles. They may
        // reach pi because no sign is flipped. With t = 0.25 and 2 radians from q to p, s must lie
        // 0.5 from q.
        const T part = std::acos(std::max(T(-1), std::min(T(1), q ^ s)));
        // The wide bounds have the same cause as in the setRotation test: acos near 1 magnifies
        // rounding, here when t is small.
        EXPECT_NEAR(part, t * whole, (std::is_same_v<T, float> ? T(2e-3) : T(1e-7)));
    }
}

TYPED_TEST(VerivQuat, SlerpMidpointOfIdentityAndQuarterTurnIsAnEighthTurn)
{
    using T = TypeParam;
    const Veriv::Quat<T> quarter = axisAngle<T>(1, 2, 2, pi / 2);
    // The axis (1, 2, 2) has length 3 and is normalized on the way. Halfway between no turn and
    // pi/2 is pi/4 about the same axis.
    EXPECT_TRUE(sameRotation(Veriv::slerp(Veriv::Quat<T>(), quarter, T(0.5)), axisAngle<T>(1, 2, 2, pi / 4)));
    // Nearly equal quaternions interpolate linearly without dividing by zero.
    const Veriv::Quat<T> tiny = axisAngle<T>(0, 0, 1, 1e-20);
    // The half angle is 5e-21, whose cosine rounds to exactly 1. The angle between the two is then
    // 0, and the sine formula would be 0/0.
    const Veriv::Quat<T> s = Veriv::slerp(Veriv::Quat<T>(), tiny, T(0.5));
    EXPECT_TRUE(std::isfinite(s.r));
    EXPECT_TRUE(sameRotation(s, Veriv::Quat<T>()));
}

// ---------------------------------------------------------------------------
// log and exp

TYPED_TEST(VerivQuat, ExpOfLogIsTheQuaternion)
{
    using T = TypeParam;
    Random random(28);
    for (int n = 0; n < 200; ++n)
    {
        const Veriv::Quat<T> q = random.unitQuat<T>();
        const Veriv::Quat<T> l = q.log();
        // For a unit quaternion the real part of the logarithm is exactly 0; the length is not
        // carried along.
        EXPECT_EQ(l.r, T(0));
        const Veriv::Quat<T> e = l.exp();
        // Compared component by component, so the sign must survive as well: a q with negative r
        // comes back as q and not as -q.
        EXPECT_NEAR(e.r, q.r, T(4) * tolerance<T>);
        EXPECT_TRUE(nearVec(e.v, q.v, T(4) * tolerance<T>));
    }
}

TYPED_TEST(VerivQuat, LogIsTheAxisTimesTheHalfAngle)
{
    using T = TypeParam;
    using Q = Veriv::Quat<T>;
    using V = Veriv::Vec3<T>;
    // For the identity the vector part is zero, and log must return zero rather than divide by it;
    // exp has the same case at the zero quaternion below.
    EXPECT_EQ(Q().log(), Q(0, 0, 0, 0));
    EXPECT_EQ(Q(0, 0, 0, 0).exp(), Q());
    // A turn by 2 radians has the half angle 1, so the logarithm is the unit axis itself.
    EXPECT_TRUE(nearVec(axisAngle<T>(0, 1, 0, 2.0).log().v, V(0, 1, 0)));
    // The half angle is pi here, but there is no axis to carry it, so the result is zero. exp then
    // gives the identity: the round trip does not keep the sign of (-1, 0, 0, 0).
    EXPECT_TRUE(nearVec(Q(-1, 0, 0, 0).log().v, V(0, 0, 0)));
    // exp ignores r.
    EXPECT_TRUE(sameRotation(Q(5, 0, 0, T(pi / 2)).exp(), Q(0, 0, 0, 1)));
}

} // namespace
