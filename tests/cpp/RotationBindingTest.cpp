// What the rotation bindings add to the math layer: the table of order names
// and the enumeration fallback, the quaternion component views (also of
// masked and empty arrays), the per-element members of the quaternion arrays
// with their length checks, and the conversions between Euler angle and
// quaternion arrays.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <rotation/EulerArrayConversions.h>
#include <rotation/EulerOrders.h>
#include <rotation/QuatArrayMembers.h>
#include <veriv/Euler.h>
#include <veriv/Quat.h>
#include <zid/ZidExc.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VerivPrinters.h"

using namespace Vexel;
using namespace VexelTest;
using Veriv::Euler;
using Veriv::Quat;
using Veriv::Vec3;

namespace {

template <class T>
FixedArray<Quat<T>> quatArray(const std::vector<Quat<T>>& items)
{
    FixedArray<Quat<T>> a(static_cast<Py_ssize_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        a[i] = items[i];
    return a;
}

template <class T>
std::vector<Quat<T>> quatValues(const FixedArray<Quat<T>>& a)
{
    std::vector<Quat<T>> out;
    for (Py_ssize_t i = 0; i < a.len(); ++i)
        out.push_back(a[static_cast<size_t>(i)]);
    return out;
}

} // namespace

// --- order table ---------------------------------------------------------------------

TEST(EulerOrderTable, EveryRowIsItsOwnEncodingAndTheValuesAreDistinct)
{
    std::set<int> seen;
    for (const EulerOrderRow& row : eulerOrders)
    {
        // Passes the value through an Euler and back; an order the class encodes otherwise would
        // return changed.
        Euler<double> e(static_cast<Euler<double>::Order>(row.value));
        EXPECT_EQ(static_cast<int>(e.order()), row.value) << row.name;
        EXPECT_EQ(orderName(e.order()), std::string("EULER_") + row.name);
        EXPECT_TRUE(seen.insert(row.value).second) << row.name;
    }
    EXPECT_EQ(seen.size(), 24u);
}

struct OrderFallbackCase
{
    int given;
    int expected;
};

class EulerOrderOrDefault : public ::testing::TestWithParam<OrderFallbackCase>
{
};

TEST_P(EulerOrderOrDefault, KeepsTableValuesAndTurnsOthersIntoXYZ)
{
    const OrderFallbackCase& c = GetParam();
    // The cast checks nothing, so o can hold a number no enumerator has, such as 5.
    const auto o = static_cast<Euler<float>::Order>(c.given);
    EXPECT_EQ(static_cast<int>(orderOrDefault<float>(o)), c.expected);
    EXPECT_EQ(static_cast<int>(orderOrDefault<double>(o)), c.expected);
}

// 8193, 0 and 16 are in the table and stay, so 0 is an order and not a missing value. 5, 12288 and
// -1 become 257, the value of XYZ, and so does 257 with one further bit set, 16641.
INSTANTIATE_TEST_SUITE_P(Values, EulerOrderOrDefault,
                         ::testing::Values(OrderFallbackCase{8193, 8193}, OrderFallbackCase{0, 0},
                                           OrderFallbackCase{16, 16}, OrderFallbackCase{5, 257},
                                           OrderFallbackCase{12288, 257}, OrderFallbackCase{-1, 257},
                                           OrderFallbackCase{257 | 0x4000, 257}));

// --- component views ------------------------------------------------------------------

TEST(QuatArrayComponentView, ViewsEveryFourthValueAndWritesThrough)
{
    FixedArray<Quat<float>> a = quatArray<float>({Quat<float>(1, 2, 3, 4), Quat<float>(5, 6, 7, 8)});
    FixedArray<float> r = quatArrayComponent<float, 0>(a);
    // The index counts the components as r, x, y, z, so 3 is z.
    FixedArray<float> z = quatArrayComponent<float, 3>(a);
    EXPECT_EQ(values(r), (std::vector<float>{1, 5}));
    EXPECT_EQ(values(z), (std::vector<float>{4, 8}));
    // The stride counts floats, not bytes: one quaternion is four of them.
    EXPECT_EQ(r.stride(), 4u);
    // Index 1 of the view is float 4 of the storage, the r of a[1].
    r[1] = -5;
    EXPECT_EQ(a[1], Quat<float>(-5, 6, 7, 8));
}

TEST(QuatArrayComponentView, ViewOfAMaskedArrayFollowsTheSelection)
{
    FixedArray<Quat<double>> a(4);
    // The tens tell the component and the units the element: 23 is the y of element 3.
    for (size_t i = 0; i < 4; ++i)
        a[i] = Quat<double>(double(i), 10.0 + double(i), 20.0 + double(i), 30.0 + double(i));
    // Selects elements 1 and 3, so index 1 of a view is element 3 of a.
    FixedArray<Quat<double>> masked(a, intArray({0, 1, 0, 1}));
    FixedArray<double> y = quatArrayComponent<double, 2>(masked);
    EXPECT_TRUE(y.isMaskedReference());
    EXPECT_EQ(values(y), (std::vector<double>{21, 23}));
    y[1] = -1;
    EXPECT_EQ(a[3].v.y, -1);
    EXPECT_EQ(a[2].v.y, 22);
}

TEST(QuatArrayComponentView, ViewsOfEmptyArraysAreEmpty)
{
    // No element exists here whose component a view could point at; below, elements exist but the
    // mask selects none.
    FixedArray<Quat<float>> empty(0);
    FixedArray<float> z = quatArrayComponent<float, 3>(empty);
    EXPECT_EQ(z.len(), 0);
    FixedArray<Quat<float>> a(3);
    FixedArray<Quat<float>> none(a, intArray({0, 0, 0}));
    FixedArray<float> x = quatArrayComponent<float, 1>(none);
    EXPECT_EQ(x.len(), 0);
}

// --- per-element members ----------------------------------------------------------------

TEST(QuatArrayMembers, LengthMismatchesThrowBeforeAnyWrite)
{
    const std::vector<Quat<float>> start = {Quat<float>(1, 2, 3, 4), Quat<float>(5, 6, 7, 8)};
    FixedArray<Quat<float>> a = quatArray<float>(start);
    FixedArray<Vec3<float>> two(2), three(3);
    FixedArray<float> angles2(2), angles3(3);
    // Each call has one argument of the wrong length, 3 against the array's 2, so a check left out
    // for either argument shows.
    EXPECT_THROW(quatArraySetAxisAngle<float>(a, two, angles3), Zid::ArgExc);
    EXPECT_THROW(quatArraySetAxisAngle<float>(a, three, angles2), Zid::ArgExc);
    EXPECT_THROW(quatArraySetRotation<float>(a, two, three), Zid::ArgExc);
    EXPECT_THROW(quatArrayMul<float>(a, FixedArray<Quat<float>>(3)), Zid::ArgExc);
    EXPECT_THROW(quatArrayRotateVecArray<float>(a, three), Zid::ArgExc);
    // A setter that wrote elements before checking would leave a changed.
    EXPECT_EQ(quatValues(a), start);
}

TEST(QuatArrayMembers, ProductsAndRotationsReadThroughMasks)
{
    FixedArray<Quat<double>> a(3);
    // Only a[1] turns, by a quarter about z; a[2] keeps its default, which the exact comparison
    // below needs to be the identity.
    a[1].setAxisAngle(Vec3<double>(0, 0, 1), M_PI / 2);
    FixedArray<Quat<double>> picked(a, intArray({0, 1, 1}));
    FixedArray<Vec3<double>> rotated = quatArrayRotateVec<double>(picked, Vec3<double>(1, 0, 0));
    ASSERT_EQ(rotated.len(), 2);
    // The quarter turn takes (1, 0, 0) to (0, 1, 0), up to the rounding of M_PI / 2.
    EXPECT_NEAR(rotated[0].y, 1.0, 1e-15);
    EXPECT_EQ(rotated[1], Vec3<double>(1, 0, 0));
    FixedArray<Quat<double>> squared = quatArrayMul<double>(picked, picked);
    // Two quarter turns make a half turn about z, the quaternion (0, 0, 0, 1).
    EXPECT_NEAR(squared[0].v.z, 1.0, 1e-15);
    EXPECT_FALSE(squared.isMaskedReference());
}

// --- array conversions ------------------------------------------------------------------

TEST(RotationArrayConversions, EulerArraysFromQuaternionsAreInOrderXYZAndBack)
{
    using E = Euler<float>;
    FixedArray<E> eulers(3);
    // Element 1 stays as constructed, so the default angles are converted too.
    eulers[0] = E(0.1f, 0.2f, 0.3f, E::ZYX);
    eulers[2] = E(0.4f, -0.2f, 0.6f, E::XZXr);
    // The conversion returns a heap array that the caller owns; it is freed at the end of this
    // statement, after quats was copied from it.
    FixedArray<Quat<float>> quats(*std::unique_ptr<FixedArray<Quat<float>>>(quatArrayFromEulerArray<float>(eulers)));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(quats[i], eulers[i].toQuat());

    std::unique_ptr<FixedArray<E>> back(eulerArrayFromQuatArray<float>(quats));
    ASSERT_EQ(back->len(), 3);
    for (size_t i = 0; i < 3; ++i)
    {
        // A quaternion keeps no record of the order, so ZYX and XZXr both come back as XYZ.
        EXPECT_EQ((*back)[i].order(), E::XYZ);
        // With the order changed the angles can differ for the same rotation, so the matrices are
        // compared instead, within float rounding.
        const Veriv::Matrix33<float> want = eulers[i].toMatrix33(), got = (*back)[i].toMatrix33();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[r][c], want[r][c], 1e-6f);
    }
}
