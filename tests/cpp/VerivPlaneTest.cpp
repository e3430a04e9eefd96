// Planes: the line parameter of an intersection for a direction that is not
// unit length, intersection points on the plane and the line, and the
// product with a 4x4 matrix, which keeps the orientation.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Line3.h>
#include <veriv/Matrix44.h>
#include <veriv/Plane3.h>

#include <cmath>

namespace {

using Veriv::Line3;
using Veriv::Matrix44;
using Veriv::Plane3;
using V = Veriv::Vec3<double>;
using P = Plane3<double>;
using L = Line3<double>;

// An absolute bound, which suits these tables because their coordinates and distances are below
// 10.
constexpr double tolerance = 1e-12;

TEST(PlaneIntersection, ParameterCountsInDirectionLengths)
{
    // The members are set directly so that dir has length 2. The plane z = 5 is then reached at 0
    // + 2t = 5, t = 2.5, where a unit direction would give 5.
    L line;
    line.pos = V(0, 0, 0);
    line.dir = V(0, 0, 2);
    double t = 0;
    ASSERT_TRUE(P(V(0, 0, 1), 5.0).intersectT(line, t));
    EXPECT_DOUBLE_EQ(t, 2.5);
    V point;
    ASSERT_TRUE(P(V(0, 0, 1), 5.0).intersect(line, point));
    EXPECT_EQ(point, V(0, 0, 5));
}

// Shared by the intersection and the matrix tests; the matrix tests leave the two points as {}.
// The normal need not be of unit length, since the plane's constructor normalizes it.
struct PlaneLine
{
    V normal;
    double distance;
    // Two points on the line, which runs on beyond both.
    V p1, p2;
};

class PlaneLineHit : public ::testing::TestWithParam<PlaneLine>
{
};

TEST_P(PlaneLineHit, PointLiesOnThePlaneAndTheLine)
{
    const PlaneLine& c = GetParam();
    const P plane(c.normal, c.distance);
    const L line(c.p1, c.p2);
    V point;
    // An assertion and not an expectation, because the point means nothing when there is no hit.
    ASSERT_TRUE(plane.intersect(line, point));
    EXPECT_NEAR(plane.distanceTo(point), 0, tolerance);
    EXPECT_NEAR(line.distanceTo(point), 0, tolerance);
}

// The first line meets z = 5 at (1, 2, 5), well past p2. The last meets y = -0.5 on the far side
// of p1: 7 + 2t = -0.5 gives t = -3.75. So hits outside the two points count.
INSTANTIATE_TEST_SUITE_P(Table, PlaneLineHit,
                         ::testing::Values(PlaneLine{V(0, 0, 1), 5, V(1, 2, 0), V(1, 2, 1)},
                                           PlaneLine{V(1, 2, 2), -3, V(4, -1, 2), V(0, 3, 1)},
                                           PlaneLine{V(0, -1, 0), 0.5, V(7, 7, 7), V(6, 9, 5)}));

TEST(PlaneIntersection, ParallelLineLeavesThePointUnwritten)
{
    // Values that no call should change. The line runs along (1, 1, 0), whose dot product with the
    // normal is 0.
    V point(4, 4, 4);
    double t = 9;
    EXPECT_FALSE(P(V(0, 0, 1), 5.0).intersect(L(V(0, 0, 0), V(1, 1, 0)), point));
    EXPECT_FALSE(P(V(0, 0, 1), 5.0).intersectT(L(V(0, 0, 0), V(1, 1, 0)), t));
    EXPECT_EQ(point, V(4, 4, 4));
    EXPECT_EQ(t, 9);
}

class PlaneMatrix : public ::testing::TestWithParam<PlaneLine>
{
};

TEST_P(PlaneMatrix, IdentityKeepsThePlaneAndItsOrientation)
{
    const PlaneLine& c = GetParam();
    const P plane(c.normal, c.distance);
    const P image = plane * Matrix44<double>();
    // The length of the difference also catches a reversed normal, for which it would be 2.
    EXPECT_NEAR((image.normal - plane.normal).length(), 0, tolerance);
    EXPECT_NEAR(image.distance, plane.distance, tolerance);
}

TEST_P(PlaneMatrix, TranslationMovesTheDistanceAlongTheNormal)
{
    const PlaneLine& c = GetParam();
    const P plane(c.normal, c.distance);
    Matrix44<double> m;
    m[3][0] = 1;
    m[3][1] = -2;
    m[3][2] = 4;
    const P image = plane * m;
    EXPECT_NEAR((image.normal - plane.normal).length(), 0, tolerance);
    // Only the part of the shift along the normal counts: for the normal (0, 0, 1) and distance 5
    // it is 4, giving 9. For (1, 2, 2) it is (1 - 4 + 8) / 3 = 5/3, added to -3.
    EXPECT_NEAR(image.distance, plane.distance + plane.normal.dot(V(1, -2, 4)), tolerance);
}

TEST_P(PlaneMatrix, RotationTurnsTheNormal)
{
    const PlaneLine& c = GetParam();
    const P plane(c.normal, c.distance);
    // A quarter turn about z: (x, y, z) -> (-y, x, z) for row vectors.
    Matrix44<double> m(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const P image = plane * m;
    const V n = plane.normal;
    EXPECT_NEAR((image.normal - V(-n.y, n.x, n.z)).length(), 0, tolerance);
    // The turn is about the origin, so the distance from the origin stays as it was.
    EXPECT_NEAR(image.distance, plane.distance, tolerance);
}

// Axis planes, one plane through the origin, and oblique normals, with distances of both signs.
INSTANTIATE_TEST_SUITE_P(Table, PlaneMatrix,
                         ::testing::Values(PlaneLine{V(0, 0, 1), 5, {}, {}}, PlaneLine{V(1, 0, 0), -2, {}, {}},
                                           PlaneLine{V(0, -1, 0), 0, {}, {}}, PlaneLine{V(1, 2, 2), -3, {}, {}},
                                           PlaneLine{V(-3, 1, 0.5), 7, {}, {}}));

// Compares with ==, so not even the last bit of the normal or the distance may change.
TEST(PlaneMatrix, FloatIdentityOfAnAxisPlaneIsExact)
{
    const Plane3<float> plane(Veriv::Vec3<float>(0, 0, 1), 5.0f);
    EXPECT_EQ(plane * Matrix44<float>(), plane);
}

TEST(PlaneConstruction, StoresTheNormalNormalizedAndTheDistanceAsGiven)
{
    // The normal is divided by its length 2 but the distance is not: it stays 5, not 2.5.
    const P a(V(0, 0, 2), 5.0);
    EXPECT_EQ(a.normal, V(0, 0, 1));
    EXPECT_EQ(a.distance, 5);
    // From a point and a normal, the distance is the dot product with the unit normal: (0, 0, 5)
    // with (0, 0, 1) gives 5.
    const P b(V(0, 0, 5), V(0, 0, 2));
    EXPECT_EQ(b.distance, 5);
    // Three points on one line have no plane. Their cross product is zero and stays zero when
    // normalized, not NaN.
    const P c(V(0, 0, 0), V(1, 1, 1), V(2, 2, 2));
    EXPECT_EQ(c.normal, V(0, 0, 0));
    EXPECT_EQ(c.distance, 0);
    // Negating both members keeps the same set of points and turns the orientation round.
    EXPECT_EQ((-a).normal, V(0, 0, -1));
    EXPECT_EQ((-a).distance, -5);
}

} // namespace
