// Frustums by their defining identities: a point of the ray through a
// screen point projects back onto it, the projection matrix sends the near
// and far planes to -1 and +1 and the window onto the unit square, the
// depth conversions invert it, and the transformed planes are the planes
// transformed. The screen-point wrappers are called here with Vec2 values.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <geometry/FrustumWrappers.h>
#include <veriv/Frustum.h>
#include <veriv/Matrix44.h>
#include <zid/ZidExc.h>

#include <cmath>
#include <string>

namespace {

using Veriv::Frustum;
using Veriv::Matrix44;
using Veriv::Plane3;
using V2 = Veriv::Vec2<double>;
using V = Veriv::Vec3<double>;
using F = Frustum<double>;

// x and y are screen coordinates, where -1 and 1 are the edges of the window, and t is the
// parameter along the ray; every case in the table uses a t above zero.
struct ScreenCase
{
    bool ortho;
    double x, y, t;
};

class ScreenRoundTrip : public ::testing::TestWithParam<ScreenCase>
{
};

TEST_P(ScreenRoundTrip, PointOfTheRayProjectsBackOntoTheScreenPoint)
{
    const ScreenCase& c = GetParam();
    // The window runs from -2 to 3 and from -1 to 1.5, deliberately off centre: the screen point
    // (0, 0) belongs to (0.5, 0.25) on the near plane, so a dropped centre offset shows up.
    const F f(0.5, 50, -2, 3, 1.5, -1, c.ortho);
    const V2 s(c.x, c.y);
    const V point = f.projectScreenToRay(s).pointAt(c.t);
    const V2 back = f.projectPointToScreen(point);
    EXPECT_NEAR(back.x, s.x, 1e-12);
    EXPECT_NEAR(back.y, s.y, 1e-12);

    // The wrappers get the same inputs as the members, so the result is compared exactly, with no
    // tolerance.
    const V2 wrapped = Vexel::frustumProjectPointToScreen(f, Vexel::frustumProjectScreenToRay(f, s).pointAt(c.t));
    EXPECT_EQ(wrapped, back);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenRoundTrip,
                         ::testing::Values(ScreenCase{false, 0, 0, 1}, ScreenCase{false, -1, 1, 10},
                                           ScreenCase{false, 0.3, -0.7, 0.25}, ScreenCase{true, 0, 0, 3},
                                           ScreenCase{true, 1, -1, 40}, ScreenCase{true, -0.2, 0.9, 0.5}));

// The point p through m, divided by w.
V project(const Matrix44<double>& m, const V& p) { return p * m; }

TEST(FrustumProjection, PerspectiveSendsTheWindowAndThePlanesToTheUnitCube)
{
    // The arguments are near, far, left, right, top, bottom and the orthographic flag.
    const F f(0.5, 50, -2, 3, 1.5, -1, false);
    const Matrix44<double> m = f.projectionMatrix();
    // The view looks down the negative z axis, so the near distance 0.5 is z = -0.5. This is the
    // right top corner of the window.
    const V nearCorner = project(m, V(3, 1.5, -0.5));
    EXPECT_NEAR((nearCorner - V(1, 1, -1)).length(), 0, 1e-12);
    const V nearOther = project(m, V(-2, -1, -0.5));
    EXPECT_NEAR((nearOther - V(-1, -1, -1)).length(), 0, 1e-12);
    // The far corner lies on the ray through the near one.
    const V farCorner = project(m, V(3, 1.5, -0.5) * 100);
    // The point is (300, 150, -50), at the far distance 50. Clip x is 300 / 5 - 50 / 5 = 50, and
    // dividing by w = 50 gives 1 again.
    EXPECT_NEAR((farCorner - V(1, 1, 1)).length(), 0, 1e-12);
    // w is -z.
    EXPECT_EQ(m[2][3], -1);
    // Points are row vectors, so w sums the last column; a non-zero entry here would add a
    // constant to -z.
    EXPECT_EQ(m[3][3], 0);
}

TEST(FrustumProjection, OrthographicSendsTheBoxToTheUnitCube)
{
    const F f(0.5, 50, -2, 3, 1.5, -1, true);
    const Matrix44<double> m = f.projectionMatrix();
    EXPECT_NEAR((project(m, V(3, 1.5, -0.5)) - V(1, 1, -1)).length(), 0, 1e-12);
    // The window does not grow with depth here: (-2, -1) is still its corner at the far plane,
    // where the perspective frustum would be 100 times as wide.
    EXPECT_NEAR((project(m, V(-2, -1, -50)) - V(-1, -1, 1)).length(), 0, 1e-12);
    EXPECT_EQ(m[3][3], 1);
}

class FrustumDepth : public ::testing::TestWithParam<bool>
{
};

TEST_P(FrustumDepth, NormalizedDepthInvertsTheProjection)
{
    const F f(0.5, 50, -2, 3, 1.5, -1, GetParam());
    const Matrix44<double> m = f.projectionMatrix();
    // The list includes both end planes. At depth -20 the perspective z is (50.5 - 2.5) / 49.5 =
    // 0.97, the orthographic one (40 - 50.5) / 49.5 = -0.21.
    for (double depth : {-0.5, -0.75, -3.0, -20.0, -50.0})
    {
        const double z = project(m, V(0.1, 0.2, depth)).z;
        // Perspective squeezes the far depths into a narrow range of z, so a rounding error in z
        // grows on the way back; the tolerance therefore scales with the depth.
        EXPECT_NEAR(f.normalizedZToDepth(z), depth, 1e-9 * std::abs(depth));
        // The integer range is symmetric, so the expected value is simply z times 1000000; the
        // tolerance of 1 leaves room for the conversion to int.
        const int scaled = f.DepthToZ(depth, -1000000, 1000000);
        EXPECT_NEAR(scaled, z * 1000000, 1);
    }
    EXPECT_DOUBLE_EQ(f.normalizedZToDepth(-1), -0.5);
    EXPECT_DOUBLE_EQ(f.normalizedZToDepth(1), -50);
    // The ends of the integer range stand for the near and far planes, also when the range is not
    // centred on zero.
    EXPECT_DOUBLE_EQ(f.ZToDepth(-7, -7, 9), -0.5);
    EXPECT_DOUBLE_EQ(f.ZToDepth(9, -7, 9), -50);
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, FrustumDepth, ::testing::Bool());

// INT32_MAX - INT32_MIN is 4294967295, which does not fit in an int, so the width of the range has
// to be formed in a wider type.
TEST(FrustumDepth, RangeOfTheWholeIntRangeDoesNotOverflow)
{
    const F f(1, 100, -1, 1, 1, -1, false);
    EXPECT_EQ(f.DepthToZ(-1, INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(f.DepthToZ(-100, INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_NEAR(f.ZToDepth(INT32_MAX, INT32_MIN, INT32_MAX), -100, 1e-9);
}

TEST(FrustumPlanes, TransformedPlanesAreThePlanesTransformed)
{
    for (bool ortho : {false, true})
    {
        const F f(0.5, 50, -2, 3, 1.5, -1, ortho);
        // A quarter turn about z that takes x to y, followed by a translation by (5, -3, 2). It is
        // rigid, so normals keep their length.
        Matrix44<double> m(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, -3, 2, 1);
        Plane3<double> local[6], moved[6];
        f.planes(local);
        f.planes(moved, m);
        // The normals point out of the frustum, so a point inside has a negative distance to all
        // six planes. The sample point (0.1, 0.1, -1) moves to (4.9, -2.9, 1).
        for (int i = 0; i < 6; ++i)
        {
            const Plane3<double> expected = local[i] * m;
            EXPECT_NEAR((moved[i].normal - expected.normal).length(), 0, 1e-12);
            EXPECT_NEAR(moved[i].distance, expected.distance, 1e-12);
            // A point inside stays inside.
            EXPECT_LT(moved[i].distanceTo(V(0.1, 0.1, -1) * m), 0);
        }
    }
}

TEST(FrustumWindow, ScreenSquareGivesTheSameFrustum)
{
    const F f(0.3, 7, -0.7, 1.3, 0.9, -0.1, false);
    // The arguments are screen coordinates, and -1 to 1 both ways is the full window. The
    // comparison uses == although edges such as -0.7 and 1.3 have no exact binary form.
    EXPECT_TRUE(f.window(-1, 1, -1, 1) == f);
}

TEST(FrustumWrappers, ScreenPointOfADegenerateWindowRaises)
{
    // Left and right are both 2, so the window has no width to divide by.
    const F f(1, 10, 2, 2, 1, -1, false);
    try
    {
        // FAIL ends the test when nothing is thrown; an exception of another type passes this
        // handler and gtest reports it as a failure.
        Vexel::frustumProjectPointToScreen(f, V(0, 0, -1));
        FAIL() << "no exception";
    }
    catch (const Zid::DivzeroExc& e)
    {
        EXPECT_EQ(std::string(e.what()), "Bad viewing frustum: local-to-screen transformation cannot be computed");
    }
}

TEST(FrustumModify, PerspectiveKeepsTheAnglesOfTheWindow)
{
    F f(1, 10, -2, 3, 1.5, -1, false);
    f.modifyNearAndFar(4, 40);
    // Near grows from 1 to 4, so each edge is multiplied by 4: -2 becomes -8 and 1.5 becomes 6.
    EXPECT_EQ(f, F(4, 40, -8, 12, 6, -4, false));
    // With near at 0 the ratio 4 / 0 does not exist, so the window edges stay as they are and just
    // the two distances change.
    F degenerate(0, 10, -2, 3, 1.5, -1, false);
    degenerate.modifyNearAndFar(4, 40);
    EXPECT_EQ(degenerate, F(4, 40, -2, 3, 1.5, -1, false));
}

} // namespace
