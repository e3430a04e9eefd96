// The value forms with an array operand give the interpreter lock up for
// their loop where the family's traits ask for it (Vec2) and keep it
// otherwise (Vec3); either way the lock is held again afterwards.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <vec/Vec2Traits.h>
#include <vec/Vec3Traits.h>
#include <vec/VecArithmetic.h>
#include <vec/VecGeometry.h>

namespace {

using namespace Vexel;
using namespace Veriv;
using VexelTest::arrayOf;
using VexelTest::values;

template <class V>
struct LockHeld
{
    static int evaluate(const V&, const V&) { return PyGILState_Check(); }
};

template <class V>
std::vector<int> lockHeldDuringProduct()
{
    const FixedArray<V> a = arrayOf<V>({V(1), V(2)});
    return values(vecArrayProduct<LockHeld<V>>(V(1), a));
}

TEST(VecArrayFormLock, Vec2FormsRunWithoutTheLock)
{
    EXPECT_EQ(lockHeldDuringProduct<Vec2<float>>(), (std::vector<int>{0, 0}));
    EXPECT_EQ(lockHeldDuringProduct<Vec2<short>>(), (std::vector<int>{0, 0}));
    EXPECT_EQ(PyGILState_Check(), 1);
}

TEST(VecArrayFormLock, Vec3FormsKeepTheLock)
{
    EXPECT_EQ(lockHeldDuringProduct<Vec3<float>>(), (std::vector<int>{1, 1}));
    EXPECT_EQ(PyGILState_Check(), 1);
}

TEST(VecArrayFormLock, ScaledCopiesOfTheVec2Classes)
{
    const FixedArray<Vec2<int>> r = vecMulArray(Vec2<int>(2, 3), arrayOf<int>({1, -2}));
    EXPECT_EQ(values(r), (std::vector<Vec2<int>>{Vec2<int>(2, 3), Vec2<int>(-4, -6)}));
    EXPECT_EQ(PyGILState_Check(), 1);
}

} // namespace
