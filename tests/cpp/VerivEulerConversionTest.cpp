// Veriv Euler angles as rotations: the matrix of each order, extraction
// from matrices and quaternions as its inverse (also at gimbal lock and
// under a uniform scale), the quaternion of an Euler triple, and makeNear.

#include <gtest/gtest.h>

#include "RotationTestSupport.h"
#include "VerivPrinters.h"

#include <veriv/Euler.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Quat.h>

#include <cmath>
#include <limits>

namespace {

using namespace rotationtest;

// The fixture holds no state. It only carries the scalar type, so that each test body below is
// compiled and run once for float and once for double.
template <class T>
class VerivEulerConversion : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivEulerConversion, FloatTypes);

template <class T>
using M33 = Veriv::Matrix33<T>;

// ---------------------------------------------------------------------------
// The matrix of an order

TYPED_TEST(VerivEulerConversion, MatricesFollowTheDecodedAxesAndFrame)
{
    using T = TypeParam;
    using Eu = Veriv::Euler<T>;
    // Three unrelated angles of mixed sign make a swapped axis, a reversed product or a flipped
    // sign visible in the matrix.
    const T a = T(0.3), b = T(-1.1), c = T(2.5);
    struct Case
    {
        typename Eu::Order order;
        M33<T> expected;
    };
    // Vectors are rows, so the leftmost factor acts first. In the static orders the first angle
    // belongs to the first letter: ZYX turns by a about z, by b about y, then by c about x. ZXYr
    // decodes to the axes x, z, y, and its reversed angles make that c about x, b about z, a about
    // y.
    const Case cases[] = {
        {Eu::XYZ, times(times(rx(a), ry(b)), rz(c))},
        {Eu::ZYX, times(times(rz(a), ry(b)), rx(c))},
        {Eu::YZX, times(times(ry(a), rz(b)), rx(c))},
        {Eu::XYX, times(times(rx(a), ry(b)), rx(c))},
        {Eu::ZXZ, times(times(rz(a), rx(b)), rz(c))},
        // Rotating frames: the axes of the decoded order, the angles reversed.
        {Eu::XYZr, times(times(rz(c), ry(b)), rx(a))},
        {Eu::ZXYr, times(times(rx(c), rz(b)), ry(a))},
        {Eu::XZXr, times(times(rz(c), rx(b)), rz(a))}, // initial axis z, not x
        {Eu::ZYZr, times(times(rx(c), ry(b)), rx(a))},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.order);
        const Eu e(a, b, c, k.order);
        EXPECT_TRUE(near33(e.toMatrix33(), k.expected));
        const Veriv::Matrix44<T> m = e.toMatrix44();
        // The last row and column must be those of the identity exactly, since no trigonometry
        // enters them. The rotation part gets a tolerance.
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                if (r == 3 || col == 3)
                    EXPECT_EQ(m[r][col], r == col ? T(1) : T(0));
                else
                    EXPECT_NEAR(m[r][col], k.expected[r][col], tolerance<T>);
    }
}

TYPED_TEST(VerivEulerConversion, StaticXyzRotatesAboutXFirst)
{
    using T = TypeParam;
    using V = Veriv::Vec3<T>;
    // A quarter turn about x takes y to z; then a quarter turn about z takes
    // z to itself and x to y.
    const Veriv::Euler<T> e(T(pi / 2), 0, T(pi / 2));
    EXPECT_TRUE(nearVec(V(0, 1, 0) * e.toMatrix33(), V(0, 0, 1)));
    EXPECT_TRUE(nearVec(V(1, 0, 0) * e.toMatrix33(), V(0, 1, 0)));
}

// ---------------------------------------------------------------------------
// Extraction inverts the matrix

template <class T>
void expectExtractionInverts(const Veriv::Euler<T>& e, T scale)
{
    // The scale is applied to the matrix only. The result is compared with the unscaled rotation
    // below, so a scale leaking into the angles would show.
    M33<T> m = e.toMatrix33();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] *= scale;
    // The matrices are compared and not the angles, because different triples can describe one
    // rotation and extraction may return another one than e.
    const Veriv::Euler<T> f(m, e.order());
    EXPECT_EQ(f.order(), e.order());
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(std::isfinite(f[n]));
    EXPECT_TRUE(near33(f.toMatrix33(), e.toMatrix33(), T(4) * tolerance<T>))
        << "angles " << e.x << ", " << e.y << ", " << e.z << " scale " << scale;
}

TYPED_TEST(VerivEulerConversion, MatrixToEulerToMatrixInEveryOrder)
{
    using T = TypeParam;
    Random random(11);
    for (auto order : allOrders<T>)
    {
        SCOPED_TRACE(order);
        for (int n = 0; n < 200; ++n)
            expectExtractionInverts(Veriv::Euler<T>(random.angles<T>(), order), T(1));
    }
}

