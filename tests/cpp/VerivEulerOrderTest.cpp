// Veriv Euler angles: the order state, its int encoding and decoding, the
// flag setter, the axis indices and the x-y-z vector slots.

#include <gtest/gtest.h>

#include "RotationTestSupport.h"
#include "VerivPrinters.h"

#include <veriv/Euler.h>

#include <type_traits>

namespace {

using rotationtest::allOrders;

// The type parameter is all the fixture provides; tests build their own angles.
template <class T>
class VerivEulerOrder : public ::testing::Test
{
};

using FloatTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VerivEulerOrder, FloatTypes);

// The nested enumerations are types of their own in each precision.
static_assert(!std::is_same_v<Veriv::Euler<float>::Order, Veriv::Euler<double>::Order>);
// This is why the tables shared by both precisions hold orders and axes as plain ints and the
// tests cast them to the enumeration of the type under test.
static_assert(!std::is_same_v<Veriv::Euler<float>::Axis, Veriv::Euler<double>::Axis>);
static_assert(!std::is_same_v<Veriv::Euler<float>::InputLayout, Veriv::Euler<double>::InputLayout>);

// In value, 0x0001 means a static frame, 0x0010 a repeated initial axis and 0x0100 even parity,
// while 0x1000 and 0x2000 make the initial axis y or z and neither makes it x. So 0x2110 is z,
// even, repeated and rotating.
struct OrderFlags
{
    int value;
    int initialAxis;
    bool parityEven;
    bool initialRepeated;
    bool frameStatic;
};

// Every order with its value and decoded flags, in table order.
const OrderFlags orderTable[24] = {
    {0x0101, 0, true, false, true},   {0x0001, 0, false, false, true},  {0x1101, 1, true, false, true},
    {0x1001, 1, false, false, true},  {0x2101, 2, true, false, true},   {0x2001, 2, false, false, true},
    {0x0011, 0, false, true, true},   {0x0111, 0, true, true, true},    {0x1011, 1, false, true, true},
    {0x1111, 1, true, true, true},    {0x2011, 2, false, true, true},   {0x2111, 2, true, true, true},
    {0x2000, 2, false, false, false}, {0x2100, 2, true, false, false},  {0x1000, 1, false, false, false},
    {0x1100, 1, true, false, false},  {0x0000, 0, false, false, false}, {0x0100, 0, true, false, false},
    {0x2110, 2, true, true, false},   {0x2010, 2, false, true, false},  {0x1110, 1, true, true, false},
    {0x1010, 1, false, true, false},  {0x0110, 0, true, true, false},   {0x0010, 0, false, true, false},
};

TYPED_TEST(VerivEulerOrder, EveryOrderHasItsValueFlagsAndEncodesBackToItself)
{
    using E = Veriv::Euler<TypeParam>;
    for (int n = 0; n < 24; ++n)
    {
        // Rows are paired with allOrders by position alone, so both must list the orders in the
        // same sequence. The value check below exposes a mismatch.
        const OrderFlags& row = orderTable[n];
        const E e(allOrders<TypeParam>[n]);
        SCOPED_TRACE(row.value);
        EXPECT_EQ(static_cast<int>(allOrders<TypeParam>[n]), row.value);
        EXPECT_EQ(static_cast<int>(e.initialAxis()), row.initialAxis);
        EXPECT_EQ(e.parityEven(), row.parityEven);
        EXPECT_EQ(e.initialRepeated(), row.initialRepeated);
        EXPECT_EQ(e.frameStatic(), row.frameStatic);
        // The order is rebuilt from the decoded state, so this fails if decoding loses one of the
        // flags.
        EXPECT_EQ(static_cast<int>(e.order()), row.value);
    }
}

// The bits may be any int, not just a named order, while order is the named value they must reduce
// to.
struct Decoding
{
    int bits;
    int order;
};

TYPED_TEST(VerivEulerOrder, DecodingReadsFourBitGroupsAndIgnoresTheRest)
{
    using E = Veriv::Euler<TypeParam>;
    // For -1 each group is set: z, even, repeated and static make 0x2111, which is ZXZ. In 0x0ffe
    // the 0x0001 bit is clear, leaving 0x0110, x with even parity, repeated and rotating. The sign
    // bit alone lies outside the groups and leaves 0x0000, which is ZXYr.
    const Decoding cases[] = {
        {5, E::XZY},                  // 0x0001 plus the ignored 0x0004
        {12288, E::XYZr},             // 0x3000: the z bit wins over the y bit
        {-1, E::ZXZ},                 // every bit set
        {0x10000 | 0x0101, E::XYZ},   // above the order bits
        {0x0ffe, E::ZYZr},            // 0x0100 and 0x0010 among ignored bits
        {0x400 | 0x2001, E::ZYX},     //
        {0x1000 | 0x0ff0, E::YXYr},   // y, even, repeated, rotating
        {static_cast<int>(0x80000000u), E::ZXYr},
    };
    for (const Decoding& c : cases)
    {
        SCOPED_TRACE(c.bits);
        E e;
        e.setOrder(static_cast<typename E::Order>(c.bits));
        // The result is the reduced value and not the bits passed in, so orders read back can be
        // compared directly.
        EXPECT_EQ(static_cast<int>(e.order()), c.order);
    }
}

TYPED_TEST(VerivEulerOrder, DefaultIsXyzWithZeroAngles)
{
    using E = Veriv::Euler<TypeParam>;
    const E e;
    EXPECT_EQ(e.order(), E::XYZ);
    EXPECT_EQ(E::Default, E::XYZ);
    EXPECT_EQ(e, Veriv::Vec3<TypeParam>(0, 0, 0));
    const E f(1, 2, 3);
    EXPECT_EQ(f.order(), E::XYZ);
    EXPECT_EQ(f, Veriv::Vec3<TypeParam>(1, 2, 3));
}

