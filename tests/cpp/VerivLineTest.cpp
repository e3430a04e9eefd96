// Lines by their defining identities: closest points joined by a segment
// perpendicular to both lines, distances along that segment, intersection
// points on the triangle's plane and on the line, rotation about the line,
// and the product with a 4x4 matrix.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Line3.h>
#include <veriv/LineAlgo.h>
#include <veriv/Matrix44.h>
#include <veriv/SafeDivision.h>

#include <cmath>
#include <limits>

namespace {

using Veriv::Line3;
using Veriv::Vec3;
using V = Vec3<double>;
using L = Line3<double>;

// An absolute tolerance, suited to the small coordinates used in these tests.
constexpr double tolerance = 1e-12;

struct LinePair
{
    // Two points on each line: p1 and q1 on the first, p2 and q2 on the second. The two lines must
    // not be parallel.
    V p1, q1, p2, q2;
};

class ClosestPoints : public ::testing::TestWithParam<LinePair>
{
};

TEST_P(ClosestPoints, SegmentIsPerpendicularToBothLines)
{
    const LinePair& c = GetParam();
    const L l1(c.p1, c.q1), l2(c.p2, c.q2);
    V p0, p1;
    // An assertion, because the outputs are not written when the call returns false and the checks
    // below would then read nothing useful.
    ASSERT_TRUE(Veriv::closestPoints(l1, l2, p0, p1));

    // On their lines.
    EXPECT_NEAR(l1.distanceTo(p0), 0, tolerance);
    EXPECT_NEAR(l2.distanceTo(p1), 0, tolerance);
    // Joined perpendicularly to both.
    const V segment = p1 - p0;
    // Being perpendicular to both directions is what makes the segment the shortest one. For lines
    // that cross it has zero length, and these two checks hold trivially.
    EXPECT_NEAR(segment.dot(l1.dir), 0, tolerance);
    EXPECT_NEAR(segment.dot(l2.dir), 0, tolerance);
    // The distance of the lines is that segment's length, and the closest
    // point of l1 to l2 is p0.
    EXPECT_NEAR(l1.distanceTo(l2), segment.length(), tolerance);
    // This ties three separate calls together: the pair of closest points, the distance between
    // lines and the single closest point have to agree.
    EXPECT_NEAR((l1.closestPointTo(l2) - p0).length(), 0, tolerance);
}

// In the first pair the x axis meets a line parallel to y at height 1, so the closest points are
// (0, 0, 0) and (0, 0, 1). The fourth pair really crosses, at (2, 2, 0), which covers distance 0.
INSTANTIATE_TEST_SUITE_P(
    SkewAndCrossing, ClosestPoints,
    ::testing::Values(LinePair{V(0, 0, 0), V(1, 0, 0), V(0, 1, 1), V(0, 2, 1)},
                      LinePair{V(0, 0, 0), V(1, 0, 0), V(0, 0, 1), V(1, 1, 1)},
                      LinePair{V(1, 2, 3), V(4, -1, 2), V(-3, 0, 5), V(2, 2, -1)},
                      LinePair{V(0, 0, 0), V(1, 1, 0), V(2, 0, 0), V(2, 5, 0)},
                      LinePair{V(5, 5, 5), V(5, 5, 6), V(0, 0, 0), V(1, 1e-3, 0)}));

TEST(LineDistance, SkewLinesAtFortyFiveDegreesAreTheirTrueDistanceApart)
{
    // Without the division by the sine this would be 2 sin 45.
    EXPECT_NEAR(L(V(0, 0, 0), V(1, 0, 0)).distanceTo(L(V(0, 0, 2), V(1, 1, 2))), 2, tolerance);
}

// The cross product of parallel directions is zero, so there is no sine to divide by and the
// distance has to come from a point of one line to the other line.
TEST(LineDistance, ParallelLinesAreTheDistanceOfAPointApart)
{
    EXPECT_DOUBLE_EQ(L(V(0, 0, 0), V(1, 0, 0)).distanceTo(L(V(3, 1, 0), V(7, 1, 0))), 1);
    // The second line runs the opposite way, which must count as parallel too.
    EXPECT_DOUBLE_EQ(L(V(0, 0, 0), V(1, 0, 0)).distanceTo(L(V(3, 0, 4), V(-7, 0, 4))), 4);
}

TEST(LineClosestPoints, ParallelLinesLeaveTheOutputsUnwritten)
{
    // Recognizable start values, so that a write to either output shows. Parallel lines have no
    // unique closest pair.
    V p0(7, 7, 7), p1(8, 8, 8);
    EXPECT_FALSE(Veriv::closestPoints(L(V(0, 0, 0), V(1, 0, 0)), L(V(0, 1, 0), V(2, 1, 0)), p0, p1));
    EXPECT_EQ(p0, V(7, 7, 7));
    EXPECT_EQ(p1, V(8, 8, 8));
}

struct TriangleHit
{
    // The line goes through start and through; v0, v1 and v2 are the triangle's corners, and their
    // order decides which side is the front.
    V start, through, v0, v1, v2;
};

class LineTriangle : public ::testing::TestWithParam<TriangleHit>
{
};

TEST_P(LineTriangle, PointLiesOnThePlaneAndTheLine)
{
    const TriangleHit& c = GetParam();
    const L line(c.start, c.through);
    V pt, bary;
    // Left uninitialized on purpose of the call: a hit has to write all three outputs.
    bool front;
    ASSERT_TRUE(Veriv::intersect(line, c.v0, c.v1, c.v2, pt, bary, front));

    EXPECT_NEAR(line.distanceTo(pt), 0, tolerance);
    // This order of the factors matters. For the corners (0, 0, 0), (1, 0, 0), (0, 1, 0) it gives
    // (0, 0, -1), the opposite of the usual counterclockwise normal.
    const V normal = (c.v2 - c.v1).cross(c.v1 - c.v0).normalized();
    EXPECT_NEAR(normal.dot(pt - c.v0), 0, tolerance);
    // The weights x, y and z belong to v0, v1 and v2 in that order.
    EXPECT_NEAR((c.v0 * bary.x + c.v1 * bary.y + c.v2 * bary.z - pt).length(), 0, tolerance);
    EXPECT_NEAR(bary.x + bary.y + bary.z, 1, tolerance);
    // Front means that the line runs against this normal. Coming down from z = 5 the dot product
    // is +1, so that is the back; coming up from z = -5 is the front.
    EXPECT_EQ(front, line.dir.dot(normal) < 0);
}

// The first two cases hit the same point from opposite sides. The last passes exactly through v0,
// so a corner counts as a hit.
INSTANTIATE_TEST_SUITE_P(
    Hits, LineTriangle,
    ::testing::Values(TriangleHit{V(0.25, 0.25, 5), V(0.25, 0.25, 4), V(0, 0, 0), V(1, 0, 0), V(0, 1, 0)},
                      TriangleHit{V(0.25, 0.25, -5), V(0.25, 0.25, -4), V(0, 0, 0), V(1, 0, 0), V(0, 1, 0)},
                      TriangleHit{V(-3, 1, 1), V(4, 0.5, 0.8), V(1, 0, -2), V(1, 3, 1), V(0, -1, 4)},
                      TriangleHit{V(0, 0, 3), V(0, 0, 2), V(0, 0, 0), V(2, 0, 0), V(0, 2, 0)}));

TEST(LineTriangle, ExampleTriangleFromAboveAndBelow)
{
    V pt, bary;
    // Starts as true so that the expected false proves the call wrote it.
    bool front = true;
    ASSERT_TRUE(Veriv::intersect(L(V(0.25, 0.25, 5), V(0.25, 0.25, 0)), V(0, 0, 0), V(1, 0, 0), V(0, 1, 0), pt,
                                 bary, front));
    EXPECT_FALSE(front);
    // The hit point (0.25, 0.25, 0) is 0.25 of v1 plus 0.25 of v2, which leaves 0.5 for v0.
    EXPECT_NEAR(bary.x, 0.5, tolerance);
    EXPECT_NEAR(bary.y, 0.25, tolerance);
    EXPECT_NEAR(bary.z, 0.25, tolerance);
}

TEST(LineTriangle, MissesLeaveTheOutputsUnwritten)
{
    const V v0(0, 0, 0), v1(1, 0, 0), v2(0, 1, 0);
    // Parallel to the plane; outside across v0-v1 (below it, beyond v2);
    // outside across v1-v2 (beyond it, past v0); past v0-v2.
    const L misses[] = {L(V(0, 0, 1), V(1, 1, 1)),           L(V(0.5, -0.1, 5), V(0.5, -0.1, 4)),
                        L(V(2, 2, 5), V(2, 2, 4)),           L(V(0.6, 0.6, 5), V(0.6, 0.6, 4)),
                        L(V(-0.2, 0.1, 5), V(-0.2, 0.1, 4)), L(V(-0.1, 0.5, 5), V(-0.1, 0.5, 4))};
    // A point is outside when a weight is negative: (0.6, 0.6) would need 1 - 1.2 = -0.2 of v0,
    // and (0.5, -0.1) would need -0.1 of v2.
    for (const L& line : misses)
    {
        V pt(9, 9, 9), bary(8, 8, 8);
        bool front = true;
        EXPECT_FALSE(Veriv::intersect(line, v0, v1, v2, pt, bary, front));
        EXPECT_EQ(pt, V(9, 9, 9));
        EXPECT_EQ(bary, V(8, 8, 8));
        EXPECT_TRUE(front);
    }
    V pt, bary;
    bool front;
    // The three corners lie on one straight line, so there is no plane to hit, even though the
    // line passes through v0.
    EXPECT_FALSE(Veriv::intersect(L(V(0, 0, 5), V(0, 0, 4)), v0, V(1, 1, 0), V(2, 2, 0), pt, bary, front));
}

TEST(LineRotation, KeepsTheDistanceAndTurnsFromXTowardsXCrossDir)
{
    const L axis(V(1, 1, 0), V(1, 1, 3));
    // The axis is parallel to z through (1, 1), so this point is at distance 3 from it.
    const V p(4, 1, 2);
    for (double r : {0.0, 0.3, M_PI / 2, 2.0, M_PI, 2 * M_PI})
    {
        const V q = Veriv::rotatePoint(p, axis, r);
        EXPECT_NEAR(axis.distanceTo(q), axis.distanceTo(p), tolerance);
        EXPECT_NEAR((axis.closestPointTo(q) - axis.closestPointTo(p)).length(), 0, tolerance);
        // Both arms have length 3, so their dot product is 9 cos r. That leaves the sense of the
        // turn open, which the quarter turn after the loop settles.
        EXPECT_NEAR((q - axis.closestPointTo(q)).dot(p - axis.closestPointTo(p)), 9 * std::cos(r), 1e-9);
    }
    // (1, 0, 0) cross (0, 0, 1) is (0, -1, 0), so a positive angle turns clockwise when looking
    // from the tip of dir back along the axis.
    EXPECT_NEAR((Veriv::rotatePoint(V(1, 0, 0), L(V(0, 0, 0), V(0, 0, 1)), M_PI / 2) - V(0, -1, 0)).length(), 0,
                tolerance);
    // A point on the axis has no arm to turn and must come back exactly.
    EXPECT_EQ(Veriv::rotatePoint(V(1, 1, 7), axis, 1.0), V(1, 1, 7));
}

TEST(LineMatrixProduct, MapsBothPointsAndNormalizes)
{
    // Starts as the identity; the assignments make it double x and then translate by (1, 2, 3).
    Veriv::Matrix44<float> m;
    m[0][0] = 2;
    m[3][0] = 1;
    m[3][1] = 2;
    m[3][2] = 3;
    const Line3<float> line(Vec3<float>(1, 0, 0), Vec3<float>(1, 0, 5));
    const Line3<float> moved = line * m;
    // The point (1, 0, 0) goes to (2 + 1, 2, 3). The translation moves both points alike, so it
    // cancels in the direction.
    EXPECT_EQ(moved.pos, Vec3<float>(3, 2, 3));
    EXPECT_EQ(moved.dir, Vec3<float>(0, 0, 1));

    const Line3<float> diagonal(Vec3<float>(0, 0, 0), Vec3<float>(1, 1, 0));
    const Line3<float> scaled = diagonal * m;
    // The direction (1, 1, 0) is stretched to (2, 1, 0), whose length is the square root of 5.
    EXPECT_NEAR(scaled.dir.x, 2 / std::sqrt(5.0f), 1e-6);
    EXPECT_NEAR(scaled.dir.y, 1 / std::sqrt(5.0f), 1e-6);
}

TEST(LineConstruction, ConvertsWithoutNormalizingAgain)
{
    L l;
    EXPECT_EQ(l.pos, V(0, 0, 0));
    EXPECT_EQ(l.dir, V(1, 0, 0));
    // A length other than 1 can be set directly, and converting to another element type must carry
    // it over unchanged.
    l.dir = V(0, 0, 2);
    EXPECT_EQ(Line3<float>(l).dir, Vec3<float>(0, 0, 2));
    // Points of another type are converted before the difference.
    const Line3<float> f(V(0, 0, 0.1), V(0, 0, 0.3));
    EXPECT_EQ(f.pos, Vec3<float>(0, 0, 0.1f));
    // Two equal points give a zero direction, not the NaN that dividing by a zero length would
    // produce.
    EXPECT_EQ(L(V(2, 2, 2), V(2, 2, 2)).dir, V(0, 0, 0));
}

struct Division
{
    double n, d;
    bool computable;
};

class SafeDivision : public ::testing::TestWithParam<Division>
{
};

// A divisor above 1 in size cannot make a finite quotient overflow, so it is accepted without
// looking at the numerator. Otherwise the numerator must be smaller in size than the largest
// double times the divisor, which 0 / 0 also fails, as 0 is not smaller than 0.
TEST_P(SafeDivision, ComputableWhenTheDivisorExceedsOneOrBoundsTheNumerator)
{
    const Division& c = GetParam();
    EXPECT_EQ(Veriv::divisionComputable(c.n, c.d), c.computable);
}

constexpr double maxDouble = std::numeric_limits<double>::max();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// For 1e300 / 1e-10 the limit is about 1.8e298, so it is refused; for 1 / 1e-300 it is about
// 1.8e8, so it is allowed. A NaN divisor fails both comparisons, while a NaN or infinite numerator
// passes with the divisor 2.
INSTANTIATE_TEST_SUITE_P(Table, SafeDivision,
                         ::testing::Values(Division{1, 2, true}, Division{0, 0, false}, Division{1, 0, false},
                                           Division{1, 1e-300, true}, Division{maxDouble, 0.5, false},
                                           Division{1e300, 1e-10, false}, Division{inf, 2, true},
                                           Division{inf, 0.5, false}, Division{nan, 2, true},
                                           Division{1, nan, false}, Division{-3, -1e-5, true}));

} // namespace
