// The entries of the module functions: result kinds per argument variant,
// the length rule over three operands, and the integer divisions and bias
// run on a pool's workers.

#include <gtest/gtest.h>

#include <Python.h>

#include <functions/FunctionDivisors.h>
#include <functions/FunctionOperations.h>
#include <vectorize/VectorizedFunctionEntry.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>

#include <climits>
#include <cmath>
#include <type_traits>
#include <vector>

#include "ArrayTestSupport.h"
#include "TestPools.h"

using namespace Vexel;
using namespace VexelTest;

namespace {

using S = ScalarVariant;
using A = ArrayVariant;

// Calls function entries directly through their static invoke, with scalar and array arguments
// mixed by the variant. Scalars alone yield a single value, and one array among the operands is
// enough to yield an array. Operands of unequal length and zero divisors must raise in the calling
// thread, which has to hold the GIL again afterwards. The later tests install a thread pool first,
// so the same calls also run with their work split among workers.
template <class... Kinds>
using Clamp = VectorizedFunctionEntry3<clamp_op<int>, ArgumentVariant<Kinds...>>;

TEST(FunctionEntryTest, ParameterAndResultTypesFollowTheVariant)
{
    // Small scalars such as int are passed by value, while the Vec3 scalars of the rotation below
    // are passed by const reference.
    static_assert(std::is_same_v<decltype(&Clamp<S, S, S>::invoke), int (*)(int, int, int)>);
    static_assert(std::is_same_v<decltype(&Clamp<A, S, A>::invoke),
                                 FixedArray<int> (*)(const FixedArray<int>&, int, const FixedArray<int>&)>);
    using V = Veriv::Vec3<float>;
    using Rotation = VectorizedFunctionEntry3<rotationXYZWithUpDir_op<float>, ArgumentVariant<S, A, S>>;
    static_assert(std::is_same_v<decltype(&Rotation::invoke),
                                 FixedArray<V> (*)(const V&, const FixedArray<V>&, const V&)>);
    using Floor = VectorizedFunctionEntry1<floor_op<double>, ArgumentVariant<A>>;
    // The element type of the result comes from the operation, not from the argument: floor takes
    // doubles and returns ints.
    static_assert(std::is_same_v<decltype(&Floor::invoke), FixedArray<int> (*)(const FixedArray<double>&)>);
}

TEST(FunctionEntryTest, ScalarsAloneGiveOneValue)
{
    EXPECT_EQ((Clamp<S, S, S>::invoke(15, 0, 10)), 10);
    // The magnitude of INT_MIN is 2^31, one more than an int can hold, so the value comes back
    // unchanged.
    EXPECT_EQ((VectorizedFunctionEntry1<abs_op<int>, ArgumentVariant<S>>::invoke(INT_MIN)), INT_MIN);
}

TEST(FunctionEntryTest, LengthRuleOverThreeOperands)
{
    const FixedArray<int> three = intArray({5, -5, 50}), other = intArray({0, 0, 0}), four = intArray({1, 2, 3, 4});
    struct Row
    {
        const char* what;
        std::function<std::vector<int>()> call;
        std::vector<int> expected;
    };
    // Each element is clamped by the bounds at its own index, and scalars repeat for all of them.
    // In the second row 7 is limited to 0..6, 0..8 and 0..9, giving 6, 7 and 7.
    const Row accepted[] = {
        {"first and third", [&] { return values(Clamp<A, S, A>::invoke(three, 0, intArray({9, 9, 9}))); }, {5, 0, 9}},
        {"second and third", [&] { return values(Clamp<S, A, A>::invoke(7, other, intArray({6, 8, 9}))); }, {6, 7, 7}},
        {"all three", [&] { return values(Clamp<A, A, A>::invoke(three, other, intArray({9, 9, 9}))); }, {5, 0, 9}},
        {"one with scalars", [&] { return values(Clamp<S, S, A>::invoke(3, 0, intArray({1, 5}))); }, {1, 3}},
        {"empty", [&] { return values(Clamp<A, A, S>::invoke(intArray({}), intArray({}), 1)); }, {}},
    };
    for (const Row& r : accepted)
        EXPECT_EQ(r.call(), r.expected) << r.what;

    // The odd length sits in a different operand from row to row. In the first, the first two
    // arrays agree and only the third differs, so comparing just one pair would miss it.
    const std::function<void()> refused[] = {
        [&] { Clamp<A, A, A>::invoke(three, other, four); },
        [&] { Clamp<A, A, S>::invoke(three, four, 1); },
        [&] { Clamp<S, A, A>::invoke(1, four, three); },
        [&] { Clamp<A, S, A>::invoke(four, 1, three); },
    };
    for (const auto& call : refused)
    {
        EXPECT_EQ(messageOf<Zid::ArgExc>(call), "Array dimensions passed into function do not match");
        // The exception must not leave the thread without the GIL, since the caller goes on to use
        // Python objects.
        EXPECT_TRUE(PyGILState_Check());
    }
}

TEST(FunctionEntryTest, ZeroDivisorOnAPoolIsRefusedBeforeAnyWork)
{
    ThreadTestPool pool(4);
    // Declared after the pool, the scope is destroyed before it, while the pool it points to still
    // exists.
    PoolScope scope(&pool);
    std::vector<int> numerators(1000, 7), divisors(1000, 2);
    // The zero sits deep inside the range, so looking at the first divisor only would not find it.
    divisors[777] = 0;
    const FixedArray<int> x = arrayOf(numerators), y = arrayOf(divisors);
    using Divs = VectorizedFunctionEntry2<divs_op, ArgumentVariant<A, A>>;
    using Modp = VectorizedFunctionEntry2<modp_op, ArgumentVariant<S, A>>;
    using Divp = VectorizedFunctionEntry2<divp_op, ArgumentVariant<A, S>>;
    using Mods = VectorizedFunctionEntry2<mods_op, ArgumentVariant<S, S>>;
    const std::function<void()> calls[] = {
        [&] { Divs::invoke(x, y); },
        [&] { Modp::invoke(3, y); },
        [&] { Divp::invoke(x, 0); },
        [&] { Mods::invoke(3, 0); },
    };
    for (const auto& call : calls)
    {
        EXPECT_EQ(messageOf<Zid::MathExc>(call), "Division by zero");
        EXPECT_TRUE(PyGILState_Check());
    }
    // The divisors go into a new array for the valid call. 7 / 2 gives 3 and 7 / -2 gives -3,
    // because divs truncates towards zero, where rounding down would give -4.
    divisors[777] = -2;
    const std::vector<int> quotients = values(Divs::invoke(x, arrayOf(divisors)));
    EXPECT_EQ(quotients[0], 3);
    EXPECT_EQ(quotients[777], -3);
}

TEST(FunctionEntryTest, ZeroDivisorReachedOnAWorkerIsReportedNotTrapped)
{
    // The element functions guard themselves too, for a divisor the check
    // before the work did not see.
    ThreadTestPool pool(4);
    PoolScope scope(&pool);
    std::vector<int> divisors(100, 3);
    divisors[60] = 0;
    const FixedArray<int> y = arrayOf(divisors);
    using Task = detail::VectorizedOperation2<divs_op, FixedArray<int>, int, const FixedArray<int>&>;
    FixedArray<int> result(Py_ssize_t(100), LeaveUninitialized);
    // Building the task by hand skips the check that invoke makes. The zero at index 60 is then
    // met during the work, and the exception has to reach the thread that called dispatchTask. The
    // result is never read, so it can stay uninitialized.
    Task task(result, 9, y);
    EXPECT_EQ(messageOf<Zid::MathExc>([&] { dispatchTask(task, 100); }), "Division by zero");
}

TEST(FunctionEntryTest, BiasOnAPoolUsesOneConstant)
{
    ThreadTestPool pool(8);
    PoolScope scope(&pool);
    std::vector<float> xs(4096);
    // 4096 is a power of two, so each quotient i / 4096 is exact in a float.
    for (size_t i = 0; i < xs.size(); ++i)
        xs[i] = static_cast<float>(i) / static_cast<float>(xs.size());
    using Bias = VectorizedFunctionEntry2<bias_op, ArgumentVariant<A, S>>;
    const std::vector<float> result = values(Bias::invoke(arrayOf(xs), 0.8f));
    // The results are compared for exact equality, so the expected value has to use the same
    // single-precision functions in the same order. Computing in double or regrouping the product
    // could change the last bit.
    const float k = 1.0f / logf(0.5f);
    EXPECT_EQ(Veriv::biasConstant(), k);
    // ASSERT stops at the first wrong element instead of reporting up to 4096 of them.
    for (size_t i = 0; i < xs.size(); ++i)
        ASSERT_EQ(result[i], powf(xs[i], logf(0.8f) * k)) << i;
}

} // namespace