TYPED_TEST(VerivEulerConversion, ExtractionIgnoresAUniformScale)
{
    using T = TypeParam;
    Random random(12);
    // Scales well below and above 1 show that extraction works from ratios of entries and does not
    // assume rows of unit length.
    for (auto order : allOrders<T>)
        for (T scale : {T(3), T(0.01), T(1e4)})
        {
            SCOPED_TRACE(order);
            expectExtractionInverts(Veriv::Euler<T>(random.angles<T>(), order), scale);
        }
}

TYPED_TEST(VerivEulerConversion, ExtractionIsFiniteAndExactAtGimbalLock)
{
    using T = TypeParam;
    Random random(13);
    for (auto order : allOrders<T>)
    {
        SCOPED_TRACE(order);
        // With three different axes the outer two line up when the middle angle is a quarter turn
        // either way; with a repeated axis they do so at 0 and at a half turn. There only a
        // combination of the outer angles is determined, so many triples are right and the check
        // has to go through the matrix.
        const bool repeated = Veriv::Euler<T>(order).initialRepeated();
        // The middle angle where the first and last axes line up.
        const double locks[] = {repeated ? 0.0 : pi / 2, repeated ? pi : -pi / 2};
        for (double lock : locks)
            for (int n = 0; n < 20; ++n)
            {
                Veriv::Vec3<T> angles = random.angles<T>();
                // Vec3 slot y is the middle angle in every order, whatever axis it turns about.
                angles.y = T(lock);
                expectExtractionInverts(Veriv::Euler<T>(angles, order), T(1));
            }
        // Exactly degenerate matrices: half and quarter turns with zeros.
        for (double a : {0.0, pi / 2, pi, -pi / 2})
            for (double b : {0.0, pi / 2, pi, -pi / 2})
            {
                Veriv::Euler<T> e(T(a), T(b), T(0.7), order);
                M33<T> m = e.toMatrix33();
                // Rounded sines and cosines leave tiny remainders, such as about 6e-17 for cos(pi
                // / 2) in double. Entries that vanish at six decimals become true zeros and the
                // others keep their full value, so extraction meets a fully degenerate matrix and
                // not a nearly degenerate one.
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c)
                        m[r][c] = std::round(m[r][c] * T(1e6)) / T(1e6) == T(0) ? T(0) : m[r][c];
                const Veriv::Euler<T> f(m, order);
                EXPECT_TRUE(near33(f.toMatrix33(), m, T(4) * tolerance<T>));
            }
    }
}

TYPED_TEST(VerivEulerConversion, ExtractionFromFourByFourAndQuaternion)
{
    using T = TypeParam;
    Random random(14);
    for (auto order : allOrders<T>)
    {
        SCOPED_TRACE(order);
        const Veriv::Euler<T> e(random.angles<T>(), order);
        Veriv::Matrix44<T> m = e.toMatrix44();
        // The translation sits in the last row, in keeping with row vectors.
        m[3][0] = 5; // a translation takes no part
        m[3][1] = -7;
        EXPECT_TRUE(near33(Veriv::Euler<T>(m, order).toMatrix33(), e.toMatrix33()));

        const Veriv::Quat<T> q = e.toQuat();
        // extract takes no order. It reads the quaternion in the order f already has, so that
        // order must be set first.
        Veriv::Euler<T> f(order);
        f.extract(q);
        EXPECT_TRUE(near33(f.toMatrix33(), e.toMatrix33()));
        EXPECT_TRUE(near33(Veriv::Euler<T>(q, order).toMatrix33(), e.toMatrix33()));
    }
}

TYPED_TEST(VerivEulerConversion, XyzAndZyxExtractionGiveTheAnglesOfTheirProducts)
{
    using T = TypeParam;
    Random random(15);
    // The bounds 3.1 and 1.5 stay just inside pi and pi / 2. Within them a rotation has one triple
    // only, so here the angles themselves can be compared.
    for (int n = 0; n < 100; ++n)
    {
        // x and z in (-pi, pi), y in (-pi/2, pi/2): the unique angles.
        const T x = T(random.uniform(-3.1, 3.1)), y = T(random.uniform(-1.5, 1.5)), z = T(random.uniform(-3.1, 3.1));
        const Veriv::Vec3<T> angles(x, y, z);
        // The input comes from the elementary rotations and not from toMatrix33, so an error
        // shared by toMatrix33 and extraction cannot cancel out.
        const Veriv::Euler<T> xyz(times(times(rx(x), ry(y)), rz(z)), Veriv::Euler<T>::XYZ);
        EXPECT_TRUE(nearVec<T>(xyz, angles, T(8) * tolerance<T>));
        // A ZYX triple stores z first, so it is brought back to x, y, z order before the
        // comparison.
        const Veriv::Euler<T> zyx(times(times(rz(z), ry(y)), rx(x)), Veriv::Euler<T>::ZYX);
        EXPECT_TRUE(nearVec(zyx.toXYZVector(), angles, T(8) * tolerance<T>));
    }
}

// ---------------------------------------------------------------------------
// Quaternions

