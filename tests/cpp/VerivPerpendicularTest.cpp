// The coordinate axis least aligned with a vector (its smallest absolute
// component, the first of equal ones), which the planes' matrix product, the
// quaternion of opposite directions and the rotation matrices build on, and
// the unit perpendicular made from it.

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Perpendicular.h>

#include <cmath>

namespace {

using V = Veriv::Vec3<double>;

TEST(LeastAlignedAxis, IsTheSmallestAbsoluteComponentTheFirstOfEqualOnes)
{
    struct Case
    {
        V v, axis;
    };
    const Case cases[] = {
        {V(0.5, 2, 3), V(1, 0, 0)},   {V(2, 0.5, 3), V(0, 1, 0)},  {V(2, 3, 0.5), V(0, 0, 1)},
        {V(-5, 1, 2), V(0, 1, 0)},    {V(1, -2, 3), V(1, 0, 0)},   {V(3, 2, -1), V(0, 0, 1)},
        {V(1, 1, 1), V(1, 0, 0)},     {V(2, 1, -1), V(0, 1, 0)},   {V(1, 2, -1), V(1, 0, 0)},
        {V(0, 0, 0), V(1, 0, 0)},     {V(-0.0, 0, 1), V(1, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Veriv::leastAlignedAxis(c.v), c.axis) << ::testing::PrintToString(c.v);
}

TEST(PerpendicularUnit, IsAUnitVectorPerpendicularToAUnitVector)
{
    const V units[] = {V(1, 0, 0), V(0, -1, 0), V(0, 0, 1), V(1, 1, 1).normalized(), V(-3, 0.5, 2).normalized(),
                       V(0.6, 0, -0.8)};
    for (const V& u : units)
    {
        const V p = Veriv::perpendicularUnit(u);
        EXPECT_NEAR(p.length(), 1, 1e-15) << ::testing::PrintToString(u);
        EXPECT_NEAR(p.dot(u), 0, 1e-15) << ::testing::PrintToString(u);
    }
    EXPECT_EQ(Veriv::perpendicularUnit(V(0, 0, 1)), V(0, 1, 0));
    EXPECT_EQ(Veriv::perpendicularUnit(V(1, 0, 0)), V(0, 0, 1));
}

} // namespace