TYPED_TEST(VerivEulerOrder, SettingOrderKeepsTheAngles)
{
    using E = Veriv::Euler<TypeParam>;
    E e(1, 2, 3, E::ZYX);
    // The same three numbers now belong to other axes, so the rotation changes. Keeping the
    // rotation would need an extraction in the new order.
    e.setOrder(E::YZXr);
    EXPECT_EQ(e.order(), E::YZXr);
    EXPECT_EQ(e, Veriv::Vec3<TypeParam>(1, 2, 3));
}

// relative is the opposite of the static-frame flag that frameStatic returns.
struct FlagCase
{
    int axis;
    bool relative;
    bool parityEven;
    bool repeated;
    int order;
};

TYPED_TEST(VerivEulerOrder, SetTakesInitialAxisAndThreeFlags)
{
    using E = Veriv::Euler<TypeParam>;
    // The first row gives z, static, even and not repeated, or 0x2000 + 0x0100 + 0x0001 = 0x2101,
    // which is ZXY.
    const FlagCase cases[] = {
        {2, false, true, false, E::ZXY},  {0, true, false, true, E::ZXZr}, {0, false, true, false, E::XYZ},
        {1, false, false, true, E::YXY},  {2, true, false, false, E::XYZr}, {1, true, true, true, E::YXYr},
        {7, false, false, false, E::ZYX}, {-3, false, true, true, E::ZXZ}, // other axis values are z
    };
    for (const FlagCase& c : cases)
    {
        SCOPED_TRACE(c.order);
        // No row expects XZY, so a call that did nothing would fail each case. The angles are
        // exact in binary, which allows exact comparison in float as well.
        E e(0.5, 0.25, 0.125, E::XZY);
        e.set(static_cast<typename E::Axis>(c.axis), c.relative, c.parityEven, c.repeated);
        EXPECT_EQ(static_cast<int>(e.order()), c.order);
        EXPECT_EQ(e.frameStatic(), !c.relative);
        EXPECT_EQ(e, Veriv::Vec3<TypeParam>(0.5, 0.25, 0.125));
    }
}

// i, j and k are the axes as 0, 1, 2 for x, y, z.
struct AxisIndices
{
    int order;
    int i, j, k;
};

TYPED_TEST(VerivEulerOrder, AngleOrderFollowsInitialAxisAndParity)
{
    using E = Veriv::Euler<TypeParam>;
    // i is the initial axis. Even parity continues upward and wraps after z, so ZXY gives 2, 0, 1;
    // odd parity swaps the last two, so ZYX gives 2, 1, 0. Rotating orders use their decoded axis:
    // XYZr starts at z with odd parity and gives 2, 1, 0.
    const AxisIndices cases[] = {
        {E::XYZ, 0, 1, 2},  {E::XZY, 0, 2, 1},  {E::ZYX, 2, 1, 0},  {E::YZX, 1, 2, 0}, {E::YXZ, 1, 0, 2},
        {E::ZXY, 2, 0, 1},  {E::XYX, 0, 1, 2},  {E::XZX, 0, 2, 1},  {E::XYZr, 2, 1, 0}, {E::XZXr, 2, 0, 1},
        {E::ZXYr, 0, 2, 1}, {E::ZYZr, 0, 1, 2}, {E::YZYr, 1, 0, 2},
    };
    for (const AxisIndices& c : cases)
    {
        SCOPED_TRACE(c.order);
        const E e(static_cast<typename E::Order>(c.order));
        // -1 is no axis, so an index that angleOrder left unwritten would show.
        int i = -1, j = -1, k = -1;
        e.angleOrder(i, j, k);
        EXPECT_EQ(i, c.i);
        EXPECT_EQ(j, c.j);
        EXPECT_EQ(k, c.k);
    }
}

// The slots are the stored angles in order, which equal the vector's components picked by i, j and
// k.
struct SlotCase
{
    int order;
    double slot0, slot1, slot2;
};

TYPED_TEST(VerivEulerOrder, XyzVectorGoesIntoTheSlotsOfItsAxes)
{
    using E = Veriv::Euler<TypeParam>;
    using V = Veriv::Vec3<TypeParam>;
    // The vector (1, 2, 3): the rotations about x, y and z.
    const SlotCase cases[] = {
        {E::XYZ, 1, 2, 3}, {E::YZX, 2, 3, 1}, {E::ZYX, 3, 2, 1}, {E::XZY, 1, 3, 2},
        {E::XYX, 1, 2, 3}, {E::XZX, 1, 3, 2}, {E::XYZr, 3, 2, 1}, {E::ZXYr, 1, 3, 2},
    };
    for (const SlotCase& c : cases)
    {
        SCOPED_TRACE(c.order);
        E e(static_cast<typename E::Order>(c.order));
        e.setXYZVector(V(1, 2, 3));
        EXPECT_EQ(e, V(c.slot0, c.slot1, c.slot2));
        EXPECT_EQ(e.toXYZVector(), V(1, 2, 3));
    }
}

TYPED_TEST(VerivEulerOrder, XyzVectorRoundTripsInEveryOrder)
{
    using E = Veriv::Euler<TypeParam>;
    using V = Veriv::Vec3<TypeParam>;
    for (auto order : allOrders<TypeParam>)
    {
        SCOPED_TRACE(order);
        E e(order);
        // i, j and k are a permutation even when the initial axis is repeated, so no component is
        // lost or stored twice and the vector comes back exactly in all 24 orders.
        e.setXYZVector(V(-0.5, 4, 9));
        EXPECT_EQ(e.toXYZVector(), V(-0.5, 4, 9));
        EXPECT_EQ(e.order(), order);
    }
}

} // namespace