TYPED_TEST(VerivEulerConversion, QuaternionOfAnEulerTripleHasItsMatrix)
{
    using T = TypeParam;
    Random random(16);
    for (auto order : allOrders<T>)
    {
        SCOPED_TRACE(order);
        for (int n = 0; n < 100; ++n)
        {
            const Veriv::Euler<T> e(random.angles<T>(), order);
            const Veriv::Quat<T> q = e.toQuat();
            EXPECT_NEAR(q.length(), T(1), tolerance<T>);
            // Going through the matrix avoids the sign of the quaternion, since q and -q are the
            // same rotation.
            EXPECT_TRUE(near33(q.toMatrix33(), e.toMatrix33()));
        }
    }
    // Zero angles need no rounding, so the result must equal the default quaternion exactly.
    EXPECT_EQ(Veriv::Euler<T>().toQuat(), Veriv::Quat<T>());
}

// ---------------------------------------------------------------------------
// makeNear

TYPED_TEST(VerivEulerConversion, MakeNearKeepsTheRotationAndComesWithinPi)
{
    using T = TypeParam;
    Random random(17);
    for (auto order : allOrders<T>)
    {
        SCOPED_TRACE(order);
        for (int n = 0; n < 100; ++n)
        {
            // The factors 5 and 3 spread the angles over more than one turn. The start is kept
            // apart because makeNear changes e in place.
            Veriv::Vec3<T> start = random.angles<T>() * T(5);
            Veriv::Euler<T> e(start, order);
            const Veriv::Euler<T> target(random.angles<T>() * T(3), order);
            e.makeNear(target);
            EXPECT_TRUE(near33(e.toMatrix33(), Veriv::Euler<T>(start, order).toMatrix33(), T(16) * tolerance<T>));
            // Whole turns can bring each angle to within pi of its target; the factor 1.0001
            // allows for rounding at that limit.
            for (int k = 0; k < 3; ++k)
                EXPECT_LE(std::fabs(e[k] - target[k]), T(pi) * T(1.0001));
            EXPECT_EQ(e.order(), order);
        }
    }
}

TYPED_TEST(VerivEulerConversion, MakeNearChoosesTheNearerOfTheTwoTriples)
{
    using T = TypeParam;
    using Eu = Veriv::Euler<T>;
    using V = Veriv::Vec3<T>;
    const T p = T(pi);
    struct Case
    {
        typename Eu::Order order;
        V start, target, expected;
    };
    // For ZXYr, (pi - 0.1, pi - 0.2, -pi + 0.3) becomes (2 pi - 0.1, 0.2, 0.3) in its second form,
    // and removing a whole turn gives (-0.1, 0.2, 0.3). In the last row the target lies a turn
    // away, so the start moves by 2 pi toward it and does not end near zero.
    const Case cases[] = {
        // Whole turns only.
        {Eu::XYZ, V(0.1 + 4 * pi, 0.2 - 2 * pi, -0.3), V(0, 0, 0), V(0.1, 0.2, -0.3)},
        // (s0 + pi, pi - s1, s2 + pi) of (pi, pi - 0.2, pi) is (0, 0.2, 0) by whole turns.
        {Eu::XYZ, V(p, p - T(0.2), p), V(0, 0, 0), V(0, 0.2, 0)},
        {Eu::ZXYr, V(p - T(0.1), p - T(0.2), -p + T(0.3)), V(0, 0, 0), V(-0.1, 0.2, 0.3)},
        // Repeated initial axis: (s0 + pi, -s1, s2 + pi).
        {Eu::XYX, V(p + T(0.1), T(-0.5), p - T(0.2)), V(0, 0.5, 0), V(0.1, 0.5, -0.2)},
        // The target's own neighbourhood.
        {Eu::ZYX, V(0.5, 0.5, 0.5), V(2 * pi + 0.4, 0, -2 * pi), V(2 * pi + 0.5, 0.5, 0.5 - 2 * pi)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.order);
        Eu e(c.start, c.order);
        e.makeNear(Eu(c.target, c.order));
        // Both candidate triples give the same rotation, so only comparing the angles shows which
        // one was chosen.
        EXPECT_TRUE(nearVec<T>(e, c.expected, T(8) * tolerance<T>));
    }
}

TYPED_TEST(VerivEulerConversion, MakeNearEndsOnHugeAndNanAngles)
{
    using T = TypeParam;
    using Eu = Veriv::Euler<T>;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    // At 1e30 neighboring values lie much further apart than 2 pi, so a loop subtracting one turn
    // at a time would never advance. The test asks only for a finite angle in range, since the
    // rotation has no meaningful digits left.
    Eu e(T(1e30), nan, inf);
    e.makeNear(Eu(0, 0, 0));
    EXPECT_TRUE(std::isfinite(e.x));
    EXPECT_LE(std::fabs(e.x), T(pi) * T(1.0001));
    EXPECT_TRUE(std::isnan(e.y));

    Eu f(1, 2, 3);
    // A NaN target spoils its own angle only; the huge target of the third angle must still leave
    // it finite.
    f.makeNear(Eu(nan, 0, T(-1e25)));
    EXPECT_TRUE(std::isnan(f.x));
    EXPECT_TRUE(std::isfinite(f.z));
}

} // namespace
