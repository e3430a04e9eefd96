// An operation of the integer vector arrays that raises part way through an
// array leaves the same storage and raises the same exception with the
// host's pool of 1, 2, 4 or 8 threads as on the calling thread alone:
// normalize in place over the array, a masked reference and a strided view,
// with the one vector that cannot be normalized first, in the middle or
// last; and the operations with a result (normalized, the product with a
// 4x4 matrix whose w is 0 for one vector), which leave self as it was. The
// arrays span 8 chunks of the pool.

#include <gtest/gtest.h>

#include <Python.h>

#include <core/FixedArray.h>
#include <host/HostWorkerPool.h>
#include <vec/VecArray.h>
#include <vec/VecOperationFunctors.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/VectorizedMethodEntry.h>
#include <vectorize/VectorizedVoidMethodEntry.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>
#include <veriv/VerivExc.h>
#include <zid/ZidExc.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestPools.h"

using namespace Vexel;
using VexelHost::HostWorkerPool;
using VexelTest::PoolScope;

namespace {

constexpr size_t chunk = 256;
constexpr size_t length = 8 * chunk + 19;

enum class Receiver
{
    Plain,
    Masked,
    Strided
};

const Receiver receivers[] = {Receiver::Plain, Receiver::Masked, Receiver::Strided};
const size_t failingPositions[] = {0, length / 2, length - 1};
const size_t threadCounts[] = {1, 2, 4, 8};

const char* nameOf(Receiver r)
{
    return r == Receiver::Plain ? "plain" : (r == Receiver::Masked ? "masked" : "strided");
}

// Storage elements per element of a receiver.
size_t spread(Receiver kind)
{
    return kind == Receiver::Plain ? 1 : (kind == Receiver::Masked ? 2 : 3);
}

// The storage of a receiver of length elements: all of it for a plain
// array, every other element of twice as many (the odd ones) for a masked
// reference, every third for a strided view. The elements the receiver
// does not reach hold `outside`, so a write to one of them shows.
template <class V>
struct Storage
{
    FixedArray<V> all;
    std::unique_ptr<FixedArray<V>> receiver;

    Storage(Receiver kind, const V& inside, const V& outside)
        : all(outside, static_cast<Py_ssize_t>(length * spread(kind)))
    {
        if (kind == Receiver::Plain)
        {
            receiver = std::make_unique<FixedArray<V>>(all);
        }
        else if (kind == Receiver::Masked)
        {
            FixedArray<int> mask(0, static_cast<Py_ssize_t>(2 * length));
            for (size_t i = 1; i < 2 * length; i += 2)
                mask[i] = 1;
            receiver = std::make_unique<FixedArray<V>>(all, mask);
        }
        else
        {
            receiver = std::make_unique<FixedArray<V>>(all.data(), static_cast<Py_ssize_t>(length), 3);
        }
        for (size_t i = 0; i < length; ++i)
            (*receiver)[i] = inside;
    }

    std::vector<unsigned char> bytes() const
    {
        std::vector<unsigned char> out(sizeof(V) * static_cast<size_t>(all.len()));
        std::memcpy(out.data(), all.data(), out.size());
        return out;
    }
};

// The storage after the call, and the exception it raised as its type and text.
struct Outcome
{
    std::vector<unsigned char> storage;
    std::string exception;
};

std::string exceptionOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Veriv::IntVecNormalizeExc& e)
    {
        return std::string("IntVecNormalizeExc: ") + e.what();
    }
    catch (const Zid::MathExc& e)
    {
        return std::string("MathExc: ") + e.what();
    }
    catch (const std::exception& e)
    {
        return std::string("other: ") + e.what();
    }
    return "none";
}

// Runs call on a receiver whose element at failing is `failing`, the others
// `inside`, with pool installed (none when null).
template <class V, class Call>
Outcome outcomeOf(Receiver kind, size_t failing, const V& inside, const V& failingValue, WorkerPool* pool, Call call)
{
    Storage<V> s(kind, inside, V(typename V::BaseType(7)));
    (*s.receiver)[failing] = failingValue;
    PoolScope scope(pool);
    Outcome out;
    out.exception = exceptionOf([&] { call(*s.receiver); });
    out.storage = s.bytes();
    return out;
}

template <class V>
V alongLastAxis(typename V::BaseType value)
{
    V v(typename V::BaseType(0));
    v[V::dimensions() - 1] = value;
    return v;
}

template <class V>
V offAxis()
{
    V v(typename V::BaseType(0));
    v[0] = 1;
    v[1] = 1;
    return v;
}

// Every case of the table: the outcome with each pool equals the one
// without a pool.
template <class V, class Call>
void expectTheOneThreadOutcome(const V& inside, const V& failingValue, Call call,
                               const std::function<void(const Outcome&, Receiver, size_t)>& checkAlone)
{
    std::vector<std::unique_ptr<HostWorkerPool>> pools;
    for (size_t threads : threadCounts)
        pools.push_back(std::make_unique<HostWorkerPool>(threads, chunk));
    ASSERT_EQ(pools.back()->chunkCount(length), 8u);
    for (Receiver kind : receivers)
        for (size_t failing : failingPositions)
        {
            SCOPED_TRACE(std::string(nameOf(kind)) + ", failing at " + std::to_string(failing));
            const Outcome alone = outcomeOf(kind, failing, inside, failingValue, nullptr, call);
            checkAlone(alone, kind, failing);
            for (size_t p = 0; p < pools.size(); ++p)
            {
                SCOPED_TRACE(std::to_string(threadCounts[p]) + " threads");
                const Outcome pooled = outcomeOf(kind, failing, inside, failingValue, pools[p].get(), call);
                EXPECT_EQ(pooled.exception, alone.exception);
                EXPECT_TRUE(pooled.storage == alone.storage);
            }
        }
}

