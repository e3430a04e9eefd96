// The value forms with an array operand (v.dot(a), v * a, a * v) give the
// interpreter lock up for their loop where the family's traits ask for it
// (Vec2, Vec4) and keep it otherwise (Vec3); either way the lock is held
// again afterwards.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <Python.h>

#include <vec/Vec2Traits.h>
#include <vec/Vec3Traits.h>
#include <vec/Vec4Traits.h>
#include <vec/VecArithmetic.h>
#include <vec/VecGeometry.h>

#include <type_traits>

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
constexpr bool releasesTheLock = !std::is_same_v<V, Vec3<typename V::BaseType>>;

template <class V>
class VecArrayFormLock : public ::testing::Test
{
};

using EveryVectorClass = ::testing::Types<Vec2<short>, Vec2<int>, Vec2<float>, Vec2<double>, Vec3<unsigned char>,
                                          Vec3<short>, Vec3<int>, Vec3<float>, Vec3<double>, Vec4<unsigned char>,
                                          Vec4<short>, Vec4<int>, Vec4<float>, Vec4<double>>;
TYPED_TEST_SUITE(VecArrayFormLock, EveryVectorClass);

// The loop of the products over a vector array (dot, and cross where a
// family has it).
TYPED_TEST(VecArrayFormLock, ProductsOverAVectorArray)
{
    using V = TypeParam;
    const FixedArray<V> a = arrayOf<V>({V(1), V(2)});
    const int held = releasesTheLock<V> ? 0 : 1;
    EXPECT_EQ(values(vecArrayProduct<LockHeld<V>>(V(1), a)), (std::vector<int>{held, held}));
    EXPECT_EQ(PyGILState_Check(), 1);
}

// The scope the scaled copies (v * a, a * v) and the products run in.
TYPED_TEST(VecArrayFormLock, ScopeOfTheScaledCopies)
{
    using V = TypeParam;
    {
        ArrayFormLockScope<V> lock;
        EXPECT_EQ(PyGILState_Check(), releasesTheLock<V> ? 0 : 1);
    }
    EXPECT_EQ(PyGILState_Check(), 1);
}

TYPED_TEST(VecArrayFormLock, ScaledCopiesAndDotProducts)
{
    using V = TypeParam;
    using T = typename V::BaseType;
    V v;
    for (int i = 0; i < V::dimensions(); ++i)
        v[i] = T(i + 2);
    const FixedArray<V> r = vecMulArray(v, arrayOf<T>({T(1), T(3)}));
    EXPECT_EQ(values(r), (std::vector<V>{v, T(3) * v}));
    EXPECT_EQ(values(vecDotArray(v, arrayOf<V>({V(T(1)), v}))), (std::vector<T>{V(T(1)).dot(v), v.dot(v)}));
    EXPECT_EQ(PyGILState_Check(), 1);
}

} // namespace