template <class V>
class IntegerVecArrayFailure : public ::testing::Test
{
};

using SignedIntegerVectors = ::testing::Types<Veriv::Vec2<short>, Veriv::Vec2<int>, Veriv::Vec3<short>,
                                              Veriv::Vec3<int>, Veriv::Vec4<short>, Veriv::Vec4<int>>;
TYPED_TEST_SUITE(IntegerVecArrayFailure, SignedIntegerVectors);

const std::string cannotNormalize =
    "IntVecNormalizeExc: Cannot normalize an integer vector unless it is parallel to a principal axis";

TYPED_TEST(IntegerVecArrayFailure, NormalizeKeepsTheElementsBeforeTheFailingOneNormalized)
{
    using V = TypeParam;
    const V inside = alongLastAxis<V>(5);
    expectTheOneThreadOutcome<V>(
        inside, offAxis<V>(), [](FixedArray<V>& a) { VectorizedVoidMethodEntry0<op_vecNormalize<V>, V>::invoke(a); },
        [&](const Outcome& alone, Receiver kind, size_t failing) {
            EXPECT_EQ(alone.exception, cannotNormalize);
            // What one thread leaves: the elements before the failing one
            // normalized, it and the later ones as they were.
            Storage<V> expected(kind, inside, V(typename V::BaseType(7)));
            for (size_t i = 0; i < failing; ++i)
                (*expected.receiver)[i] = alongLastAxis<V>(1);
            (*expected.receiver)[failing] = offAxis<V>();
            EXPECT_TRUE(alone.storage == expected.bytes());
        });
}

TYPED_TEST(IntegerVecArrayFailure, NormalizedLeavesSelfAsItWas)
{
    using V = TypeParam;
    const V inside = alongLastAxis<V>(5);
    expectTheOneThreadOutcome<V>(
        inside, offAxis<V>(),
        [](FixedArray<V>& a) { VectorizedMethodEntry0<op_vecNormalized<V>, V, V>::invoke(a); },
        [&](const Outcome& alone, Receiver kind, size_t failing) {
            EXPECT_EQ(alone.exception, cannotNormalize);
            Storage<V> expected(kind, inside, V(typename V::BaseType(7)));
            (*expected.receiver)[failing] = offAxis<V>();
            EXPECT_TRUE(alone.storage == expected.bytes());
        });
}

// The search's test and the unfailing forms give, for every vector with
// components from -2 to 2, what normalize and normalized do: they raise
// exactly where the test fails, and make the same vector where it does not.
TYPED_TEST(IntegerVecArrayFailure, TheSearchAndTheUnfailingFormsAgreeWithNormalize)
{
    using V = TypeParam;
    using Failure = ElementFailure<op_vecNormalize<V>>;
    using CopyFailure = ElementFailure<op_vecNormalized<V>>;
    static_assert(Failure::possible && CopyFailure::possible);
    const int d = V::dimensions();
    int cases = 1;
    for (int i = 0; i < d; ++i)
        cases *= 5;
    for (int c = 0; c < cases; ++c)
    {
        V v(typename V::BaseType(0));
        for (int i = 0, rest = c; i < d; ++i, rest /= 5)
            v[i] = static_cast<typename V::BaseType>(rest % 5 - 2);
        V normalized = v, unfailing = v;
        bool raised = false;
        try
        {
            op_vecNormalize<V>::evaluate(normalized);
        }
        catch (const Veriv::IntVecNormalizeExc&)
        {
            raised = true;
        }
        EXPECT_EQ(Failure::fails(v), raised) << c;
        EXPECT_EQ(CopyFailure::fails(v), raised) << c;
        if (!raised)
        {
            Failure::Unfailing::evaluate(unfailing);
            EXPECT_TRUE(unfailing == normalized) << c;
            EXPECT_TRUE(CopyFailure::Unfailing::evaluate(v) == op_vecNormalized<V>::evaluate(v)) << c;
        }
    }
}

template <class V>
class IntegerVec3ArrayFailure : public ::testing::Test
{
};

using IntegerVec3s = ::testing::Types<Veriv::Vec3<unsigned char>, Veriv::Vec3<short>, Veriv::Vec3<int>>;
TYPED_TEST_SUITE(IntegerVec3ArrayFailure, IntegerVec3s);

// The matrix makes w the vector's x: (0, 5, 0) has no point.
TYPED_TEST(IntegerVec3ArrayFailure, ProductWithAMatrixLeavesSelfAsItWas)
{
    using V = TypeParam;
    Veriv::Matrix44<float> m;
    m[0][3] = 1;
    m[3][3] = 0;
    const V inside(1, 0, 0), failingValue(0, 5, 0);
    using Product = VectorizedMethodEntry1<op_mul<V, Veriv::Matrix44<float>, V>, V, const Veriv::Matrix44<float>&, V>;
    expectTheOneThreadOutcome<V>(
        inside, failingValue, [&m](FixedArray<V>& a) { Product::invoke(a, m); },
        [&](const Outcome& alone, Receiver kind, size_t failing) {
            EXPECT_EQ(alone.exception, "MathExc: Division by zero");
            Storage<V> expected(kind, inside, V(typename V::BaseType(7)));
            (*expected.receiver)[failing] = failingValue;
            EXPECT_TRUE(alone.storage == expected.bytes());
        });
}

} // namespace
